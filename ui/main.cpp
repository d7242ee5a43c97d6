#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <cstdio>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "ui/Arguments.h"
#include "ui/Desktop.h"
#include "ui/Form1.h"
#include "ui/LocaleFormat.h"
#include "ui/Translations.h"

using namespace quindo;

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList args;
  for (int i = 1; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  return args;
}

int Print(std::FILE* stream, const QString& text, int status) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  return status;
}

}  // namespace

// --help and --version answer before any window system is reached. The
// arithmetic units start before any window exists and close down in the
// reverse order once the window's event loop has ended.
int main(int argc, char* argv[]) {
  const ui::WindowArguments early = ui::ParseWindowArguments(ArgumentsOf(argc, argv));
  if (early.Help) return Print(stdout, ui::WindowHelpText(), 0);
  if (early.Version) return Print(stdout, ui::WindowVersionText(), 0);
  BigIntegersStartup();
  BigFloatsStartup();
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quindo"));
    QApplication::setApplicationName(QStringLiteral("Quindo"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("quindo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quindo.svg")));
    // Qt has taken its own options out of the arguments by now.
    const ui::WindowArguments args = ui::ParseWindowArguments(QApplication::arguments().mid(1));
    if (!args.Error.isEmpty()) {
      result = Print(stderr, QStringLiteral("quindo: %1\nTry 'quindo --help' for more information.\n").arg(args.Error), 2);
    } else {
      quindo::ui::InstallTranslations();
      quindo::ui::QtDesktop desktop;
      QSettings settings;
      quindo::ui::TForm1 form(desktop, quindo::ui::StartUpFormat(), &settings);
      if (!args.File.isEmpty()) form.OpenPayTableFile(args.File);
      form.show();
      result = QApplication::exec();
    }
  }
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}
