#pragma once

#include <QFont>

// The two faces the window is designed for, with the nearest sans-serif faces
// in their place where they are not installed ("Liberation Sans" has Arial's
// metrics). Sizes are character heights in pixels.
namespace quindo::ui {

enum class Face { MsSansSerif, Arial };

QFont UiFont(Face face, int pixelSize, bool bold);

}  // namespace quindo::ui
