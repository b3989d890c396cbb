#include "series/SeriesDraw.h"

#include <QFontMetrics>
#include <QHash>
#include <QPen>
#include <QPolygon>
#include <QStaticText>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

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

// The fonts of the two views, each made once for a paint, and the texts
// drawn in them: every text is measured once per font and paint, and drawn
// with the top-left corner of its cell at a point on an opaque background
// of the painter's background colour (as TextOutOpaque draws it).
class SeriesTextPen {
 public:
  enum Face { k8, k10, k10Bold, k12, k14, k16, kFaceCount };

  explicit SeriesTextPen(QPainter& painter) : painter_(painter) {}

  // Makes the face current (set on the painter only when it changes) and
  // sets the pen colour.
  void Use(Face face, const QColor& colour) {
    if (face != current_ || !painterHasFace_) {
      painter_.setFont(Slot(face).font);
      current_ = face;
      painterHasFace_ = true;
    }
    painter_.setPen(colour);
  }
  // After drawing with another font (the rotated axis title).
  void ForgetPainterFont() { painterHasFace_ = false; }

  int Width(Face face, const QString& text) { return Laid(face, text).width; }
  int Height(Face face) { return Slot(face).metrics->height(); }

  // Draws in the current face and colour.
  void Draw(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    FaceSlot& slot = Slot(current_);
    const LaidText& laid = Laid(current_, text);
    painter_.fillRect(QRect(x, y, laid.width, slot.metrics->height()), painter_.background().color());
    painter_.drawStaticText(QPoint(x, y), laid.text);
  }

 private:
  struct LaidText {
    QStaticText text;
    int width = 0;
  };
  struct FaceSlot {
    QFont font;
    std::optional<QFontMetrics> metrics;
    QHash<QString, LaidText> texts;
  };
  // The text laid out in the face once, with its advance width.
  const LaidText& Laid(Face face, const QString& text) {
    FaceSlot& slot = Slot(face);
    auto it = slot.texts.constFind(text);
    if (it == slot.texts.cend()) {
      LaidText laid{QStaticText(text), slot.metrics->horizontalAdvance(text)};
      laid.text.setTextFormat(Qt::PlainText);
      laid.text.setPerformanceHint(QStaticText::AggressiveCaching);
      laid.text.prepare(painter_.transform(), slot.font);
      it = slot.texts.insert(text, std::move(laid));
    }
    return it.value();
  }
  FaceSlot& Slot(Face face) {
    FaceSlot& slot = slots_[std::size_t(face)];
    if (!slot.metrics) {
      static constexpr int kPoints[kFaceCount] = {8, 10, 10, 12, 14, 16};
      slot.font = SeriesFont(kPoints[face], face == k10Bold);
      slot.metrics.emplace(slot.font, painter_.device());
    }
    return slot;
  }

  QPainter& painter_;
  std::array<FaceSlot, kFaceCount> slots_;
  Face current_ = k8;
  bool painterHasFace_ = false;
};

// Half the width of the widest pen of the views, rounded up, with a pixel to
// spare: what a line may reach beyond its end points.
constexpr int kPenReach = 3;

// True when the rectangle from (left, top) to (right, bottom), inclusive,
// meets the view.
bool Meets(const QRect& view, int left, int top, int right, int bottom) {
  return right >= view.left() && left <= view.right() && bottom >= view.top() && top <= view.bottom();
}

// The arrow from a parent's place to a member's place in the chart view, by
// their relative position, and where its label goes; none for any other
// relative position.
struct ChartArrow {
  QPolygon line;
  QPolygon head;
  QPoint labelAt;
};

