#pragma once
// Small drawing helpers shared by the nuclide chart and the periodic table:
// pictures at screen resolution, text placed by its top-left corner, and
// lines that stop one pixel short of their end point.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>

namespace halvora {

// A white picture of the given size at 96 dots per inch, so that point sizes
// give the same pixel sizes on every screen and in every test.
QImage NewScreenPicture(QSize size);
// Sets a picture to 96 dots per inch.
void SetScreenResolution(QImage& picture);

// Draws text with the painter's font and pen colour, its cell's top-left
// corner at (x, y). With a valid background colour the text cell (advance
// width by font height) is filled first, as for opaque text.
void TextOut(QPainter& canvas, int x, int y, const QString& text, const QColor& background = QColor());

// Draws text rotated by angle tenths of a degree counter-clockwise (900:
// reading upwards), the top-left corner of its unrotated cell at (x, y).
void AngleTextOut(QPainter& canvas, int angle, const QString& text, int x, int y, const QColor& background = QColor());

// A line from `from` towards `to` that leaves out the end point itself, for
// horizontal and vertical lines of a one-pixel pen.
void LineTo(QPainter& canvas, QPoint from, QPoint to);

// The width of text in the painter's current font.
int TextWidth(const QPainter& canvas, const QString& text);

}  // namespace halvora
