/*
 * Builds the window's fonts: a face becomes an ordered list of family names, of which Qt takes the
 * first it can match, with the sans-serif style hint as the last resort.
 */
#include "ui/Fonts.h"

#include <QStringList>

namespace quindo::ui {

namespace {

QStringList FamiliesFor(Face face) {
  const QStringList fallbacks = {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"};
  switch (face) {
    case Face::MsSansSerif:
      return QStringList{"MS Sans Serif", "Microsoft Sans Serif", "Arial"} + fallbacks;
    case Face::Arial:
      break;
  }
  return QStringList{"Arial"} + fallbacks;
}

}  // namespace

QFont UiFont(Face face, int pixelSize, bool bold) {
  QFont font;
  font.setFamilies(FamiliesFor(face));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

}  // namespace quindo::ui
