/*
 * Draws the periodic table picture and maps between picture points, grid cells and elements.
 * DrawGrid draws the grid as fixed navy line coordinates. Each element's symbol and atomic number
 * then go into the cell named by its record, with the symbol colour following the element's state
 * letter. PeriodicCellAt and PeriodicCellRect share one origin, with column 0 at x 4 and row 1 at
 * y 15, so the cell found under a point and the square drawn for it agree. RenderPeriodicTable
 * draws the picture and saves it as PNG, returning 1 for each kind of failure.
 */
#include "charts/PeriodicTable.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPolygon>

#include "data/TextField.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

using palette::kNavy;
using palette::kPurple;

QFont TableFont(int points, bool bold = false) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// Column c spans x 35c+4 to 35c+39 and row r spans y 35r-20 to 35r+15, so y 120 is both the bottom
// of row 3 and the top of row 4.
void DrawGrid(QPainter& canvas) {
  const auto line = [&canvas](int x1, int y1, int x2, int y2) { LineTo(canvas, QPoint(x1, y1), QPoint(x2, y2)); };
  line(4, 15, 39, 15);     // top of column 0, row 1
  line(599, 15, 634, 15);  // top of column 17, row 1
  line(4, 260, 144, 260);  // bottom of columns 0..3, row 7
  line(4, 15, 4, 260);     // left edges of columns 0 and 1, rows 1..7
  line(39, 15, 39, 260);
  line(634, 15, 634, 225);  // right and left edges of column 17, rows 1..6
  line(599, 15, 599, 225);
  line(4, 50, 74, 50);  // below rows 1 and 2, columns 0..1
  line(4, 85, 74, 85);
  line(424, 50, 634, 50);  // below rows 1 and 2, columns 12..17
  line(424, 85, 634, 85);
  // Left edges of columns 12 to 16, from the top of row 2 (y 50) down to the bottom of row 6 (y
  // 225).
  for (int c = 12; c <= 16; ++c) line(35 * c + 4, 50, 35 * c + 4, 225);
  line(74, 50, 74, 260);  // left edge of column 2, rows 2..7
  // Left edges of columns 3 to 13, from the top of row 4; they run down to row 7 for columns 3 to
  // 11 and only to row 6 for columns 12 and 13.
  for (int c = 3; c <= 13; ++c) line(35 * c + 4, 120, 35 * c + 4, c <= 11 ? 260 : 225);
  for (int i = 4; i <= 18; ++i) line(35 * i + 4, 260, 35 * i + 4, 330);  // rows 8..9
  for (int y : {120, 155, 190, 225}) line(4, y, 634, y);
  for (int y : {260, 295, 330}) line(144, y, 635, y);
}

}  // namespace

PeriodicCell PeriodicCellAt(QPoint point) {
  // For example, the point (150, 130) gives column 146 / 35 = 4 and row 115 / 35 + 1 = 4.
  return PeriodicCell{(point.x() - 4) / kPeriodicCell, (point.y() - 15) / kPeriodicCell + 1};
}

bool IsPeriodicCell(PeriodicCell cell) {
  return cell.column >= 0 && cell.column < kPeriodicColumns && cell.row >= 1 && cell.row <= kPeriodicRows;
}

QRect PeriodicCellRect(PeriodicCell cell) {
  // The square is 36 pixels wide and high, so it takes in the border lines on both sides.
  return QRect(kPeriodicCell * cell.column + 4, kPeriodicCell * cell.row - 20, kPeriodicCell + 1, kPeriodicCell + 1);
}

int ElementAtCell(const NuclearData& data, PeriodicCell cell) {
  if (!IsPeriodicCell(cell)) return 0;
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& element = data.Element(z);
    if (element.TableColumn == cell.column && element.TableRow == cell.row) return z;
  }
  return 0;
}

QColor StateColour(char state, const QColor& previous) {
  switch (state) {
    case 'S':
      return QColor(0, 0, 0);
    case 'L':
      return QColor(128, 128, 0);
    case 'G':
      return QColor(0, 128, 0);
    case 'C':
      return QColor(255, 0, 0);
    default:
      return previous;
  }
}

QString StateText(char state) {
  switch (state) {
    case 'C':
      return QStringLiteral("Synthetic");
    case 'G':
      return QStringLiteral("Gas");
    case 'L':
      return QStringLiteral("Liquid");
    case 'S':
      return QStringLiteral("Solid");
    default:
      return QString();
  }
}

