#pragma once
// The whole extent of a series drawing: the area and scroll positions at which
// every member of the series is inside the picture, whatever the window shows.
// Copy as Picture and printing use it.
#include <QImage>
#include <QSize>

#include "series/SeriesDraw.h"

namespace halvora {

struct SeriesExtent {
  QSize client;           // the area to draw into
  SeriesViewState state;  // the view at the positions that show every member
};

// The extent of the view of `state` (its root, view and branch threshold).
SeriesExtent WholeSeriesExtent(const NuclearData& data, const SeriesViewState& state);

// The whole drawing of the view of `state` in a white picture at 96 dots per inch.
QImage WholeSeriesPicture(const NuclearData& data, const SeriesViewState& state);

}  // namespace halvora