std::optional<ChartArrow> ChartArrowOf(QPoint parentPlace, QPoint place, int charHeight) {
  const int X = place.x();
  const int Y = place.y();
  const int px = parentPlace.x();
  const int py = parentPlace.y();
  if (px == X && py > Y)
    return ChartArrow{
        QPolygon({QPoint(X, py), QPoint(X, py - 10)}),
        QPolygon({QPoint(X - 3, py - 10), QPoint(X, py - 13), QPoint(X + 3, py - 10), QPoint(X - 3, py - 10)}),
        QPoint(X + 5, py - RoundEven(0.5 * charHeight))};
  if (px == X && py < Y)
    return ChartArrow{QPolygon({QPoint(X, Y - 16), QPoint(X, Y - 2)}),
                      QPolygon({QPoint(X - 3, Y - 6), QPoint(X, Y - 3), QPoint(X + 3, Y - 6), QPoint(X - 3, Y - 6)}),
                      QPoint(X + 5, Y - RoundEven(0.65 * charHeight))};
  if (X > px + 25 && py < Y)
    return ChartArrow{
        QPolygon({QPoint(px + 22, py + 36), QPoint(X - 15, Y - 1)}),
        QPolygon({QPoint(X - 20, Y - 1), QPoint(X - 15, Y - 1), QPoint(X - 15, Y - 6), QPoint(X - 20, Y - 1)}),
        QPoint(px + 26, py + 44)};
  if (px < X && X < px + 40 && py < Y)
    return ChartArrow{
        QPolygon({QPoint(px + 5, py + 36), QPoint(X - 15, Y - 1)}),
        QPolygon({QPoint(X - 15, Y - 1), QPoint(X - 19, Y - 3), QPoint(X - 13, Y - 5), QPoint(X - 15, Y - 1)}),
        QPoint(px + 16, py + 38)};
  return std::nullopt;
}

// The chart arrows of one paint: each shape (the parent's place relative to
// the member's) in each colour is stroked once into a small transparent
// picture and then copied wherever it recurs, as a large series draws the
// same few arrows hundreds of times. The lines are not antialiased, so the
// copy sets the very pixels the stroke would. On a scaled surface (a screen
// at more than one device pixel per pixel) the arrows are stroked directly.
class ChartArrowStamps {
 public:
  explicit ChartArrowStamps(QPainter& painter)
      : painter_(painter),
        copies_(painter.device() && painter.device()->devicePixelRatioF() == 1 &&
                painter.transform().type() <= QTransform::TxTranslate &&
                !painter.testRenderHint(QPainter::Antialiasing)) {}

  void Draw(const ChartArrow& arrow, QPoint place, QPoint parentPlace, const QColor& colour) {
    if (!copies_) {
      Stroke(painter_, arrow, colour);
      return;
    }
    const Key key{parentPlace.x() - place.x(), parentPlace.y() - place.y(), colour.rgb()};
    auto it = stamps_.constFind(key);
    if (it == stamps_.cend()) {
      const QRect box = (arrow.line.boundingRect() | arrow.head.boundingRect())
                            .adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
      Stamp stamp{QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft() - place};
      stamp.image.fill(Qt::transparent);
      QPainter p(&stamp.image);
      p.translate(-box.topLeft());
      Stroke(p, arrow, colour);
      p.end();
      it = stamps_.insert(key, std::move(stamp));
    }
    painter_.drawImage(place + it->offset, it->image);
  }

 private:
  static void Stroke(QPainter& painter, const ChartArrow& arrow, const QColor& colour) {
    painter.setPen(LinePen(colour, 2));
    painter.drawPolyline(arrow.line);
    painter.drawPolyline(arrow.head);
  }
  struct Key {
    int dx = 0;
    int dy = 0;
    QRgb colour = 0;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.dx, k.dy, k.colour); }
  struct Stamp {
    QImage image;
    QPoint offset;  // of its top-left corner from the member's place
  };

  QPainter& painter_;
  const bool copies_;
  QHash<Key, Stamp> stamps_;
};

// Everything that decides what a chart member's drawing looks like.
struct ChartDrawing {
  int nuclide = -1;  // -1: not drawn (outside the grid's margins)
  QPoint place;
  QPoint parentPlace{-1, -1};
  int colour = 0;
  QString label;
  bool operator==(const ChartDrawing&) const = default;
};

