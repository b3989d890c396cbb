#pragma once
// The program's picture: an atom, a nucleus of red, yellow and black balls
// inside three elliptical orbits in blue, magenta and green, on a transparent
// background. 185 x 137 pixels.
#include <QImage>
#include <QPainter>
#include <QSize>

namespace halvora {

inline constexpr QSize kAtomPictureSize{185, 137};

void DrawAtom(QPainter& painter, QSize size);
QImage AtomPicture();

}  // namespace halvora
