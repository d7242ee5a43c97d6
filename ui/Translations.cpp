#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdint>
#include <limits>

#include "Library/Hooks.h"

namespace quindo::ui {

namespace {

// Loads a translation into a translator owned by the application and
// installs it; a missing one leaves nothing behind.
bool InstallTranslator(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(locale, name, QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator)) {
    return true;
  }
  delete translator;
  return false;
}

// A count as Qt's plural forms take it (an int, -1 for none): a count
// beyond an int keeps its last six digits, which the plural rules look at,
// and stays large.
int PluralCount(std::int64_t count) {
  constexpr std::int64_t kLargest = 1'000'000'000;
  if (count <= std::numeric_limits<int>::max()) return static_cast<int>(count);
  return static_cast<int>(kLargest + count % 1'000'000);
}

}  // namespace

bool InstallTranslations(const QLocale& locale) {
  // The program's own translation lies in its resources (ui/CMakeLists.txt).
  const bool ours = InstallTranslator(locale, QStringLiteral("quindo"), QStringLiteral(":/i18n"));
  if (ours) {
    InstallTranslator(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  SetTranslateHook([](const char* context, const char* text, std::int64_t count) {
    return QCoreApplication::translate(context, text, nullptr, PluralCount(count)).toStdString();
  });
  return ours;
}

}  // namespace quindo::ui
