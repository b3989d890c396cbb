/*
 * Paints each tool icon into a transparent 16×16 ARGB image with QPainter, then wraps the image in
 * a pixmap-backed QIcon. Each enum value has its own drawing in the switch.
 */
#include "app/ToolIcons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace halvora {

QIcon MakeToolIcon(ToolIcon which) {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QColor navy(0, 0, 128), maroon(128, 0, 0), teal(0, 128, 128);
  switch (which) {
    case ToolIcon::PeriodicTable:  // the outline of a periodic table
      p.setPen(navy);
      p.setBrush(QColor(255, 255, 192));
      // A 4×5 grid of 3-pixel cells, skipping columns 1 to 3 of the top two rows. This leaves 14
      // cells with the gap of a periodic table.
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
          const bool inGap = r < 2 && c > 0 && c < 4;
          if (!inGap) p.drawRect(c * 3, 2 + r * 3, 3, 3);
        }
      break;
    case ToolIcon::NuclidesTable:  // a staircase of chart cells
      p.setPen(Qt::black);
      // Five cells climb to the upper right, from y 12 to y 0, in alternating colours, each with a
      // yellow cell 3 pixels to its right.
      for (int k = 0; k < 5; ++k) {
        p.setBrush(k % 2 ? QColor(192, 192, 192) : QColor(136, 139, 255));
        p.drawRect(1 + k * 3, 12 - k * 3, 3, 3);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(4 + k * 3, 12 - k * 3, 3, 3);
      }
      break;
    case ToolIcon::Calculator:  // a decay curve on axes
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(2, 1, 2, 14);
      p.drawLine(2, 14, 15, 14);
      p.setPen(QPen(QColor(0, 0, 255), 1.5));
      {
        QPolygonF curve;
        // y = 14 − 12·0.7^x runs from 2 at x 0 to about 13.8 at x 12, so the curve falls towards
        // the axis line at y 14.
        for (int x = 0; x <= 12; ++x) curve << QPointF(3 + x, 14 - 12 * std::pow(0.7, x));
        p.drawPolyline(curve);
      }
      break;
    case ToolIcon::DecaySeries:  // a chain of three nuclei with arrows
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(maroon);
      p.setBrush(QColor(255, 0, 0));
      p.drawEllipse(QPointF(3, 3), 2.5, 2.5);
      p.setBrush(QColor(255, 200, 0));
      p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
      p.setBrush(teal);
      p.drawEllipse(QPointF(13, 13), 2.5, 2.5);
      // The arrows are short segments in the spaces between the three circles.
      p.drawLine(QPointF(5, 5), QPointF(6, 6));
      p.drawLine(QPointF(10, 10), QPointF(11, 11));
      break;
  }
  // The painter must be ended before the image is converted, so that all drawing is in it.
  p.end();
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace halvora
