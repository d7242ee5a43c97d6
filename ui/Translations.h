#pragma once

#include <QLocale>

// The window's language: the translations built into the program for the
// system's locale, Qt's own for its standard dialogs, and the engine's texts
// passed through the same translations. English where no translation fits.
namespace quindo::ui {

// Installs the translations for locale into the running application and
// routes the engine's texts through them; returns whether Quindo has a
// translation for locale. Call once, after the application object exists
// and before the window is built.
bool InstallTranslations(const QLocale& locale = QLocale::system());

}  // namespace quindo::ui
