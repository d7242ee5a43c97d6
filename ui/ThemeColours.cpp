/*
 * Recolours a few widgets from the application's palette: ApplyThemeColours works out a paper and
 * a link colour, then writes them into the widgets' own palettes. Both choices rest on relative
 * luminance, which decides what counts as dark and how far two colours contrast.
 */
#include "ui/ThemeColours.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>

#include "ui/Form1Layout.h"
#include "ui/LinkLabel.h"

namespace quindo::ui {

namespace {

const QColor kIntroductionColour(255, 255, 221);
// The contrast the link keeps against the window, as text needs it.
constexpr double kLeastContrast = 4.5;

double Luminance(const QColor& colour) {
  const auto channel = [](double value) {
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The order of the arguments does not matter: equal colours give 1, black and white (1 + 0.05) /
// (0 + 0.05) = 21.
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A mid grey of 128 has a luminance of about 0.22 and so still counts as dark.
bool IsDark(const QColor& colour) { return Luminance(colour) < 0.25; }

// Changes one role in a copy of the widget's palette, so successive calls on one widget add up.
void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

}  // namespace

QColor IntroductionPaper(const QPalette& palette) {
  return IsDark(palette.color(QPalette::Base)) ? palette.color(QPalette::Base) : kIntroductionColour;
}

QColor LinkColour(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  QColor link = palette.color(QPalette::Link);
  // Towards white on a dark window, towards black on a light one, in small
  // steps that keep the hue.
  for (int step = 0; step < 20 && Contrast(link, window) < kLeastContrast; ++step) {
    link = IsDark(window) ? link.lighter(115) : link.darker(115);
    // At full value, only losing saturation brings the colour nearer to white.
    if (IsDark(window) && link.value() == 255) link.setHsv(link.hue(), std::max(0, link.saturation() - 20), 255);
  }
  return link;
}

void ApplyThemeColours(const Form1Controls& c) {
  const QPalette palette = QApplication::palette();
  const QColor paper = IntroductionPaper(palette);
  SetColour(c.Panel1, QPalette::Window, paper);
  SetColour(c.Memo3, QPalette::Base, paper);
  SetColour(c.Memo3, QPalette::Text, palette.color(QPalette::Text));
  SetColour(c.StaticText1, QPalette::WindowText, LinkColour(palette));
}

}  // namespace quindo::ui
