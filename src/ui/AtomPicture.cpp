/*
 * Paints the program's atom picture with QPainter: DrawAtom draws in a fixed 185 by 137 design
 * space scaled to the size asked for, and AtomPicture renders that onto a transparent image of
 * kAtomPictureSize.
 */
#include "ui/AtomPicture.h"

#include <QRadialGradient>

namespace halvora {

namespace {
// Shades a sphere: the gradient's centre sits up and left of the ball by a third of its radius,
// lighter there and darker towards the edge.
void Ball(QPainter& p, QPointF centre, qreal r, const QColor& color) {
  QRadialGradient shade(centre - QPointF(r / 3, r / 3), r * 1.3);
  shade.setColorAt(0, color.lighter(170));
  shade.setColorAt(1, color.darker(130));
  p.setPen(QPen(color.darker(200), 0.6));
  p.setBrush(shade);
  p.drawEllipse(centre, r, r);
}
}  // namespace

void DrawAtom(QPainter& p, QSize size) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // With this scaling every coordinate below stays in the 185 by 137 design units, whatever size
  // the caller passes.
  p.scale(size.width() / 185.0, size.height() / 137.0);
  const QPointF c(92.5, 68.5);
  const QColor orbitColors[3] = {QColor(0, 0, 255), QColor(255, 0, 255), QColor(0, 160, 0)};
  const qreal angles[3] = {0, 60, -60};
  for (int k = 0; k < 3; ++k) {
    p.save();
    p.translate(c);
    p.rotate(angles[k]);
    p.setPen(QPen(orbitColors[k], 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 86, 27);
    // The orbit's electron.
    p.setBrush(orbitColors[k]);
    // The factors 0.71 and 0.70 put the dot on the orbit, since 0.71² + 0.70² ≈ 1; for k = 0 it
    // lands at about (61, 19) in the rotated frame.
    p.drawEllipse(QPointF(86 * (k == 0 ? 0.71 : -0.71), 27 * (k == 1 ? -0.70 : 0.70)), 4, 4);
    p.restore();
  }
  // The nucleus: a tight cluster of protons, neutrons and one dark ball.
  const struct {
    qreal dx, dy;
    QColor color;
  } balls[] = {{-9, -6, QColor(220, 0, 0)},   {3, -10, QColor(240, 220, 0)}, {10, -1, QColor(220, 0, 0)},
               {-11, 5, QColor(240, 220, 0)}, {1, 8, QColor(220, 0, 0)},     {-3, -1, QColor(30, 30, 30)},
               {9, 9, QColor(240, 220, 0)},   {-2, 14, QColor(240, 220, 0)}, {5, 2, QColor(220, 0, 0)}};
  for (const auto& b : balls) Ball(p, c + QPointF(b.dx, b.dy), 7, b.color);
  p.restore();
}

QImage AtomPicture() {
  QImage image(kAtomPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawAtom(p, image.size());
  return image;
}

}  // namespace halvora
