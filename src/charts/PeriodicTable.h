#pragma once
// The periodic table picture: a 640 x 332 grid of 35-pixel cells, each
// element in the cell its record names (TableColumn 0..17, TableRow 1..9;
// rows 8 and 9 hold the inner transition series), its symbol coloured by its
// state. Geometry, drawing and the --render periodic-table mode.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "data/NuclearData.h"

namespace halvora {

inline constexpr QSize kPeriodicPictureSize(640, 332);
inline constexpr int kPeriodicCell = 35;
inline constexpr int kPeriodicColumns = 18;  // columns 0..17
inline constexpr int kPeriodicRows = 9;      // rows 1..9

struct PeriodicCell {
  int column = 0;
  int row = 0;
  bool operator==(const PeriodicCell&) const = default;
};

// The cell under a point of the picture: column (x - 4) div 35 and row
// (y - 15) div 35 + 1, dividing towards zero (so x 0..3 is still column 0
// and y 0..14 still row 1).
PeriodicCell PeriodicCellAt(QPoint point);

// True for a cell inside the grid: column 0..17, row 1..9.
bool IsPeriodicCell(PeriodicCell cell);

// The cell square: x = 35 c + 4 .. 35 c + 39, y = 35 r - 20 .. 35 r + 15.
QRect PeriodicCellRect(PeriodicCell cell);

// The element whose record places it in the cell: the lowest atomic number
// that claims it, or 0 when none does (or the cell is outside the grid).
int ElementAtCell(const NuclearData& data, PeriodicCell cell);

// The symbol colour of a state letter: 'S' black, 'L' olive, 'G' green,
// 'C' red; any other letter keeps `previous`.
QColor StateColour(char state, const QColor& previous);

// The hover text of a state letter: "Solid", "Liquid", "Gas", "Synthetic";
// empty for any other letter.
QString StateText(char state);

// Draws the table onto a white picture of kPeriodicPictureSize: the grid,
// every element in its cell, the headings, the arc and arrow head to the
// inner transition rows, and the thick boundary lines. Elements whose cell
// lies outside the grid are left out.
void DrawPeriodicTable(QPainter& canvas, const NuclearData& data);

// A new 640 x 332 picture with the table drawn into it.
QImage PeriodicTablePicture(const NuclearData& data);

// halvora --render periodic-table FILE.png: saves the 640 x 332 picture.
// Returns 0 when saved, 1 when it cannot be drawn or written.
int RenderPeriodicTable(const NuclearData& data, const QString& file, QTextStream& err);

}  // namespace halvora
