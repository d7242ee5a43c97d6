#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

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

}  // namespace

bool InstallTranslations(const QLocale& locale) {
  // The program's own translation lies in its resources (ui/CMakeLists.txt).
  const bool ours = InstallTranslator(locale, QStringLiteral("quindo"), QStringLiteral(":/i18n"));
  if (ours) {
    InstallTranslator(locale, QStringLiteral("qtbase"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  SetTranslateHook([](const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
  });
  return ours;
}

}  // namespace quindo::ui
