/*
 * Drawing helpers over a QPainter: text placed by its top-left corner (shifted down by the font
 * ascent, since drawText takes the baseline), rotated text through a saved and restored transform,
 * and lines shortened by one pixel.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>

namespace halvora {

void SetScreenResolution(QImage& picture) {
  // 96 dots per inch over 0.0254 m per inch is 3779.5 dots per metre, stored as a whole number.
  constexpr int kDotsPerMeter = 3780;  // 96 dots per inch
  picture.setDotsPerMeterX(kDotsPerMeter);
  picture.setDotsPerMeterY(kDotsPerMeter);
}

QImage NewScreenPicture(QSize size) {
  // A null or negative size still gives a valid 1 by 1 picture.
  QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  SetScreenResolution(picture);
  picture.fill(Qt::white);
  return picture;
}

void TextOut(QPainter& canvas, int x, int y, const QString& text, const QColor& background) {
  const QFontMetrics metrics = canvas.fontMetrics();
  if (background.isValid()) canvas.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background);
  canvas.drawText(QPoint(x, y + metrics.ascent()), text);
}

void AngleTextOut(QPainter& canvas, int angle, const QString& text, int x, int y, const QColor& background) {
  canvas.save();
  canvas.translate(x, y);
  // Rotation goes clockwise on the screen, so the angle is negated: 900 becomes -90 degrees, and
  // the text reads upwards.
  canvas.rotate(-angle / 10.0);
  TextOut(canvas, 0, 0, text, background);
  canvas.restore();
}

void LineTo(QPainter& canvas, QPoint from, QPoint to) {
  if (from == to) return;
  QPoint end = to;
  // Only straight lines are shortened; a slanted line is drawn to `to` itself.
  if (from.x() == to.x())
    end.ry() += to.y() > from.y() ? -1 : 1;
  else if (from.y() == to.y())
    end.rx() += to.x() > from.x() ? -1 : 1;
  canvas.drawLine(from, end);
}

int TextWidth(const QPainter& canvas, const QString& text) { return canvas.fontMetrics().horizontalAdvance(text); }

}  // namespace halvora
