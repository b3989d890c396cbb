#include "series/SeriesExtent.h"

#include <QFontMetrics>
#include <algorithm>

#include "data/NuclideQueries.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

constexpr int kMargin = 20;  // white space right of and below the last member

// Font metrics at the drawings' resolution (96 dots per inch).
QFontMetrics MetricsAt96(const QFont& font) {
  QImage probe(1, 1, QImage::Format_RGB32);
  SetSeriesResolution(probe);
  return QFontMetrics(font, &probe);
}

SeriesExtent ChainExtent(const NuclearData& data, const SeriesViewState& state) {
  // The places DrawLinear gives its texts, at scroll positions (0, 0).
  const int cw = MetricsAt96(SeriesFont(12)).horizontalAdvance(QLatin1Char('H'));
  const QFontMetrics name = MetricsAt96(SeriesFont(16));
  const QFontMetrics small = MetricsAt96(SeriesFont(8));
  const SeriesWalk walk = ChainWalk(data, state.Root.Nuclide, state.Threshold);
  int right = 0, bottom = 0;
  for (const SeriesMember& m : walk.Members) {
    const NuclideRecord& rec = data.Nuclide(m.Nuclide);
    const int x = 12 * cw * m.Depth;
    right = std::max(right, x + 20 + name.horizontalAdvance(FromRecord(rec.Name)));
    right = std::max(right, x + 15 + 5 * cw + small.horizontalAdvance(FromRecord(rec.HalfLife)));
    if (m.ShowLabel && m.Parent >= 0) {
      const int px = 12 * cw * walk.Members[std::size_t(m.Parent)].Depth;
      right = std::max(right, px + 9 * cw + small.horizontalAdvance(m.Label));
    }
    bottom = std::max({bottom, 70 * m.Row + 10 + name.height(), 70 * m.Row + 30 + small.height()});
  }
  SeriesExtent extent;
  extent.State = state;
  extent.State.HorzPos = 0;
  extent.State.VertPos = 0;
  extent.Client = QSize(right + kMargin, bottom + kMargin);
  return extent;
}

SeriesExtent ChartExtent(const NuclearData& data, const SeriesViewState& state) {
  const SeriesRoot& root = state.Root;
  const SeriesWalk walk = ChartWalk(data, root, state.Threshold);
  int minA = root.A, maxA = root.A, maxZ = root.Z, minZ = root.Z;
  for (const SeriesMember& m : walk.Members) {
    minA = std::min(minA, m.A);
    maxA = std::max(maxA, m.A);
    minZ = std::min(minZ, m.Z);
    maxZ = std::max(maxZ, m.Z);
  }
  SeriesExtent extent;
  extent.State = state;
  // The root's column as at horizontal position 0 (further right should a
  // member be heavier than the root); the highest Z one row below the top row.
  extent.State.HorzPos = maxA > root.A ? (root.A - maxA) / 2 - 1 : 0;
  extent.State.VertPos = root.Z + 3 - maxZ;
  const QPoint lowest = ChartPlace(root, minA, minZ, extent.State.HorzPos, extent.State.VertPos);
  const QFontMetrics symbol = MetricsAt96(SeriesFont(14));
  const QFontMetrics small = MetricsAt96(SeriesFont(8));
  // Enough grid cells (50 pixels each, from x = y = 40) to hold the lowest,
  // lightest member with its half-life below it.
  const int needRight = lowest.x() + std::max(25, small.horizontalAdvance(QStringLiteral("00000.00 ms")) / 2);
  const int needBottom = lowest.y() + symbol.height() + small.height();
  const int cols = std::max(1, (needRight - 40 + 49) / 50);
  const int rows = std::max(1, (needBottom - 40 + 49) / 50);
  extent.Client = QSize(70 + 50 * cols, 70 + 50 * rows);
  return extent;
}

}  // namespace

SeriesExtent WholeSeriesExtent(const NuclearData& data, const SeriesViewState& state) {
  return state.View == SeriesViewKind::Chain ? ChainExtent(data, state) : ChartExtent(data, state);
}

QImage WholeSeriesPicture(const NuclearData& data, const SeriesViewState& state) {
  const SeriesExtent extent = WholeSeriesExtent(data, state);
  return SeriesPicture(extent.Client, data, extent.State);
}

}  // namespace halvora
