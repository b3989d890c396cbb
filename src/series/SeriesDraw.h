#pragma once
// Drawing the decay series: the chain view (DrawLinear) and the tri-linear
// chart (DrawTable), with the geometry they share with the window (scroll
// ranges, member places, the drag step). The same functions paint the window
// buffer, the clipboard picture, the printed page and test images.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "platform/Palette.h"
#include "series/SeriesLabels.h"
#include "series/SeriesWalk.h"

namespace halvora {

enum class SeriesViewKind { Chain, Chart };

// What a drawing of a series needs besides the tables.
struct SeriesViewState {
  SeriesRoot root;
  SeriesViewKind view = SeriesViewKind::Chain;
  int threshold = kFilterOnThreshold;
  int horzPos = 0;  // position of the horizontal scroll bar (b)
  int vertPos = 0;  // position of the vertical scroll bar (s)
};

// What a drawing measured and met.
struct SeriesDrawResult {
  int charWidth = 0;   // chain view: width of "H" in 12-point Times New Roman
  QString problem;     // the walk's problem, empty when the series is complete
  QList<QRect> texts;  // chart view: the cells of the symbols and of the texts placed beside them
  // Members drawn: those whose drawing meets the view (in the chart view, of
  // identical drawings at one place the last).
  int membersDrawn = 0;
};

// The colours of the two views.
namespace series_colours {
using palette::kBlue;
using palette::kFuchsia;
using palette::kGreen;
using palette::kMaroon;
using palette::kNavy;
using palette::kOlive;
using palette::kRed;
using palette::kSilver;
}  // namespace series_colours

QColor ColourOf(BranchColour colour);

// Times New Roman at a point size.
QFont SeriesFont(int points, bool bold = false);

// Draws text with the top-left corner of its cell at (x, y), on an opaque
// background of the painter's background colour (white in both views).
void TextOutOpaque(QPainter& painter, int x, int y, const QString& text);

// The chart grid for a client area: (width - 70) div 50 columns and
// (height - 70) div 50 rows.
struct SeriesChartGrid {
  int colCount = 0;
  int rowCount = 0;
};
SeriesChartGrid SeriesChartGridFor(QSize client);

// Where a chart member of mass number a and atomic number z is drawn: X is the
// horizontal centre, Y the top of its symbol.
QPoint ChartPlace(const SeriesRoot& root, int a, int z, int horzPos, int vertPos);
// A chart member is drawn only when X > 40 and Y > 0.
bool ChartMemberShown(QPoint place);

// Scroll ranges (both from 0) and the positions a view starts at.
struct SeriesScroll {
  int horzMax = 250;
  int vertMax = 250;
};
SeriesScroll SeriesScrollRanges(SeriesViewKind view, QSize client, const SeriesRoot& root);
// Chain: 0. Chart: 3, or the range maximum when that is smaller.
int InitialVertPos(SeriesViewKind view, const SeriesScroll& ranges);

// The scroll position during a drag: start + (startCoord - coord) div unit,
// divided towards zero (unit: CharWidth in the chain view, 50 in the chart).
int DragPosition(int startPos, int startCoord, int coord, int unit);
constexpr int kChartDragUnit = 50;

// The chart view's symbols, each reserved at its place, so that no half-life
// or branch label is drawn over one.
TextPlacer ReserveChartSymbols(QPainter& painter, const NuclearData& data, const SeriesWalk& walk,
                               const SeriesRoot& root, int horzPos, int vertPos);

// The chain view at scroll positions (b, s) for a client area of the given
// size; returns CharWidth. Members wholly outside the area are not drawn.
SeriesDrawResult DrawLinear(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state);
// The chart view for a client area of the given size. Members wholly outside
// the area are not drawn, and identical drawings at one place only once.
SeriesDrawResult DrawTable(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state);
// Fills the area white and draws the current view.
SeriesDrawResult DrawSeriesView(QPainter& painter, QSize client, const NuclearData& data, const SeriesViewState& state);

// A white image of the client size at 96 dots per inch with the view drawn
// in it, as the window shows it below its button bar.
QImage SeriesPicture(QSize client, const NuclearData& data, const SeriesViewState& state,
                     SeriesDrawResult* result = nullptr);

// Prepares an image for drawing at the screen resolution the sizes are given
// for (96 dots per inch, so 12 points are 16 pixels).
void SetSeriesResolution(QImage& image);

}  // namespace halvora
