/*
 * Paints the search window's pictures with QPainter: the progress gauge onto the caller's painter,
 * and the plus-minus sign and the button pictures into new transparent ARGB images. The
 * coordinates are fixed pixel values fitted to the header's sizes, 17 x 22 for the sign and 16 x
 * 16 for the buttons, so changing those constants means redrawing the shapes.
 */
#include "search/SearchPictures.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace halvora {

void DrawSearchGauge(QPainter& p, QSize size, int percent) {
  percent = std::clamp(percent, 0, 100);
  // Saving and restoring keeps this pen, brush and font from leaking into the caller's painter.
  p.save();
  const QRect outer(QPoint(0, 0), size);
  p.fillRect(outer, Qt::white);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  // The fill sits inside the one-pixel border and its width is truncated: an inner width of 98 at
  // 37 % gives 98 * 37 / 100 = 36 pixels.
  const int fill = inner.width() * percent / 100;
  if (fill > 0) p.fillRect(QRect(inner.left(), inner.top(), fill, inner.height()), QColor(0x00, 0xFF, 0x00));
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  // Shrinking the rectangle by one pixel at the right and bottom keeps the 1-pixel outline inside
  // the size, since a drawn QRect outline covers width + 1 by height + 1 pixels.
  p.drawRect(outer.adjusted(0, 0, -1, -1));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(0x00, 0x00, 0x80));
  // The text is centred over the whole gauge, across both fill and background, for example "37%".
  p.drawText(outer, Qt::AlignCenter, QStringLiteral("%1%").arg(percent));
  p.restore();
}

QImage PlusMinusPicture() {
  QImage image(kPlusMinusWidth, kPlusMinusHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QPen pen(QColor(0x00, 0x00, 0x80), 2, Qt::SolidLine, Qt::FlatCap);
  p.setPen(pen);
  // Plus: a horizontal and a vertical stroke; minus: one stroke below.
  p.drawLine(QPointF(3, 9), QPointF(14, 9));
  // The vertical stroke is centred on the horizontal one: x 8.5 is the middle of 3..14, and y 9 is
  // the middle of 3.5..14.5.
  p.drawLine(QPointF(8.5, 3.5), QPointF(8.5, 14.5));
  p.drawLine(QPointF(3, 18), QPointF(14, 18));
  return image;
}

QImage SearchButtonImage(SearchButtonPicture which) {
  QImage image(kButtonPictureSize, kButtonPictureSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Only the button pictures are antialiased; the gauge and the plus-minus sign are drawn without
  // it.
  p.setRenderHint(QPainter::Antialiasing);
  const QColor navy(0x00, 0x00, 0x80), maroon(0x80, 0x00, 0x00), red(0xD0, 0x10, 0x10), green(0x00, 0x90, 0x00);
  switch (which) {
    case SearchButtonPicture::Search:  // a magnifying glass
      p.setPen(QPen(maroon, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
      p.setPen(QPen(navy, 1.6));
      p.setBrush(QColor(0xC8, 0xE6, 0xFF));
      p.drawEllipse(QPointF(6.5, 6.5), 5, 5);
      break;
    case SearchButtonPicture::Transfer: {  // an arrow from the found list to the list to search
      p.setPen(Qt::NoPen);
      p.setBrush(green);
      // The arrow points left: its tip is at x 1, its head is 12 pixels tall, and its shaft runs
      // to x 15 with a half-height of 2.5 around y 8.
      const QPolygonF arrow{{1, 8}, {8, 2}, {8, 5.5}, {15, 5.5}, {15, 10.5}, {8, 10.5}, {8, 14}};
      p.drawPolygon(arrow);
      break;
    }
    case SearchButtonPicture::Remove:  // a cross
      p.setPen(QPen(red, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 3), QPointF(13, 13));
      p.drawLine(QPointF(13, 3), QPointF(3, 13));
      break;
    case SearchButtonPicture::ReplaceAll:  // a full list
      p.setPen(QPen(navy, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(2.5, 1.5, 11, 13));
      p.setPen(QPen(navy, 1.5));
      // The loop runs for y 4, 7 and 10, so the list shows three lines at y 4.5, 7.5 and 10.5.
      for (int y = 4; y <= 12; y += 3) p.drawLine(QPointF(4.5, y + 0.5), QPointF(11.5, y + 0.5));
      break;
    case SearchButtonPicture::Stop: {  // a stop sign
      p.setPen(QPen(maroon, 1));
      p.setBrush(red);
      // This is an octagon on the 1..15 square, with each corner cut 4 pixels along both edges.
      const QPolygonF octagon{{5, 1}, {11, 1}, {15, 5}, {15, 11}, {11, 15}, {5, 15}, {1, 11}, {1, 5}};
      p.drawPolygon(octagon);
      p.setPen(QPen(Qt::white, 2));
      p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
      break;
    }
    case SearchButtonPicture::Close:  // a tick
      p.setPen(QPen(green, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
      break;
  }
  // A value outside the listed cases leaves the image fully transparent.
  return image;
}

}  // namespace halvora