void DrawPeriodicTable(QPainter& canvas, const NuclearData& data) {
  canvas.save();
  // Antialiasing stays off so the one-pixel grid lines fall on whole pixels; save and restore
  // leave the caller's painter as it was.
  canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.fillRect(QRect(QPoint(0, 0), kPeriodicPictureSize), Qt::white);
  canvas.setBrush(Qt::NoBrush);
  canvas.setPen(QPen(kNavy, 1));
  DrawGrid(canvas);

  const QFont symbolFont = TableFont(12, true);
  const QFont numberFont = TableFont(8);
  QColor symbolColour(0, 0, 0);
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& element = data.Element(z);
    const PeriodicCell cell{element.TableColumn, element.TableRow};
    // The colour is updated before the out-of-grid skip, so a skipped element's state still
    // carries over to the next element.
    symbolColour = StateColour(element.State, symbolColour);
    if (!IsPeriodicCell(cell)) continue;
    const int x = kPeriodicCell * cell.column;
    const int y = kPeriodicCell * cell.row;
    const QString symbol = FromRecord(Trimmed(element.Symbol));
    canvas.setFont(symbolFont);
    canvas.setPen(symbolColour);
    // The symbol is centred horizontally on 35c+22, the middle of the cell's span from 35c+4 to
    // 35c+39.
    TextOut(canvas, x + 22 - TextWidth(canvas, symbol) / 2, y - 6, symbol);
    canvas.setFont(numberFont);
    canvas.setPen(kPurple);
    TextOut(canvas, x + 8, y - 20, QString::number(z));
  }

  canvas.setFont(TableFont(14, true));
  canvas.setPen(kPurple);
  TextOut(canvas, 450, 10, QStringLiteral("NON METALS"));
  TextOut(canvas, 200, 10, QStringLiteral("METALS"));

  // The arc from below La and Ac round to the inner transition rows, and its
  // arrow head.
  canvas.setPen(QPen(Qt::black, 1));
  // Qt measures angles in sixteenths of a degree, so this arc runs 90 degrees from the left of the
  // ellipse anticlockwise to its bottom, at about (140, 294), where the arrow head points right.
  canvas.drawArc(QRect(109, 225, 62, 69), 180 * 16, 90 * 16);
  canvas.setBrush(Qt::black);
  canvas.drawPolygon(QPolygon({QPoint(142, 295), QPoint(138, 291), QPoint(138, 298)}));

  // Where the inner transition series leave periods 6 and 7 and where they
  // are drawn, and the boundary between metals and non-metals.
  canvas.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // x 109 is the left edge of column 3 across rows 6 and 7, and x 144 is the left edge of column 4
  // across rows 8 and 9.
  canvas.drawLine(109, 191, 109, 259);
  canvas.drawLine(144, 262, 144, 329);
  canvas.drawLine(424, 52, 424, 85);
  // The polyline steps one cell right and one cell down four times, starting at (426, 85).
  for (int k = 0; k < 4; ++k) {
    const int d = kPeriodicCell * k;
    canvas.drawPolyline(QPolygon({QPoint(426 + d, 85 + d), QPoint(459 + d, 85 + d), QPoint(459 + d, 120 + d)}));
  }
  canvas.restore();
}

QImage PeriodicTablePicture(const NuclearData& data) {
  QImage picture = NewScreenPicture(kPeriodicPictureSize);
  QPainter canvas(&picture);
  DrawPeriodicTable(canvas, data);
  return picture;
}

int RenderPeriodicTable(const NuclearData& data, const QString& file, QTextStream& err) {
  // Text and fonts need a QGuiApplication, so a plain QCoreApplication returns 1 before anything
  // is drawn.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    err << "halvora: drawing the periodic table needs the graphical application\n";
    err.flush();
    return 1;
  }
  QImage picture;
  // A DataError raised while drawing is reported and returns 1; other exceptions are not caught
  // here.
  try {
    picture = PeriodicTablePicture(data);
  } catch (const DataError& e) {
    err << "halvora: " << e.what() << "\n";
    err.flush();
    return 1;
  }
  // The PNG format is named explicitly, so the file name's extension does not choose the format.
  if (!picture.save(file, "PNG")) {
    err << "halvora: cannot write the picture to " << file << "\n";
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace halvora
