#include "series/SeriesDraw.h"

#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "data/NuclideQueries.h"
#include "platform/Canvas.h"
#include "platform/RecordText.h"

namespace halvora {

using namespace series_colours;

namespace {

// Rounds half to the even neighbour.
int RoundEven(double value) { return int(std::nearbyint(value)); }

QPen LinePen(const QColor& colour, int width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void SetFont(QPainter& painter, int points, const QColor& colour, bool bold = false) {
  painter.setFont(SeriesFont(points, bold));
  painter.setPen(colour);
}

}  // namespace

QColor ColourOf(BranchColour colour) {
  switch (colour) {
    case BranchColour::Red:
      return kRed;
    case BranchColour::Fuchsia:
      return kFuchsia;
    case BranchColour::Olive:
      return kOlive;
    case BranchColour::Blue:
      return kBlue;
  }
  return kRed;
}

QFont SeriesFont(int points, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void TextOutOpaque(QPainter& painter, int x, int y, const QString& text) {
  if (!text.isEmpty()) TextOut(painter, x, y, text, painter.background().color());
}

SeriesChartGrid SeriesChartGridFor(QSize client) {
  // Integer division towards zero, so a tiny area gives no rows, never fewer.
  return {(client.width() - 70) / 50, (client.height() - 70) / 50};
}

QPoint ChartPlace(const SeriesRoot& root, int a, int z, int horzPos, int vertPos) {
  return {25 * (root.A - a) - 50 * horzPos + 115, 50 * (root.Z - z) - 50 * vertPos + 250};
}

bool ChartMemberShown(QPoint place) { return place.y() > 0 && place.x() > 40; }

SeriesScroll SeriesScrollRanges(SeriesViewKind view, QSize client, const SeriesRoot& root) {
  if (view == SeriesViewKind::Chain) return {250, 500};
  const SeriesChartGrid grid = SeriesChartGridFor(client);
  return {std::max(0, (root.A - grid.ColCount + 3) / 2), std::max(0, root.Z - grid.RowCount + 2)};
}

int InitialVertPos(SeriesViewKind view, const SeriesScroll& ranges) {
  return view == SeriesViewKind::Chain ? 0 : std::min(3, ranges.VertMax);
}

int DragPosition(int startPos, int startCoord, int coord, int unit) {
  if (unit <= 0) return startPos;
  return startPos + (startCoord - coord) / unit;
}

void SetSeriesResolution(QImage& image) {
  constexpr int kDotsPerMeter = 3780;  // 96 dots per inch
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
}

SeriesDrawResult DrawLinear(QPainter& painter, const NuclearData& data, const SeriesViewState& state) {
  SeriesDrawResult result;
  painter.setBackground(Qt::white);
  painter.setBrush(Qt::white);
  painter.setFont(SeriesFont(12));
  const int cw = painter.fontMetrics().horizontalAdvance(QLatin1Char('H'));
  result.CharWidth = cw;
  const int dx = state.HorzPos * cw;
  const int dy = state.VertPos * cw;
  auto x0 = [&](int depth) { return 12 * cw * depth - dx; };

  const SeriesWalk walk = ChainWalk(data, state.Root.Nuclide, state.Threshold);
  result.Problem = walk.Problem;
  for (const SeriesMember& m : walk.Members) {
    const int r = m.Row;
    if (m.Parent >= 0) {
      const SeriesMember& parent = walk.Members[std::size_t(m.Parent)];
      const int px0 = x0(parent.Depth);
      if (m.ShowLabel) {
        SetFont(painter, 8, kFuchsia);
        TextOutOpaque(painter, px0 + 9 * cw, 70 * r + 5 - dy, m.Label);
      }
      if (m.Ordinal > 0) {
        const int p = m.FromRow;
        const int y0 = (m.Ordinal != 1 && p != 0) ? 70 * p - dy : 70 * p + 40 - dy;
        const int x = px0 + 4 * cw;
        const int y1 = 70 * r + 20 - dy;
        painter.setPen(LinePen(kRed, 3));
        painter.drawPolyline(QPolygon({QPoint(x, y0), QPoint(x, y1), QPoint(px0 + 10 * cw, y1)}));
      }
    }
    const NuclideRecord& rec = data.Nuclide(m.Nuclide);
    const int x = x0(m.Depth);
    SetFont(painter, 16, kNavy);
    TextOutOpaque(painter, x + 20, 70 * r + 10 - dy, FromRecord(rec.Name));
    if (m.Depth >= 1) {
      const int y = 70 * r + 20 - dy;
      painter.setBrush(kRed);
      painter.setPen(LinePen(kRed, 1));
      painter.drawPolygon(QPolygon({QPoint(x + 5, y + 5), QPoint(x + 5, y - 5), QPoint(x + 10, y)}));
      painter.setBrush(Qt::white);
      painter.setPen(LinePen(kRed, 3));
      painter.drawLine(x - 3 * cw, y, x + 5, y);
    }
    SetFont(painter, 8, kGreen);
    TextOutOpaque(painter, x + 15 + 5 * cw, 70 * r + 30 - dy, FromRecord(rec.HalfLife));
  }
  return result;
}

TextPlacer ReserveChartSymbols(QPainter& painter, const NuclearData& data, const SeriesWalk& walk,
                               const SeriesRoot& root, int horzPos, int vertPos) {
  TextPlacer placer;
  const QFontMetrics metrics(SeriesFont(14), painter.device());
  for (const SeriesMember& m : walk.Members) {
    const QPoint place = ChartPlace(root, m.A, m.Z, horzPos, vertPos);
    if (!ChartMemberShown(place)) continue;
    const QString symbol = FromRecord(SymbolOf(data.Nuclide(m.Nuclide).Name));
    placer.Reserve(
        TextPlacer::Cell(metrics, QPoint(place.x() - metrics.horizontalAdvance(symbol) / 2, place.y()), symbol));
  }
  return placer;
}

SeriesDrawResult DrawTable(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state) {
  SeriesDrawResult result;
  const SeriesRoot& root = state.Root;
  const int b = state.HorzPos;
  const int s = state.VertPos;
  painter.setBackground(Qt::white);
  painter.setBrush(Qt::white);

  SetFont(painter, 10, kMaroon, true);
  TextOutOpaque(painter, 135, 5, QStringLiteral("ATOMIC MASS - A"));
  AngleTextOut(painter, 900, QStringLiteral("ATOMIC NUMBER - Z"), 3, 250, painter.background().color());
  SetFont(painter, 10, kNavy);

  const SeriesChartGrid grid = SeriesChartGridFor(client);
  const QPen gridPen = LinePen(kSilver, 1);
  for (int i = 0; i <= grid.ColCount; ++i) {
    if (i > 0) {
      painter.setPen(kNavy);
      TextOutOpaque(painter, 50 * i + 7, 25, QString::number(root.A - 2 * i + 4 - 2 * b));
      painter.setPen(gridPen);
      painter.drawLine(50 * i + 15, 40, 50 * i + 15, 45);
    }
    painter.setPen(gridPen);
    painter.drawLine(50 * i + 40, 40, 50 * i + 40, 50 * grid.RowCount + 41);
  }
  for (int i = 0; i <= grid.RowCount; ++i) {
    if (i < grid.RowCount) {
      const QString label = QString::number(root.Z - i - s + 4);
      painter.setPen(kNavy);
      TextOutOpaque(painter, 35 - painter.fontMetrics().horizontalAdvance(label), 50 * i + 60, label);
      painter.setPen(gridPen);
      painter.drawLine(40, 50 * i + 65, 45, 50 * i + 65);
    }
    painter.setPen(gridPen);
    painter.drawLine(40, 50 * i + 40, 50 * grid.ColCount + 40, 50 * i + 40);
  }

  const SeriesWalk walk = ChartWalk(data, root, state.Threshold);
  result.Problem = walk.Problem;
  painter.setFont(SeriesFont(14));
  const int charHeight = painter.fontMetrics().height();
  TextPlacer texts = ReserveChartSymbols(painter, data, walk, root, b, s);
  const int smallHeight = QFontMetrics(SeriesFont(8), painter.device()).height();
  for (const SeriesMember& m : walk.Members) {
    const QPoint place = ChartPlace(root, m.A, m.Z, b, s);
    if (!ChartMemberShown(place)) continue;
    const int X = place.x();
    const int Y = place.y();
    const QColor colour = ColourOf(m.Colour);
    QPoint parentPlace(-1, -1);
    if (m.Parent >= 0) {
      const SeriesMember& parent = walk.Members[std::size_t(m.Parent)];
      parentPlace = ChartPlace(root, parent.A, parent.Z, b, s);
    }
    const int px = parentPlace.x();
    const int py = parentPlace.y();
    if (px > 0) {
      bool arrow = true;
      QPoint labelAt;
      QPolygon line, head;
      if (px == X && py > Y) {
        line = QPolygon({QPoint(X, py), QPoint(X, py - 10)});
        head = QPolygon({QPoint(X - 3, py - 10), QPoint(X, py - 13), QPoint(X + 3, py - 10), QPoint(X - 3, py - 10)});
        labelAt = QPoint(X + 5, py - RoundEven(0.5 * charHeight));
      } else if (px == X && py < Y) {
        line = QPolygon({QPoint(X, Y - 16), QPoint(X, Y - 2)});
        head = QPolygon({QPoint(X - 3, Y - 6), QPoint(X, Y - 3), QPoint(X + 3, Y - 6), QPoint(X - 3, Y - 6)});
        labelAt = QPoint(X + 5, Y - RoundEven(0.65 * charHeight));
      } else if (X > px + 25 && py < Y) {
        line = QPolygon({QPoint(px + 22, py + 36), QPoint(X - 15, Y - 1)});
        head = QPolygon({QPoint(X - 20, Y - 1), QPoint(X - 15, Y - 1), QPoint(X - 15, Y - 6), QPoint(X - 20, Y - 1)});
        labelAt = QPoint(px + 26, py + 44);
      } else if (px < X && X < px + 40 && py < Y) {
        line = QPolygon({QPoint(px + 5, py + 36), QPoint(X - 15, Y - 1)});
        head = QPolygon({QPoint(X - 15, Y - 1), QPoint(X - 19, Y - 3), QPoint(X - 13, Y - 5), QPoint(X - 15, Y - 1)});
        labelAt = QPoint(px + 16, py + 38);
      } else {
        arrow = false;
      }
      if (arrow) {
        painter.setPen(LinePen(colour, 2));
        painter.drawPolyline(line);
        painter.drawPolyline(head);
        SetFont(painter, 8, colour);
        if (const auto at = texts.Place(painter.fontMetrics(), labelAt, m.Label, {0, smallHeight, -smallHeight}))
          TextOutOpaque(painter, at->x(), at->y(), m.Label);
      }
    }
    const NuclideRecord& rec = data.Nuclide(m.Nuclide);
    SetFont(painter, 14, kNavy);
    const QString symbol = FromRecord(SymbolOf(rec.Name));
    TextOutOpaque(painter, X - painter.fontMetrics().horizontalAdvance(symbol) / 2, Y, symbol);
    SetFont(painter, 8, kGreen);
    const QString halfLife = FromRecord(rec.HalfLife);
    const QPoint halfLifeAt(X - painter.fontMetrics().horizontalAdvance(halfLife) / 2, Y + charHeight);
    if (const auto at = texts.Place(painter.fontMetrics(), halfLifeAt, halfLife, {0, smallHeight}))
      TextOutOpaque(painter, at->x(), at->y(), halfLife);
  }
  result.Texts = texts.Taken();
  return result;
}

SeriesDrawResult DrawSeriesView(QPainter& painter, QSize client, const NuclearData& data,
                                const SeriesViewState& state) {
  painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
  if (state.View == SeriesViewKind::Chain) return DrawLinear(painter, data, state);
  return DrawTable(painter, client, data, state);
}

QImage SeriesPicture(QSize client, const NuclearData& data, const SeriesViewState& state, SeriesDrawResult* result) {
  QImage image(client.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  SetSeriesResolution(image);
  image.fill(Qt::white);
  QPainter painter(&image);
  const SeriesDrawResult drawn = DrawSeriesView(painter, client, data, state);
  painter.end();
  if (result) *result = drawn;
  return image;
}

}  // namespace halvora