size_t qHash(const ChartDrawing& d, size_t seed = 0) {
  return qHashMulti(seed, d.nuclide, d.place.x(), d.place.y(), d.parentPlace.x(), d.parentPlace.y(), d.colour, d.label);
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
  return {25 * (root.a - a) - 50 * horzPos + 115, 50 * (root.z - z) - 50 * vertPos + 250};
}

bool ChartMemberShown(QPoint place) { return place.y() > 0 && place.x() > 40; }

SeriesScroll SeriesScrollRanges(SeriesViewKind view, QSize client, const SeriesRoot& root) {
  if (view == SeriesViewKind::Chain) return {250, 500};
  const SeriesChartGrid grid = SeriesChartGridFor(client);
  return {std::max(0, (root.a - grid.colCount + 3) / 2), std::max(0, root.z - grid.rowCount + 2)};
}

int InitialVertPos(SeriesViewKind view, const SeriesScroll& ranges) {
  return view == SeriesViewKind::Chain ? 0 : std::min(3, ranges.vertMax);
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

SeriesDrawResult DrawLinear(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state) {
  using Face = SeriesTextPen;
  SeriesDrawResult result;
  painter.setBackground(Qt::white);
  painter.setBrush(Qt::white);
  SeriesTextPen text(painter);
  const int cw = text.Width(Face::k12, QStringLiteral("H"));
  result.charWidth = cw;
  const int dx = state.horzPos * cw;
  const int dy = state.vertPos * cw;
  auto x0 = [&](int depth) { return 12 * cw * depth - dx; };
  const QRect view(QPoint(0, 0), client);
  // Below the top of its row a member reaches at most this far down.
  const int rowReach = std::max({30 + text.Height(Face::k8), 10 + text.Height(Face::k16), 25}) + kPenReach;

  const SeriesWalk walk = ChainWalk(data, state.root.nuclide, state.threshold);
  result.problem = walk.problem;
  for (const SeriesMember& m : walk.members) {
    const int r = m.row;
    const SeriesMember* parent = m.parent >= 0 ? &walk.members[std::size_t(m.parent)] : nullptr;
    const int px0 = parent ? x0(parent->depth) : 0;
    const bool connector = parent && m.ordinal > 0;
    const int p = m.fromRow;
    const int y0 = (m.ordinal != 1 && p != 0) ? 70 * p - dy : 70 * p + 40 - dy;
    const int x = x0(m.depth);
    const int y = 70 * r + 20 - dy;

    // Members wholly outside the view are left out: first by rows, then,
    // with the texts measured, by columns.
    const int top = std::min(70 * r - dy, connector ? y0 - kPenReach : 70 * r - dy);
    const int bottom = 70 * r - dy + rowReach;
    if (!Meets(view, 0, top, view.right(), bottom)) continue;
    const NuclideRecord& rec = data.Nuclide(m.nuclide);
    const QString name = FromRecord(rec.Name);
    const QString halfLife = FromRecord(rec.HalfLife);
    int left = std::min(x + 20, x + 15 + 5 * cw);
    int right = std::max(x + 20 + text.Width(Face::k16, name), x + 15 + 5 * cw + text.Width(Face::k8, halfLife));
    if (m.depth >= 1) {
      left = std::min(left, x - 3 * cw - kPenReach);
      right = std::max(right, x + 10 + kPenReach);
    }
    if (parent && m.showLabel) {
      left = std::min(left, px0 + 9 * cw);
      right = std::max(right, px0 + 9 * cw + text.Width(Face::k8, m.label));
    }
    if (connector) {
      left = std::min(left, px0 + 4 * cw - kPenReach);
      right = std::max(right, px0 + 10 * cw + kPenReach);
    }
    if (!Meets(view, left - kPenReach, top, right + kPenReach, bottom)) continue;
    ++result.membersDrawn;

    if (parent) {
      if (m.showLabel) {
        text.Use(Face::k8, kFuchsia);
        text.Draw(px0 + 9 * cw, 70 * r + 5 - dy, m.label);
      }
      if (connector) {
        painter.setPen(LinePen(kRed, 3));
        painter.drawPolyline(QPolygon({QPoint(px0 + 4 * cw, y0), QPoint(px0 + 4 * cw, y), QPoint(px0 + 10 * cw, y)}));
      }
    }
    text.Use(Face::k16, kNavy);
    text.Draw(x + 20, 70 * r + 10 - dy, name);
    if (m.depth >= 1) {
      painter.setBrush(kRed);
      painter.setPen(LinePen(kRed, 1));
      painter.drawPolygon(QPolygon({QPoint(x + 5, y + 5), QPoint(x + 5, y - 5), QPoint(x + 10, y)}));
      painter.setBrush(Qt::white);
      painter.setPen(LinePen(kRed, 3));
      painter.drawLine(x - 3 * cw, y, x + 5, y);
    }
    text.Use(Face::k8, kGreen);
    text.Draw(x + 15 + 5 * cw, 70 * r + 30 - dy, halfLife);
  }
  return result;
}

TextPlacer ReserveChartSymbols(QPainter& painter, const NuclearData& data, const SeriesWalk& walk,
                               const SeriesRoot& root, int horzPos, int vertPos) {
  TextPlacer placer;
  const QFontMetrics metrics(SeriesFont(14), painter.device());
  // A nuclide reached along many routes has one symbol: reserved once.
  std::vector<bool> reserved(std::size_t(data.NuclideCount()), false);
  for (const SeriesMember& m : walk.members) {
    if (reserved[std::size_t(m.nuclide)]) continue;
    reserved[std::size_t(m.nuclide)] = true;
    const QPoint place = ChartPlace(root, m.a, m.z, horzPos, vertPos);
    if (!ChartMemberShown(place)) continue;
    const QString symbol = FromRecord(SymbolOf(data.Nuclide(m.nuclide).Name));
    placer.Reserve(
        TextPlacer::Cell(metrics, QPoint(place.x() - metrics.horizontalAdvance(symbol) / 2, place.y()), symbol));
  }
  return placer;
}

SeriesDrawResult DrawTable(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state) {
  using Face = SeriesTextPen;
  SeriesDrawResult result;
  const SeriesRoot& root = state.root;
  const int b = state.horzPos;
  const int s = state.vertPos;
  painter.setBackground(Qt::white);
  painter.setBrush(Qt::white);
  SeriesTextPen text(painter);

  text.Use(Face::k10Bold, kMaroon);
  text.Draw(135, 5, QStringLiteral("ATOMIC MASS - A"));
  AngleTextOut(painter, 900, QStringLiteral("ATOMIC NUMBER - Z"), 3, 250, painter.background().color());
  text.Use(Face::k10, kNavy);

  const SeriesChartGrid grid = SeriesChartGridFor(client);
  // The grid lines of the one-pixel pen, both end points included, filled
  // as one-pixel rectangles: the same pixels without stroking the long
  // vertical lines pixel by pixel.
  auto gridLine = [&](int x1, int y1, int x2, int y2) {
    painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                     kSilver);
  };
  for (int i = 0; i <= grid.colCount; ++i) {
    if (i > 0) {
      text.Use(Face::k10, kNavy);
      text.Draw(50 * i + 7, 25, QString::number(root.a - 2 * i + 4 - 2 * b));
      gridLine(50 * i + 15, 40, 50 * i + 15, 45);
    }
    gridLine(50 * i + 40, 40, 50 * i + 40, 50 * grid.rowCount + 41);
  }
  for (int i = 0; i <= grid.rowCount; ++i) {
    if (i < grid.rowCount) {
      const QString label = QString::number(root.z - i - s + 4);
      text.Use(Face::k10, kNavy);
      text.Draw(35 - text.Width(Face::k10, label), 50 * i + 60, label);
      gridLine(40, 50 * i + 65, 45, 50 * i + 65);
    }
    gridLine(40, 50 * i + 40, 50 * grid.colCount + 40, 50 * i + 40);
  }

  const SeriesWalk walk = ChartWalk(data, root, state.threshold);
  result.problem = walk.problem;
  const int charHeight = text.Height(Face::k14);
  const QRect view(QPoint(0, 0), client);
  ChartArrowStamps arrows(painter);

  // A nuclide reached along many routes lands on the same place many times
  // with the same arrow: of identical drawings only the last is made, which
  // covers the earlier ones wherever they were.
  const std::size_t n = walk.members.size();
  std::vector<ChartDrawing> drawings(n);
  QHash<ChartDrawing, std::size_t> last;
  last.reserve(qsizetype(n));
  for (std::size_t i = 0; i < n; ++i) {
    const SeriesMember& m = walk.members[i];
    ChartDrawing& d = drawings[i];
    d.place = ChartPlace(root, m.a, m.z, b, s);
    if (!ChartMemberShown(d.place)) continue;
    d.nuclide = m.nuclide;
    if (m.parent >= 0) {
      const SeriesMember& parent = walk.members[std::size_t(m.parent)];
      d.parentPlace = ChartPlace(root, parent.a, parent.z, b, s);
    }
    d.colour = int(m.colour);
    d.label = m.label;
    last.insert(d, i);
  }

  // Every symbol's place is reserved first; half-lives and branch labels
  // then go where they overlap no other text.
  TextPlacer texts = ReserveChartSymbols(painter, data, walk, root, b, s);
  const QFontMetrics smallMetrics(SeriesFont(8), painter.device());
  const int smallHeight = smallMetrics.height();
  for (std::size_t i = 0; i < n; ++i) {
    const ChartDrawing& d = drawings[i];
    if (d.nuclide < 0 || last.value(d) != i) continue;
    const int X = d.place.x();
    const int Y = d.place.y();
    const NuclideRecord& rec = data.Nuclide(d.nuclide);
    const QString symbol = FromRecord(SymbolOf(rec.Name));
    const QString halfLife = FromRecord(rec.HalfLife);
    const int symbolWidth = text.Width(Face::k14, symbol);
    const int halfLifeWidth = text.Width(Face::k8, halfLife);
    const std::optional<ChartArrow> arrow =
        d.parentPlace.x() > 0 ? ChartArrowOf(d.parentPlace, d.place, charHeight) : std::nullopt;

    // Left out when wholly outside the view.
    QRect bounds = QRect(X - symbolWidth / 2, Y, symbolWidth, charHeight) |
                   QRect(X - halfLifeWidth / 2, Y + charHeight, halfLifeWidth, text.Height(Face::k8));
    if (arrow) {
      bounds |= (arrow->line.boundingRect() | arrow->head.boundingRect())
                    .adjusted(-kPenReach, -kPenReach, kPenReach, kPenReach);
      bounds |= QRect(arrow->labelAt, QSize(text.Width(Face::k8, d.label), text.Height(Face::k8)));
    }
    bounds.adjust(-kPenReach, -kPenReach, kPenReach, kPenReach);
    if (!bounds.intersects(view)) continue;
    ++result.membersDrawn;

    if (arrow) {
      const QColor colour = ColourOf(BranchColour(d.colour));
      arrows.Draw(*arrow, d.place, d.parentPlace, colour);
      text.Use(Face::k8, colour);
      if (const auto at = texts.Place(smallMetrics, arrow->labelAt, d.label, {0, smallHeight, -smallHeight}))
        text.Draw(at->x(), at->y(), d.label);
    }
    text.Use(Face::k14, kNavy);
    text.Draw(X - symbolWidth / 2, Y, symbol);
    text.Use(Face::k8, kGreen);
    if (const auto at =
            texts.Place(smallMetrics, QPoint(X - halfLifeWidth / 2, Y + charHeight), halfLife, {0, smallHeight}))
      text.Draw(at->x(), at->y(), halfLife);
  }
  result.texts = texts.Taken();
  return result;
}

SeriesDrawResult DrawSeriesView(QPainter& painter, QSize client, const NuclearData& data,
                                const SeriesViewState& state) {
  painter.fillRect(QRect(QPoint(0, 0), client), Qt::white);
  if (state.view == SeriesViewKind::Chain) return DrawLinear(painter, client, data, state);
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
