#pragma once

#include <QColor>
#include <QPalette>

// The colours of the window that come from the desktop's theme: the
// introduction's paper and text, and the footer's link. The spot board and
// the Stop button keep colours of their own.
namespace quindo::ui {

struct Form1Controls;

// The light yellow paper of the introduction on a light palette; on a dark
// one, the palette's own base, so that its text stays readable.
QColor IntroductionPaper(const QPalette& palette);
// The palette's link colour, lightened or darkened where it would not stand
// out from the window (a dark blue on a dark theme's grey).
QColor LinkColour(const QPalette& palette);

// Sets those colours from the application's palette; again whenever it
// changes.
void ApplyThemeColours(const Form1Controls& controls);

}  // namespace quindo::ui
