#pragma once

#include <QLocale>

#include "engine/Format.h"

// The engine's number and money settings taken from a Qt locale; the "C"
// locale, which has no currency, reads as US English.
namespace quindo::ui {

FormatSettings FormatSettingsFor(const QLocale& locale);

// The settings the program starts with: those of the process's locale, which
// the application object has taken from the environment.
FormatSettings StartUpFormat();

}  // namespace quindo::ui
