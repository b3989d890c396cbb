#pragma once
// The chart of the nuclides: mass number A to the right, one column per mass
// number, atomic number Z upwards, one row per element. Every ground state in
// view is a 50-pixel square with its symbol and half-life, coloured by the
// unit of the half-life. Geometry, drawing and the --render chart mode.
#include <QColor>
#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStaticText>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <optional>
#include <string_view>

#include "data/NuclearData.h"
#include "platform/Contrast.h"

namespace halvora {

inline constexpr int kChartCell = 50;            // pixels per column and per row
inline constexpr int kChartMassScrollMax = 275;  // least range of the mass scroll bar
inline constexpr int kChartZScrollMax = 110;     // range of the atomic-number scroll bar
inline constexpr int kChartScrollPage = 5;       // large step of both scroll bars
inline constexpr QSize kChartDefaultSize(575, 470);

// The positions of the two scroll bars. With bot = b the first column is
// A = b + 1; with side = s the bottom row is Z = 111 - s.
struct ChartScroll {
  int bot = 0;
  int side = kChartZScrollMax;
  bool operator==(const ChartScroll&) const = default;
};

// The columns and rows of a client area at given scroll positions.
struct ChartGrid {
  int colCount = 0;  // columns 1..colCount carry mass numbers; column 0 is the label margin
  int rowCount = 0;  // rows 0..rowCount-1 from the top
  ChartScroll scroll;

  int MassOfColumn(int col) const { return col + scroll.bot; }
  int ZOfRow(int row) const { return kChartZScrollMax - scroll.side + rowCount - row; }
  int ColumnOfMass(int a) const { return a - scroll.bot; }
  int RowOfZ(int z) const { return rowCount - z + kChartZScrollMax - scroll.side; }
  bool InView(int col, int row) const { return col >= 1 && col <= colCount && row >= 0 && row < rowCount; }
};

// (width - 70) div 50 and (height - 70) div 50, never below 0.
int ChartColCount(int clientWidth);
int ChartRowCount(int clientHeight);
ChartGrid MakeChartGrid(QSize client, ChartScroll scroll);

// The square of the cell in column col and row row, outline included:
// x = 50 col - 10 .. 50 col + 40, y = 50 row + 40 .. 50 row + 90.
QRect ChartCellRect(int col, int row);

// The mass number the chart files a nuclide under: the text after the first
// "-", blanks removed, read as a decimal integer. None for a metastable name
// (ending in "m" or "m" and one character), a name without "-", and a mass
// text that is not a number.
std::optional<int> ChartMassNumber(std::string_view name);

// The cell colour of a half-life text as stored (untrimmed): light blue by
// default, cyan when it holds "?", then by its last character: "s" yellow,
// "m" lime, "h" light orange, "d" light pink, "y" silver.
QColor HalfLifeColour(std::string_view halfLife);

// Every cell colour HalfLifeColour gives, with what it stands for (the legend).
struct ChartColourKey {
  QColor colour;
  QString meaning;
};
QList<ChartColourKey> ChartColourKeys();

// The WCAG 2 contrast ratio of two colours (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);
// The text colour to use on a ground: `text` itself when it reaches a
// contrast of 4.5 (WCAG AA) there, else `text` darkened step by step (black
// at the end) until it does.
QColor ReadableTextColour(const QColor& text, const QColor& ground);

// The nuclide whose cell holds the point of a client area of the given size
// at the scroll positions (the one drawn last where several share a cell);
// none outside every cell.
std::optional<int> ChartNuclideAt(const NuclearData& data, QSize client, ChartScroll scroll, QPoint point);
// The tooltip of a nuclide's cell: its name, half-life and decay modes with
// their fractions.
QString ChartToolTip(const NuclearData& data, int nuclide);
// The scroll positions that put the cell of mass a and atomic number z in the
// middle of a client area of the given size, as near as the ranges allow.
ChartScroll ScrollToShow(QSize client, int a, int z, int massMax);

// The upper end of the mass scroll bar: 275, or more when the data hold a
// nuclide heavier than 276, so that the heaviest one can be scrolled into view.
int ChartMassScrollMax(const NuclearData& data);

// The scroll positions while dragging from `from` (where the positions were
// `start`) to `to`: one step per whole 50 pixels moved, the chart following
// the mouse, clamped to 0..massMax and 0..110.
ChartScroll DragScroll(ChartScroll start, QPoint from, QPoint to, int massMax);

// The cell texts of the chart, laid out once and kept: a window keeps one
// between paints, so that scrolling draws texts it has drawn before without
// measuring and shaping them again. The drawing is the same with or without.
class ChartTextCache {
 public:
  struct Text {
    QStaticText layout;
    int width = 0;   // advance width
    int height = 0;  // line height
  };
  // The text laid out in the painter's current font, filed under face.
  const Text& Get(QPainter& canvas, int face, const QString& text);

 private:
  std::array<QHash<QString, Text>, 2> faces_;
  int dpi_ = 0;
};

// Draws the whole chart for a client area of the given size: white ground,
// the two titles, column and row labels with ticks, the grid, and a cell for
// every ground-state nuclide in view (later records over earlier ones).
void DrawNuclideChart(QPainter& canvas, QSize size, const NuclearData& data, ChartScroll scroll,
                      ChartTextCache* cache = nullptr);

// A new picture of the given size with the chart drawn into it.
QImage NuclideChartPicture(const NuclearData& data, QSize size, ChartScroll scroll);

// Writes a chart picture as PNG with fast compression (WriteFastPng): the
// files are for viewing, not archiving, and at 4K the general encoder takes
// several times longer than the drawing. False when it cannot be written.
bool WriteChartPng(const QImage& picture, QIODevice* device);

// halvora --render chart FILE.png [WIDTHxHEIGHT] [--scroll B,S]: saves the
// chart of a client area of that size at those scroll positions. Returns 0
// when saved, 1 when it cannot be drawn or written.
int RenderChart(const NuclearData& data, const QString& file, QSize size, ChartScroll scroll, QTextStream& err);

}  // namespace halvora
