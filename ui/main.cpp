#include <QApplication>
#include <QIcon>

#include "Library/BigFloats.h"
#include "Library/BigIntegers.h"
#include "ui/Desktop.h"
#include "ui/Form1.h"
#include "ui/LocaleFormat.h"
#include "ui/Translations.h"

using namespace quindo;

// The arithmetic units start before any window exists and close down in the
// reverse order once the window's event loop has ended.
int main(int argc, char* argv[]) {
  BigIntegersStartup();
  BigFloatsStartup();
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quindo"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    QApplication::setDesktopFileName(QStringLiteral("quindo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quindo.svg")));
    quindo::ui::InstallTranslations();
    quindo::ui::QtDesktop desktop;
    quindo::ui::TForm1 form(desktop, quindo::ui::StartUpFormat());
    form.show();
    result = QApplication::exec();
  }
  BigFloatsShutdown();
  BigIntegersShutdown();
  return result;
}
