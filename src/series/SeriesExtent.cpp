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
  const SeriesWalk walk = ChainWalk(data, state.root.nuclide, state.threshold);
  int right = 0, bottom = 0;
  for (const SeriesMember& m : walk.members) {
    const NuclideRecord& rec = data.Nuclide(m.nuclide);
    const int x = 12 * cw * m.depth;
    right = std::max(right, x + 20 + name.horizontalAdvance(FromRecord(rec.Name)));
    right = std::max(right, x + 15 + 5 * cw + small.horizontalAdvance(FromRecord(rec.HalfLife)));
    if (m.showLabel && m.parent >= 0) {
      const int px = 12 * cw * walk.members[std::size_t(m.parent)].depth;
      right = std::max(right, px + 9 * cw + small.horizontalAdvance(m.label));
    }
    bottom = std::max({bottom, 70 * m.row + 10 + name.height(), 70 * m.row + 30 + small.height()});
  }
  SeriesExtent extent;
  extent.state = state;
  extent.state.horzPos = 0;
  extent.state.vertPos = 0;
  extent.client = QSize(right + kMargin, bottom + kMargin);
  return extent;
}

SeriesExtent ChartExtent(const NuclearData& data, const SeriesViewState& state) {
  const SeriesRoot& root = state.root;
  const SeriesWalk walk = ChartWalk(data, root, state.threshold);
  int minA = root.a, maxA = root.a, maxZ = root.z, minZ = root.z;
  for (const SeriesMember& m : walk.members) {
    minA = std::min(minA, m.a);
    maxA = std::max(maxA, m.a);
    minZ = std::min(minZ, m.z);
    maxZ = std::max(maxZ, m.z);
  }
  SeriesExtent extent;
  extent.state = state;
  // The root's column as at horizontal position 0 (further right should a
  // member be heavier than the root); the highest Z one row below the top row.
  extent.state.horzPos = maxA > root.a ? (root.a - maxA) / 2 - 1 : 0;
  extent.state.vertPos = root.z + 3 - maxZ;
  const QPoint lowest = ChartPlace(root, minA, minZ, extent.state.horzPos, extent.state.vertPos);
  const QFontMetrics symbol = MetricsAt96(SeriesFont(14));
  const QFontMetrics small = MetricsAt96(SeriesFont(8));
  // Enough grid cells (50 pixels each, from x = y = 40) to hold the lowest,
  // lightest member with its half-life below it.
  const int needRight = lowest.x() + std::max(25, small.horizontalAdvance(QStringLiteral("00000.00 ms")) / 2);
  const int needBottom = lowest.y() + symbol.height() + small.height();
  const int cols = std::max(1, (needRight - 40 + 49) / 50);
  const int rows = std::max(1, (needBottom - 40 + 49) / 50);
  extent.client = QSize(70 + 50 * cols, 70 + 50 * rows);
  return extent;
}

}  // namespace

SeriesExtent WholeSeriesExtent(const NuclearData& data, const SeriesViewState& state) {
  return state.view == SeriesViewKind::Chain ? ChainExtent(data, state) : ChartExtent(data, state);
}

QImage WholeSeriesPicture(const NuclearData& data, const SeriesViewState& state) {
  const SeriesExtent extent = WholeSeriesExtent(data, state);
  return SeriesPicture(extent.client, data, extent.state);
}

}  // namespace halvora
