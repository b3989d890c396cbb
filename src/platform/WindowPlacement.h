#pragma once
// Keeping windows inside the screen's available area (the screen less the
// task bars and panels of the desktop).
#include <QRect>

class QWidget;

namespace halvora {

// The place for a window of outer rectangle `frame` inside `available`: moved
// as little as possible, and made smaller only where it is larger than the
// area. The size of the result is the outer size to use.
QRect PlaceInside(const QRect& frame, const QRect& available);

// Moves (and if need be shrinks) a shown top-level window so that its frame
// lies inside the available area of its screen; once more when the window
// manager has framed it.
void KeepOnScreen(QWidget* window);

}  // namespace halvora
