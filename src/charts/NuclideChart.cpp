/*
 * Draws the chart of nuclides: mass number runs across, atomic number down, and each nuclide is a
 * cell coloured by the last character of its half-life text. Each cell shows the nuclide's symbol
 * and half-life. The geometry helpers (cell counts, cell rectangles, hit testing, scroll limits)
 * repeat DrawNuclideChart's pixel offsets, so a change to one must be made in all. ChartTextCache
 * keeps laid-out texts per face between drawings and empties itself when the resolution changes.
 * NuclideChartPicture draws into an image, and RenderChart encodes it as PNG for the command line.
 */
#include "charts/NuclideChart.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/NuclideQueries.h"
#include "platform/Canvas.h"
#include "platform/Contrast.h"
#include "platform/FastPng.h"
#include "platform/Palette.h"
#include "platform/RecordText.h"
#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"

namespace halvora {

namespace {

using palette::kGreen;
using palette::kMaroon;
using palette::kNavy;
using palette::kSilver;

// Record text for the screen; plain ASCII (nearly every name and half-life)
// needs no code-page converter.
QString ScreenText(const std::string& bytes) {
  // Any byte of 0x80 or above goes through FromRecord. Pure ASCII reads the same as Latin-1, so
  // the direct conversion gives the same text.
  for (char c : bytes)
    if (static_cast<unsigned char>(c) >= 0x80) return FromRecord(bytes);
  return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

QFont ChartFont(int points, bool bold = false) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

// The count is (size - 70) / kChartCell whole cells; a client smaller than 70 pixels gives 0, not
// a negative count.
int ChartColCount(int clientWidth) { return std::max(0, (clientWidth - 70) / kChartCell); }
int ChartRowCount(int clientHeight) { return std::max(0, (clientHeight - 70) / kChartCell); }

ChartGrid MakeChartGrid(QSize client, ChartScroll scroll) {
  return ChartGrid{ChartColCount(client.width()), ChartRowCount(client.height()), scroll};
}

// The rectangle starts at the same corner DrawNuclideChart uses (cx - 25, cy - 10). It is one
// pixel larger each way so it covers the cell's right and bottom outline.
QRect ChartCellRect(int col, int row) {
  return QRect(kChartCell * col - 10, kChartCell * row + 40, kChartCell + 1, kChartCell + 1);
}

std::optional<int> ChartMassNumber(std::string_view name) {
  const auto dash = name.find('-');
  // Names without a dash, and metastable names, get no mass number and so no place on the chart.
  if (dash == std::string_view::npos || IsMetastableName(name)) return std::nullopt;
  std::string t;
  // Spaces after the dash are dropped: "U- 235" and "U-235" both give 235.
  for (char c : name.substr(dash + 1))
    if (c != ' ') t += c;
  const char* begin = t.data();
  const char* end = t.data() + t.size();
  // from_chars takes no leading '+', so it is skipped here. An empty rest or a lone "+" gives
  // nothing.
  if (begin != end && *begin == '+') ++begin;
  if (begin == end) return std::nullopt;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // Any character left after the digits fails the whole name.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The colour is chosen by the text's last character: s, m, h, d or y. A '?' anywhere sets its own
// colour unless a unit letter at the end overrides it. Any other text, such as "stable", keeps the
// first colour.
QColor HalfLifeColour(std::string_view halfLife) {
  QColor colour(136, 139, 255);
  if (halfLife.find('?') != std::string_view::npos) colour = QColor(0, 255, 255);
  if (!halfLife.empty()) {
    switch (halfLife.back()) {
      case 's':
        colour = QColor(255, 255, 0);
        break;
      case 'm':
        colour = QColor(0, 255, 0);
        break;
      case 'h':
        colour = QColor(255, 193, 132);
        break;
      case 'd':
        colour = QColor(255, 183, 255);
        break;
      case 'y':
        colour = QColor(192, 192, 192);
        break;
      default:
        break;
    }
  }
  return colour;
}

// The key is built through HalfLifeColour with sample texts, so its colours always match the
// cells.
QList<ChartColourKey> ChartColourKeys() {
  return {{HalfLifeColour("1 s"), QStringLiteral("seconds")},  {HalfLifeColour("1 m"), QStringLiteral("minutes")},
          {HalfLifeColour("1 h"), QStringLiteral("hours")},    {HalfLifeColour("1 d"), QStringLiteral("days")},
          {HalfLifeColour("1 y"), QStringLiteral("years")},    {HalfLifeColour("?"), QStringLiteral("unknown")},
          {HalfLifeColour("stable"), QStringLiteral("stable")}};
}

// Cells are tested in table order and the last hit wins, as in the drawing, where a later cell is
// painted over an earlier one.
std::optional<int> ChartNuclideAt(const NuclearData& data, QSize client, ChartScroll scroll, QPoint point) {
  const ChartGrid grid = MakeChartGrid(client, scroll);
  std::optional<int> found;
  const std::vector<NuclideRecord>& nuclides = data.Nuclides();
  for (std::size_t i = 0; i < nuclides.size(); ++i) {
    const auto mass = ChartMassNumber(nuclides[i].Name);
    if (!mass) continue;
    const int col = grid.ColumnOfMass(*mass);
    const int row = grid.RowOfZ(nuclides[i].AtomicNumber);
    if (!grid.InView(col, row)) continue;
    // This uses the same cell centre as DrawNuclideChart.
    const int cx = kChartCell * col + 15, cy = kChartCell * row + 50;
    if (QRect(cx - 25, cy - 10, kChartCell, kChartCell).contains(point)) found = int(i);
  }
  return found;
}

QString ChartToolTip(const NuclearData& data, int nuclide) {
  const NuclideRecord& n = data.Nuclide(nuclide);
  QString tip = ScreenText(n.Name).trimmed() + QStringLiteral("\nHalf-life: ") + ScreenText(n.HalfLife).trimmed();
  const IndexRange range = n.Branches;
  if (range.IsEmpty()) return tip;
  QStringList modes;
  for (int i = range.First; i < range.End; ++i) {
    const BranchRecord& b = data.Branch(i);
    QString fraction = ScreenText(b.Fraction).trimmed();
    if (!fraction.isEmpty() && !fraction.endsWith(QLatin1Char('%'))) fraction += QLatin1Char('%');
    modes << (ScreenText(b.DecayMode).trimmed() + QLatin1Char(' ') + fraction).trimmed();
  }
  return tip + QStringLiteral("\nDecay: ") + modes.join(QStringLiteral(", "));
}

ChartScroll ScrollToShow(QSize client, int a, int z, int massMax) {
  const ChartGrid grid = MakeChartGrid(client, {});
  ChartScroll scroll;
  // The mass scroll is set so that mass a lands about the middle column, clamped to 0..massMax.
  scroll.bot = std::clamp(a - std::max(1, (grid.colCount + 1) / 2), 0, std::max(0, massMax));
  const int middleRow = grid.rowCount / 2;
  // The Z scroll counts down from kChartZScrollMax, placing z near the middle row, clamped to
  // 0..kChartZScrollMax.
  scroll.side = std::clamp(kChartZScrollMax + grid.rowCount - middleRow - z, 0, kChartZScrollMax);
  return scroll;
}

int ChartMassScrollMax(const NuclearData& data) {
  // The limit is at least kChartMassScrollMax. A heavier nuclide in the table raises it to its
  // mass number minus 1 so that it can be scrolled into view.
  int top = kChartMassScrollMax;
  for (const NuclideRecord& nuclide : data.Nuclides())
    if (const auto a = ChartMassNumber(nuclide.Name)) top = std::max(top, *a - 1);
  return top;
}

ChartScroll DragScroll(ChartScroll start, QPoint from, QPoint to, int massMax) {
  ChartScroll scroll;
  // The drag moves by whole cells: the pixel distance divided by kChartCell truncates toward zero,
  // so a drag shorter than one cell does not scroll.
  scroll.bot = std::clamp(start.bot + (from.x() - to.x()) / kChartCell, 0, std::max(0, massMax));
  scroll.side = std::clamp(start.side + (from.y() - to.y()) / kChartCell, 0, kChartZScrollMax);
  return scroll;
}

const ChartTextCache::Text& ChartTextCache::Get(QPainter& canvas, int face, const QString& text) {
  // Texts are laid out for one resolution. A painter on a device with another logical DPI, or on
  // none, empties every face's cache.
  const int dpi = canvas.device() ? canvas.device()->logicalDpiY() : 0;
  if (dpi != dpi_) {
    for (auto& known : faces_) known.clear();
    dpi_ = dpi;
  }
  // Each face keeps its own map, so the same text drawn in two fonts is cached once per face.
  auto& known = faces_[std::size_t(face)];
  auto found = known.find(text);
  if (found == known.end()) {
    Text laidOut;
    laidOut.layout.setText(text);
    laidOut.layout.setTextFormat(Qt::PlainText);
    laidOut.layout.setPerformanceHint(QStaticText::AggressiveCaching);
    // The layout takes the painter's current transform and font. Callers must set the face's font
    // before Get, and cached entries assume that font for that face.
    laidOut.layout.prepare(canvas.transform(), canvas.font());
    const QFontMetrics metrics = canvas.fontMetrics();
    laidOut.width = metrics.horizontalAdvance(text);
    laidOut.height = metrics.height();
    found = known.insert(text, laidOut);
  }
  return *found;
}

namespace {

enum CellFace { kSymbolFace = 0, kLifeFace = 1 };

// A grid line of the one-pixel grid pen from `from` towards `to`, the end
// point left out, as LineTo draws it; filled as a one-pixel-wide rectangle,
// which sets the same pixels without stroking the line pixel by pixel.
void GridLine(QPainter& canvas, QPoint from, QPoint to, const QColor& colour) {
  // Straight lines are filled from `from` to one pixel short of `to`. For example, (40,40) to
  // (40,45) fills y 40 to 44, and the reverse fills 41 to 45.
  if (from == to) return;
  if (from.x() == to.x()) {
    const int top = std::min(from.y(), to.y() + (to.y() > from.y() ? -1 : 1));
    const int bottom = std::max(from.y(), to.y() + (to.y() > from.y() ? -1 : 1));
    canvas.fillRect(QRect(from.x(), top, 1, bottom - top + 1), colour);
  } else if (from.y() == to.y()) {
    const int left = std::min(from.x(), to.x() + (to.x() > from.x() ? -1 : 1));
    const int right = std::max(from.x(), to.x() + (to.x() > from.x() ? -1 : 1));
    canvas.fillRect(QRect(left, from.y(), right - left + 1, 1), colour);
  } else {
    // Diagonal lines fall back to the pen and LineTo.
    canvas.setPen(QPen(colour, 1));
    LineTo(canvas, from, to);
  }
}

// Cell text centred on cx with its top at y, on an opaque ground.
void CellText(QPainter& canvas, ChartTextCache& cache, CellFace face, int cx, int y, const QString& text,
              const QColor& ground) {
  const ChartTextCache::Text& laidOut = cache.Get(canvas, face, text);
  // A text wider than its cell is narrowed to the cell: none runs into the next.
  constexpr int kRoom = kChartCell - 4;
  // Only x is scaled, so the text keeps its height, and the ground covers just the narrowed width.
  if (laidOut.width > kRoom) {
    const int x = cx - kRoom / 2;
    canvas.fillRect(QRect(x, y, kRoom, laidOut.height), ground);
    // The transform is saved and restored so that later cells draw unscaled.
    canvas.save();
    canvas.translate(x, y);
    canvas.scale(double(kRoom) / laidOut.width, 1.0);
    canvas.drawStaticText(QPoint(0, 0), laidOut.layout);
    canvas.restore();
    return;
  }
  const int x = cx - laidOut.width / 2;
  canvas.fillRect(QRect(x, y, laidOut.width, laidOut.height), ground);
  canvas.drawStaticText(QPoint(x, y), laidOut.layout);
}

}  // namespace

void DrawNuclideChart(QPainter& canvas, QSize size, const NuclearData& data, ChartScroll scroll,
                      ChartTextCache* cache) {
  // Without a cache from the caller, this one lives only for the current drawing.
  ChartTextCache oneDrawing;
  ChartTextCache& texts = cache ? *cache : oneDrawing;
  const ChartGrid grid = MakeChartGrid(size, scroll);
  canvas.save();
  // With antialiasing off, the one-pixel grid lines and outlines land on whole pixels.
  canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.fillRect(QRect(QPoint(0, 0), size), Qt::white);

  // The half-life line sits one and a half line heights of the small face
  // below the top of the symbol.
  const QFont lifeFont = ChartFont(8);
  const QFont symbolFont = ChartFont(14);
  canvas.setFont(lifeFont);
  const int lineHeight = canvas.fontMetrics().height();
  // A line height of 13 gives 19.5, which nearbyint rounds to 20 under the default rounding mode.
  const int lifeOffset = int(std::nearbyint(1.5 * lineHeight));

  canvas.setBrush(Qt::white);
  canvas.setFont(ChartFont(10, true));
  canvas.setPen(kMaroon);
  TextOut(canvas, 135, 5, QStringLiteral("ATOMIC MASS - A"), Qt::white);
  AngleTextOut(canvas, 900, QStringLiteral("ATOMIC NUMBER - Z"), 1, 250, Qt::white);
  canvas.setFont(ChartFont(10));

  // The vertical lines end one past the last horizontal line, and the horizontal lines end at the
  // last vertical one. Because GridLine leaves out the end point, each pair meets without a gap.
  const int gridBottom = kChartCell * grid.rowCount + 41;
  const int gridRight = kChartCell * grid.colCount + 40;
  // Mass labels start at column 1 and are centred on kChartCell * i + 15, the same x the cells use
  // for their centres.
  for (int i = 0; i <= grid.colCount; ++i) {
    const int x = kChartCell * i;
    if (i >= 1) {
      const QString label = QString::number(grid.MassOfColumn(i));
      canvas.setPen(kNavy);
      TextOut(canvas, x + 15 - TextWidth(canvas, label) / 2, 25, label, Qt::white);
      GridLine(canvas, QPoint(x + 15, 40), QPoint(x + 15, 45), kSilver);
    }
    GridLine(canvas, QPoint(x + 40, 40), QPoint(x + 40, gridBottom), kSilver);
  }
  for (int i = 0; i <= grid.rowCount; ++i) {
    const int y = kChartCell * i;
    if (i < grid.rowCount) {
      const QString label = QString::number(grid.ZOfRow(i));
      canvas.setPen(kNavy);
      TextOut(canvas, 35 - TextWidth(canvas, label), y + 60, label, Qt::white);
      GridLine(canvas, QPoint(40, y + 65), QPoint(45, y + 65), kSilver);
    }
    GridLine(canvas, QPoint(40, y + 40), QPoint(gridRight, y + 40), kSilver);
  }

  // With no whole column or row there is nothing to place, so only the frame and labels are drawn.
  if (grid.colCount > 0 && grid.rowCount > 0) {
    const QPen outline(Qt::black, 1);
    for (const NuclideRecord& nuclide : data.Nuclides()) {
      const auto mass = ChartMassNumber(nuclide.Name);
      if (!mass) continue;
      const int col = grid.ColumnOfMass(*mass);
      const int row = grid.RowOfZ(nuclide.AtomicNumber);
      if (!grid.InView(col, row)) continue;
      const int cx = kChartCell * col + 15;
      const int cy = kChartCell * row + 50;
      const QColor colour = HalfLifeColour(nuclide.HalfLife);
      // The pen and brush are set again for each cell because the text drawing below changes the
      // pen.
      canvas.setPen(outline);
      canvas.setBrush(colour);
      canvas.drawRect(cx - 25, cy - 10, kChartCell, kChartCell);

      canvas.setFont(symbolFont);
      // The text colour is derived from navy for symbols and green for half-lives together with
      // the cell colour.
      canvas.setPen(ReadableTextColour(kNavy, colour));
      // The font is set before CellText because the cache lays each text out in the painter's
      // current font.
      CellText(canvas, texts, kSymbolFace, cx, cy, ScreenText(SymbolOf(nuclide.Name)), colour);
      canvas.setFont(lifeFont);
      canvas.setPen(ReadableTextColour(kGreen, colour));
      CellText(canvas, texts, kLifeFace, cx, cy + lifeOffset, ScreenText(nuclide.HalfLife), colour);
    }
  }
  canvas.restore();
}

QImage NuclideChartPicture(const NuclearData& data, QSize size, ChartScroll scroll) {
  // Not filled white first: the drawing fills the whole picture itself.
  QImage picture(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  SetScreenResolution(picture);
  if (size.isEmpty()) picture.fill(Qt::white);
  QPainter canvas(&picture);
  DrawNuclideChart(canvas, size, data, scroll);
  return picture;
}

bool WriteChartPng(const QImage& picture, QIODevice* device) { return WriteFastPng(picture, device); }

int RenderChart(const NuclearData& data, const QString& file, QSize size, ChartScroll scroll, QTextStream& err) {
  // Drawing text needs a QGuiApplication. A plain core application is refused with a message and
  // exit code 1.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    err << "halvora: drawing the chart needs the graphical application\n";
    err.flush();
    return 1;
  }
  // The target is checked before drawing, so an unwritable path fails before any work is done.
  if (const QString problem = SaveTargetProblem(file); !problem.isEmpty()) {
    err << "halvora: cannot write the picture: " << problem << "\n";
    err.flush();
    return 1;
  }
  const QImage picture = NuclideChartPicture(data, size, scroll);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Encoded first, then written whole: a failed write leaves no half picture.
  const QString reason =
      WriteChartPng(picture, &buffer) ? WriteWholeFile(file, png) : QStringLiteral("the picture cannot be encoded");
  // An encoding failure and a write failure both end here with the reason and code 1.
  if (!reason.isEmpty()) {
    err << "halvora: cannot write the picture to " << file << ": " << reason << "\n";
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace halvora
