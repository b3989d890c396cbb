/*
 * Paints an XY graph with QPainter, either into a widget-sized area or onto a printed page. A
 * PlotFrame holds the origin, the area, margins and offsets (scaled for print), and one
 * pixels-per-unit factor per axis. MakePlotFrame builds the frame, FitFrameToLabels widens the
 * left margin for the Y labels and title and recomputes the scales, and DrawFrame then paints
 * background, axes, title, zero cross, series and legend in that order. ValueToPixel and
 * PixelToValue read the frame's scales, so SetFrameScales must run again after any margin change.
 * On paper, PrintLayout gives the scale that enlarges margins, fonts, pens and marks.
 */
#include "plot/PlotPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace halvora {

namespace {

// ValueToPixel clamps its offset from the plot edge to ±20000 so that values far outside the axis
// range, infinities or NaN still give finite coordinates.
constexpr int kPixelLimit = 20000;
// Long series are drawn as polylines of at most this many points; each later piece starts with the
// previous piece's last point, so the line has no gaps.
constexpr int kPolylinePiece = 15000;

// Index into PlotFrame::scale: X is 0, Y is 1, and any other kind (Y2) is 2.
int KindIndex(PlotAxisKind kind) { return kind == PlotAxisKind::X ? 0 : kind == PlotAxisKind::Y ? 1 : 2; }

int RoundPixel(double v) { return int(std::nearbyint(v)); }

// lround rounds halves away from zero: Scaled(5, 1.5) is 7.5, which gives 8.
int Scaled(int v, double scale) { return int(std::lround(v * scale)); }

// Screen pixel height of a font, as the drawing on screen would use it.
double ScreenPixelSize(const QFont& font, double screenDpi) {
  // A font set in points reports a pixel size of -1, so it falls through to the point conversion;
  // for example, 12 pt at 96 dpi gives 16 px.
  if (font.pixelSize() > 0) return font.pixelSize();
  return font.pointSizeF() * screenDpi / 72.0;
}

// The font as the frame draws it: unchanged on screen, scaled with the print
// scale on paper.
QFont FrameFont(const PlotFrame& frame, const QFont& font) {
  if (!frame.printing) return font;
  QFont scaled = font;
  // A 16 px screen font at print scale 6 becomes 96 px; a result below 1 is raised to 1.
  scaled.setPixelSize(std::max(1, int(std::lround(ScreenPixelSize(font, frame.screenDpi) * frame.printScale))));
  return scaled;
}

// A pen of `width` device pixels; 1 pixel is a cosmetic pen.
QPen MakePen(const QColor& color, int width, Qt::PenStyle style) {
  QPen pen(color);
  pen.setStyle(style);
  pen.setWidth(width <= 1 ? 0 : width);
  return pen;
}

// Codes 1 to 4 pick a dashed or dotted style; any other code, 0 and negatives included, gives a
// solid line.
Qt::PenStyle LineStyleOf(int code) {
  switch (code) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    default:
      return Qt::SolidLine;
  }
}

// Restores the painter however the drawing ends.
class PainterState {
 public:
  // Each object saves once and restores once; copying is deleted so that a copy cannot restore the
  // same save twice.
  explicit PainterState(QPainter& p) : p_(p) { p_.save(); }
  ~PainterState() { p_.restore(); }
  PainterState(const PainterState&) = delete;
  PainterState& operator=(const PainterState&) = delete;

 private:
  QPainter& p_;
};

void TextTopLeft(QPainter& p, int left, int top, const QString& text) {
  // drawText takes the baseline as y, so adding the ascent makes `top` the top edge of the text.
  p.drawText(left, top + p.fontMetrics().ascent(), text);
}

// Text on a filled cell of `background`.
void OpaqueText(QPainter& p, int left, int top, const QString& text, const QColor& background) {
  const QFontMetrics fm = p.fontMetrics();
  // The cell is exactly the text's advance wide and one font height tall, so only the area behind
  // the text is covered.
  p.fillRect(QRect(left, top, fm.horizontalAdvance(text), fm.height()), background);
  TextTopLeft(p, left, top, text);
}

// The value of the other axis at which an axis line stands.
double OffsetValue(const PlotAxis& axis, const PlotAxis& other) {
  switch (axis.OffsetType()) {
    case ao_Minimum:
      return other.Min();
    case ao_Maximum:
      return other.Max();
    case ao_percentage:
      // For example, with the other axis at 0..200 and an offset of 25, the line stands at 50.
      return other.Min() + (other.Max() - other.Min()) * axis.Offset() / 100.0;
    case ao_absolute:
      return axis.Offset();
  }
  // An offset type outside the four cases puts the line at the other axis's minimum.
  return other.Min();
}

// Reduces a log axis's division count to 0, 1, 2, 5, 7 or 9; AxisTicks multiplies it by the number
// of decades to decide whether every log tick gets a label.
int DivisionsUsed(int logCycleDivisions) {
  if (logCycleDivisions <= 0) return 0;
  if (logCycleDivisions == 1) return 1;
  if (logCycleDivisions <= 3) return 2;
  if (logCycleDivisions <= 6) return 5;
  if (logCycleDivisions <= 8) return 7;
  return 9;
}

// Decimals of a log-axis label: enough to show the mantissa of the value.
int LogLabelDecimals(double v, double mantissa) {
  // For v = 0.05, log10 is about -1.3, floor gives -2 and so 2 decimals; for v = 250 it is 0. The
  // 1e-9 keeps exact powers of ten such as 0.001 from falling into the decade below. A fractional
  // mantissa adds one decimal below 10, so 2.5 gets 1.
  const int fromDecade = std::max(0, -int(std::floor(std::log10(v) + 1e-9)));
  const bool fraction = std::fabs(mantissa - std::round(mantissa)) > 1e-9;
  return fromDecade + (fraction && v < 10 ? 1 : 0);
}

// h is half the mark size. Shape 0 is a square, 1 a circle, 2 a diamond and 3 a plus; other shapes
// draw nothing.
void DrawPointShape(QPainter& p, int shape, int px, int py, int h) {
  switch (shape) {
    case 0:
      p.drawRect(QRect(px - h, py - h, 2 * h, 2 * h));
      break;
    case 1:
      p.drawEllipse(QPoint(px, py), h, h);
      break;
    case 2: {
      const QPoint corners[4] = {QPoint(px, py - h), QPoint(px + h, py), QPoint(px, py + h), QPoint(px - h, py)};
      p.drawPolygon(corners, 4);
      break;
    }
    case 3:
      p.drawLine(px - h, py, px + h, py);
      p.drawLine(px, py - h, px, py + h);
      break;
    default:
      break;
  }
}

// Called for X, Y and Y2; both Y axes stand across the X axis, and X stands across the primary Y.
void DrawAxis(QPainter& p, const PlotModel& g, const PlotFrame& f, const PlotAxis& axis, int penWidth) {
  const PlotAppearance& app = g.Appearance();
  const PlotDimensions& d = f.dims;
  const bool isX = axis.Kind() == PlotAxisKind::X;
  const PlotAxis& other = isX ? g.YAxis() : g.XAxis();
  const bool valid = axis.Valid();
  const bool otherValid = other.Valid();

  // Where the axis line stands across the other axis.
  int line = 0;
  // When the other axis is invalid, X sits at the plot's bottom edge and a Y axis at its left
  // edge.
  if (isX)
    line = otherValid ? ValueToPixel(f, other, OffsetValue(axis, other)) : f.Bottom();
  else
    line = otherValid ? ValueToPixel(f, other, OffsetValue(axis, other)) : f.Left();

  // printLineStyle forces a cosmetic pen; otherwise pens of 4 or more are thinned to half plus one
  // (6 becomes 4), and 1 to 3 stay as they are.
  const int axisPen = app.printLineStyle ? 1 : (penWidth >= 4 ? penWidth / 2 + 1 : penWidth);
  PlotAxisTicks ticks;
  // An invalid axis keeps an empty tick list, so it gets no gridlines, ticks or labels.
  if (valid) ticks = AxisTicks(g, axis);

  // first and last are used only for the line of an invalid axis.
  const int first = isX ? f.Left() : f.Top();
  const int last = isX ? f.Right() : f.Bottom();

  // Gridlines across the plot area, on the background colour.
  if (valid && axis.Gridlines() && otherValid) {
    PainterState keep(p);
    p.setPen(MakePen(app.gridColor, axisPen, app.gridStyle));
    // Opaque mode fills the gaps of a dashed or dotted grid style with the background colour
    // instead of leaving them transparent.
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(app.backgroundColor);
    for (const PlotTick& t : ticks.ticks) {
      // The tick at the minimum lies on the plot edge, so it is skipped. Log axes use a relative
      // tolerance of 1e-4 of Min, and linear axes use 1% of a step.
      const bool atMin =
          axis.LogScale() ? t.value <= axis.Min() * (1 + 1e-4) : t.value < axis.Min() + 0.01 * ticks.step;
      if (atMin) continue;
      const int at = ValueToPixel(f, axis, t.value);
      if (isX)
        p.drawLine(at, f.Top(), at, f.Bottom());
      else
        p.drawLine(f.Left(), at, f.Right(), at);
    }
  }
  // Gridlines are drawn even for a hidden axis; the hidden axis skips ticks, labels, line and
  // title.
  if (!axis.ShowAxis()) return;

  const int tl = d.tickLength;
  const int out = axis.Reversed() ? -1 : 1;  // X: downward, Y: leftward, unless reversed
  int widest = 0;
  const QFont labelFont = FrameFont(f, app.labelFont);
  // Measured on the painter's device, so that on paper the X title is placed below labels whose
  // size matches the printed font.
  const int labelHeight = QFontMetrics(labelFont, p.device()).height();

  if (valid) {
    if (app.showTicks) {
      p.setPen(MakePen(app.axesColor, axisPen, Qt::SolidLine));
      for (const PlotTick& t : ticks.ticks) {
        const int at = ValueToPixel(f, axis, t.value);
        if (isX)
          p.drawLine(at, line, at, line + out * tl);
        else
          p.drawLine(line, at, line - out * tl, at);
      }
    }
    if (app.showGraphLabels) {
      p.setFont(labelFont);
      p.setPen(Qt::black);  // the font colour
      p.setBackgroundMode(Qt::TransparentMode);
      const QFontMetrics fm = p.fontMetrics();
      // Only linear axes with a positive step are thinned. Log axes keep the choice that AxisTicks
      // made.
      if (!axis.LogScale() && ticks.step > 0) {
        // Dense ticks keep every label only where the texts have room.
        int extent = fm.height();
        // X labels sit side by side, so the widest text counts; Y labels are stacked, so the font
        // height is enough.
        if (isX)
          for (const PlotTick& t : ticks.ticks) extent = std::max(extent, fm.horizontalAdvance(t.label));
        // The tick spacing in pixels is step times scale; with step 0.5 and 40 px per unit this
        // gives 20 px. An extent of 30 needs 34, so every second tick is labelled.
        const int every = LabelEvery(ticks.step * f.scale[KindIndex(axis.Kind())], extent);
        if (every > 1)
          for (PlotTick& t : ticks.ticks) t.labelled = std::llround(t.value / ticks.step) % every == 0;
      }
      for (size_t i = 0; i < ticks.ticks.size(); ++i) {
        const PlotTick& t = ticks.ticks[i];
        if (!t.labelled) continue;
        const int at = ValueToPixel(f, axis, t.value);
        const int w = fm.horizontalAdvance(t.label);
        // Only labels that are drawn count toward `widest`, which later moves the Y title clear of
        // them.
        widest = std::max(widest, w);
        if (isX) {
          // Normally the labels go below the line; on a reversed axis they go above it, each
          // centred on its tick.
          const int top =
              axis.Reversed() ? line - tl - d.xAxisLabelOffset - fm.height() : line + tl + d.xAxisLabelOffset;
          TextTopLeft(p, at - w / 2, top, t.label);
        } else {
          // Normally the labels are right-aligned against the left side of the line; on a reversed
          // axis they start to the right of it.
          const int left = axis.Reversed() ? line + tl + d.yAxisLabelOffset : line - tl - d.yAxisLabelOffset - w;
          TextTopLeft(p, left, at - fm.height() / 2, t.label);
        }
      }
    }
  }

  // Axis line from Min to Max (across the plot area when the axis is invalid).
  p.setPen(MakePen(app.axesColor, axisPen, Qt::SolidLine));
  // An invalid axis has no Min or Max to map, so its line spans the plot area; for Y it runs from
  // bottom to top.
  const int from = valid ? ValueToPixel(f, axis, axis.Min()) : (isX ? first : last);
  const int to = valid ? ValueToPixel(f, axis, axis.Max()) : (isX ? last : first);
  if (isX)
    p.drawLine(from, line, to, line);
  else
    p.drawLine(line, from, line, to);

  // Title, or the error caption of an invalid axis.
  const QString title = valid ? axis.Title() : app.errorCaption;
  if (title.isEmpty()) return;
  p.setFont(FrameFont(f, app.captionFont));
  p.setPen(Qt::black);
  const QFontMetrics fm = p.fontMetrics();
  const int w = fm.horizontalAdvance(title);
  const int h = fm.height();
  if (isX) {
    const int left = (f.Left() + f.Right()) / 2 - w / 2;
    // The title sits past the tick, the title offset and one label height, so it clears the
    // labels.
    const int top = axis.Reversed() ? line - tl - d.xAxisTitleOffset - labelHeight - h
                                    : line + tl + d.xAxisTitleOffset + labelHeight;
    OpaqueText(p, left, top, title, app.marginColor);
  } else {
    int left = 0;
    if (axis.Reversed()) {
      left = line + tl + d.yAxisTitleOffset + widest;
    } else {
      left = line - tl - d.yAxisTitleOffset - widest - h;
      // The title is kept from going left of the frame's origin, even when it would then overlap
      // the labels.
      if (left < f.origin.x()) left = f.origin.x();
    }
    const int middle = (f.Top() + f.Bottom()) / 2;
    PainterState keep(p);
    // After the -90° turn the text's x runs up the screen and its y runs right. Drawing at (0,0)
    // from middle + w/2 therefore centres the title vertically and fills the columns from left to
    // left + h.
    p.translate(left, middle + w / 2);
    p.rotate(-90);  // reads bottom to top
    OpaqueText(p, 0, 0, title, app.marginColor);
  }
}

// Draws one series against the X axis and the Y or Y2 axis chosen by s.Axis().
void DrawSeries(QPainter& p, PlotModel& g, const PlotFrame& f, const PlotSeries& s, int penWidth) {
  const PlotAppearance& app = g.Appearance();
  const PlotAxis& xa = g.XAxis();
  const PlotAxis& ya = g.Axis(s.Axis());
  if (!s.Active() || s.Empty()) return;
  // On a log axis, a low bound that is not positive (NaN included) has no logarithm; in that case
  // the series is skipped and OnLogError, if set, receives its number.
  if ((xa.LogScale() && !(s.XLow() > 0)) || (ya.LogScale() && !(s.YLow() > 0))) {
    if (g.OnLogError) g.OnLogError(s.Number());
    return;
  }
  const std::vector<PlotPoint>& pts = s.Points();
  if (s.DrawLine()) {
    PainterState keep(p);
    // With plotOffGraph set, the line may run outside the plot area.
    if (!app.plotOffGraph) p.setClipRect(f.PlotRect());
    p.setPen(MakePen(s.LineColor(), app.printLineStyle ? 1 : penWidth, LineStyleOf(s.LineStyle())));
    p.setBrush(Qt::NoBrush);
    std::vector<QPoint> piece;
    piece.reserve(std::min<size_t>(pts.size(), kPolylinePiece));
    for (const PlotPoint& pt : pts) {
      piece.emplace_back(ValueToPixel(f, xa, pt.x), ValueToPixel(f, ya, pt.y));
      // For 40000 points, the pieces hold 15000, 15000 and 10002 points; the second and third each
      // begin with the joint point.
      if (piece.size() == size_t(kPolylinePiece)) {
        p.drawPolyline(piece.data(), int(piece.size()));
        const QPoint joint = piece.back();  // the next piece starts where this one ends
        piece.clear();
        piece.push_back(joint);
      }
    }
    // A piece holding only the joint, or a one-point series, draws no line.
    if (piece.size() > 1) p.drawPolyline(piece.data(), int(piece.size()));
  }
  // Shape 5 draws no marks at all here.
  if (s.DrawPoints() && s.PointShape() != 5) {
    PainterState keep(p);
    // Half the mark size on screen pixels, scaled for print: size 7 at scale 1 gives 3.5, which
    // rounds to 4.
    const int h = int(std::nearbyint(s.PointSize() / 2.0 * f.printScale));
    // Shape 4 draws steps instead of marks: a horizontal bar from each point to the next point's
    // x, and from the last point to the axis maximum, with a pen at least 1 px wide.
    if (s.PointShape() == 4) {
      p.setPen(MakePen(s.PointColor(), std::max(1, h), Qt::SolidLine));
      for (size_t i = 0; i < pts.size(); ++i) {
        const int py = ValueToPixel(f, ya, pts[i].y);
        const int x0 = ValueToPixel(f, xa, pts[i].x);
        const int x1 = ValueToPixel(f, xa, i + 1 < pts.size() ? pts[i + 1].x : xa.Max());
        p.drawLine(x0, py, x1, py);
      }
      return;
    }
    p.setPen(MakePen(s.PointColor(), penWidth, Qt::SolidLine));
    // Unfilled marks are painted inside with g.Color() instead of the mark colour.
    p.setBrush(s.Filled() ? s.PointColor() : g.Color());
    // Marks stay in the plot area, as the line does: a mark whose point is
    // outside it is not drawn, and one on its edge is cut at the edge's
    // mark-size margin, clear of the labels and the title.
    const QRect plot = f.PlotRect();
    // With h = 4 and a 1 px pen, the clip reaches 5 px past each side of the plot area.
    const QRect markArea = plot.adjusted(-h - penWidth, -h - penWidth, h + penWidth, h + penWidth);
    if (!app.plotOffGraph) p.setClipRect(markArea);
    // A mark already drawn at the same pixel would only be drawn over itself.
    const QRect surface(f.origin, f.area);
    // One flag per pixel of the frame, row by row; a negative height gives no flags.
    std::vector<bool> done(size_t(surface.width()) * size_t(std::max(0, surface.height())), false);
    for (const PlotPoint& pt : pts) {
      const int px = ValueToPixel(f, xa, pt.x), py = ValueToPixel(f, ya, pt.y);
      // A mark outside the frame surface, which can happen only with plotOffGraph, is drawn each
      // time, because it has no flag.
      if (!app.plotOffGraph && !plot.contains(px, py)) continue;
      if (surface.contains(px, py)) {
        const size_t at = size_t(py - surface.top()) * size_t(surface.width()) + size_t(px - surface.left());
        if (done[at]) continue;
        done[at] = true;
      }
      DrawPointShape(p, s.PointShape(), px, py, h);
    }
  }
}

// Only series with ShowInLegend get a cell, in the order of SeriesList.
void DrawLegend(QPainter& p, const PlotModel& g, const PlotFrame& f, int penWidth) {
  const PlotLegend& lg = g.Legend();
  std::vector<const PlotSeries*> entries;
  for (const auto& s : g.SeriesList())
    if (s->ShowInLegend()) entries.push_back(s.get());
  if (!lg.visible || entries.empty()) return;
  PainterState keep(p);
  const double sc = f.printScale;
  // The legend's position and size are in screen pixels relative to the frame origin, so they are
  // scaled up with the rest on paper.
  const QRect box(f.origin.x() + Scaled(lg.left, sc), f.origin.y() + Scaled(lg.top, sc), Scaled(lg.width, sc),
                  Scaled(lg.height, sc));
  // Border style 1 gives a black border; any other style draws the border in the fill colour.
  p.setPen(MakePen(lg.borderStyle == 1 ? QColor(Qt::black) : lg.color, 1, Qt::SolidLine));
  p.setBrush(lg.color);
  p.drawRect(box);
  p.setFont(FrameFont(f, lg.font));
  const QFontMetrics fm = p.fontMetrics();
  const int xm = Scaled(lg.xMargin, sc), ym = Scaled(lg.yMargin, sc), symbol = Scaled(lg.symbolSpace, sc);
  const int count = int(entries.size());
  // The inner area is split evenly with integer division: an inner height of 100 and 3 entries
  // gives rows at 0, 33 and 66, each 33 high.
  const int innerW = box.width() - 2 * xm, innerH = box.height() - 2 * ym;
  for (int i = 0; i < count; ++i) {
    const PlotSeries& s = *entries[size_t(i)];
    QRect cell;
    if (lg.layout == lsDown)
      cell = QRect(box.left() + xm, box.top() + ym + i * innerH / count, innerW, innerH / count);
    else
      cell = QRect(box.left() + xm + i * innerW / count, box.top() + ym, innerW / count, innerH);
    const int cy = cell.top() + cell.height() / 2;
    if (s.DrawLine()) {
      p.setPen(MakePen(s.LineColor(), penWidth, LineStyleOf(s.LineStyle())));
      // The line sample spans the symbol space, inset 2 px at each end.
      p.drawLine(cell.left() + 2, cy, cell.left() + symbol - 2, cy);
    }
    // Step shape 4 has no mark in the legend; shape 5 reaches DrawPointShape, which draws nothing
    // for it.
    if (s.DrawPoints() && s.PointShape() != 4) {
      p.setPen(MakePen(s.PointColor(), penWidth, Qt::SolidLine));
      p.setBrush(s.Filled() ? s.PointColor() : g.Color());
      DrawPointShape(p, s.PointShape(), cell.left() + symbol / 2, cy, int(std::nearbyint(s.PointSize() / 2.0 * sc)));
    }
    p.setPen(Qt::black);
    // The name starts 2 px after the symbol space and is centred vertically in its cell.
    TextTopLeft(p, cell.left() + symbol + 2, cy - fm.height() / 2, s.Name());
  }
}

// Part of every drawing after the axes were sized: background, axes, title,
// cross, series, legend.
void DrawFrame(QPainter& p, PlotModel& g, const PlotFrame& f) {
  PainterState keep(p);
  // Shapes are drawn without antialiasing and text with it.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  const PlotAppearance& app = g.Appearance();

  // On paper the background and margin are filled only when printBackgroundColor asks for it.
  if (!f.printing || app.printBackgroundColor) {
    p.fillRect(QRect(f.origin, f.area), app.marginColor);
    p.fillRect(f.PlotRect(), app.backgroundColor);
  }
  // On paper the pen follows the print scale, so 4.6 gives 5 and anything below 1 gives 1; on
  // screen it is 1.
  int penWidth = f.printing ? std::max(1, int(std::lround(f.printScale))) : 1;

  DrawAxis(p, g, f, g.XAxis(), penWidth);
  DrawAxis(p, g, f, g.YAxis(), penWidth);
  DrawAxis(p, g, f, g.YAxis_Second(), penWidth);

  // The graph title goes above the plot area, centred between its left and right edges.
  if (app.showGraphLabels && !app.graphTitle.isEmpty()) {
    p.setFont(FrameFont(f, app.titleFont));
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    const int w = fm.horizontalAdvance(app.graphTitle);
    const int top = f.Top() - f.dims.graphTitleOffset - fm.height();
    OpaqueText(p, (f.Left() + f.Right()) / 2 - w / 2, top, app.graphTitle, app.marginColor);
  }

  // With invalid axes, only the background, the axes (with their error captions) and the title are
  // drawn.
  if (!g.AxesValid()) return;

  const PlotAxis& xa = g.XAxis();
  const PlotAxis& ya = g.YAxis();
  // The zero cross is drawn only on linear axes, and only when 0 lies within both ranges or
  // plotOffGraph allows drawing outside.
  if (app.crossAtZero && !xa.LogScale() && !ya.LogScale()) {
    const bool inside = xa.Min() <= 0 && 0 <= xa.Max() && ya.Min() <= 0 && 0 <= ya.Max();
    if (inside || app.plotOffGraph) {
      const int px = ValueToPixel(f, xa, 0), py = ValueToPixel(f, ya, 0);
      const int len = int(std::lround(app.crossLength * f.printScale));
      p.setPen(MakePen(app.crossColor, penWidth, Qt::SolidLine));
      p.drawLine(px, py + len, px, py - len);
      p.drawLine(px - len, py, px + len, py);
    }
  }

  if (!g.Plotting()) return;
  // Series and legend pens are thinner than axis pens from 3 up: 3 becomes 2, 5 becomes 3.
  if (penWidth >= 3) penWidth = (penWidth + 1) / 2;

  for (const auto& s : g.SeriesList()) DrawSeries(p, g, f, *s, penWidth);
  DrawLegend(p, g, f, penWidth);
  // The callback gets the painter while the state saved at the top of DrawFrame is still in
  // effect; restore happens on return.
  if (g.OnPaintEnd) g.OnPaintEnd(p);
}

}  // namespace

// Returns the smallest of 1, 2, 5, 10, 20, 50, … ticks whose total spacing is at least the label
// extent plus 4 px; zero, NaN or an empty spacing gives 1, and a need too large for 5×10^8 ticks
// gives 10^9.
int LabelEvery(double tickSpacing, int labelExtent) {
  const double needed = labelExtent + 4;
  tickSpacing = std::fabs(tickSpacing);
  if (!(tickSpacing > 0)) return 1;
  for (int every = 1; every < 1000000000; every *= 10)
    for (int k : {1, 2, 5})
      if (k * every * tickSpacing >= needed) return k * every;
  return 1000000000;
}

PlotFrame MakePlotFrame(const PlotModel& g, QSize area, QPoint origin, double printScale) {
  PlotFrame f;
  f.origin = origin;
  f.area = area;
  f.printScale = printScale;
  // A scale of exactly 1 counts as screen drawing; PrintXYGraph sets printing itself afterwards.
  f.printing = printScale != 1.0;
  const PlotDimensions& d = g.Dimensions();
  f.dims = d;
  // Only the margins, tick length and offsets listed here are scaled; other fields of the
  // dimensions are copied as they are.
  if (printScale != 1.0) {
    PlotDimensions& s = f.dims;
    s.leftMargin = Scaled(d.leftMargin, printScale);
    s.rightMargin = Scaled(d.rightMargin, printScale);
    s.topMargin = Scaled(d.topMargin, printScale);
    s.bottomMargin = Scaled(d.bottomMargin, printScale);
    s.tickLength = Scaled(d.tickLength, printScale);
    s.graphTitleOffset = Scaled(d.graphTitleOffset, printScale);
    s.xAxisTitleOffset = Scaled(d.xAxisTitleOffset, printScale);
    s.xAxisLabelOffset = Scaled(d.xAxisLabelOffset, printScale);
    s.yAxisTitleOffset = Scaled(d.yAxisTitleOffset, printScale);
    s.yAxisLabelOffset = Scaled(d.yAxisLabelOffset, printScale);
  }
  SetFrameScales(f, g);
  return f;
}

void SetFrameScales(PlotFrame& f, const PlotModel& g) {
  // The plot area is the frame's area less the margins, so margins must be final before the scales
  // are computed.
  const double width = f.area.width() - f.dims.leftMargin - f.dims.rightMargin;
  const double height = f.area.height() - f.dims.topMargin - f.dims.bottomMargin;
  for (PlotAxisKind kind : {PlotAxisKind::X, PlotAxisKind::Y, PlotAxisKind::Y2}) {
    f.scale[KindIndex(kind)] = 0;
    const PlotAxis& a = g.Axis(kind);
    if (!a.Valid()) continue;
    // Log spans use natural logarithms, matching ValueToPixel. For example, X from 0 to 10 over
    // 500 px gives 50 px per unit; an invalid axis keeps scale 0.
    const double span = a.LogScale() ? std::log(a.Max()) - std::log(a.Min()) : a.Max() - a.Min();
    f.scale[KindIndex(kind)] = (kind == PlotAxisKind::X ? width : height) / span;
  }
}

void FitFrameToLabels(PlotFrame& f, const PlotModel& g) {
  // The margin only ever grows: a margin of 40 with 62 needed becomes 62.
  f.dims.leftMargin = std::max(f.dims.leftMargin, YAxisMarginNeeded(f, g));
  SetFrameScales(f, g);
}

// Builds the frame exactly as DrawXYGraph draws it, so pixel conversions done with it match the
// graph on screen.
PlotFrame DrawnPlotFrame(const PlotModel& g, QSize area) {
  PlotFrame f = MakePlotFrame(g, area);
  FitFrameToLabels(f, g);
  return f;
}

int YAxisMarginNeeded(const PlotFrame& f, const PlotModel& g) {
  // Left of the plot area, from the area outwards: tick, label offset, the
  // widest tick label, title offset and the rotated title's height.
  const PlotAxis& y = g.YAxis();
  const PlotAppearance& app = g.Appearance();
  // A reversed Y axis puts its labels and title to the right of the line, and a hidden one draws
  // none, so neither asks for left margin.
  if (!y.ShowAxis() || y.Reversed()) return 0;
  int widest = 0;
  if (y.Valid() && app.showGraphLabels) {
    // Fonts go through FrameFont, so on paper the labels are measured at their printed size.
    const QFontMetrics labels(FrameFont(f, app.labelFont));
    for (const PlotTick& t : AxisTicks(g, y).ticks)
      if (t.labelled) widest = std::max(widest, labels.horizontalAdvance(t.label));
  }
  const QString title = y.Valid() ? y.Title() : app.errorCaption;
  const int titleHeight = title.isEmpty() ? 0 : QFontMetrics(FrameFont(f, app.captionFont)).height();
  // For example, tick 5, label offset 3, widest label 30, title offset 4 and title height 16 give
  // 60 px, with 2 px to spare.
  return f.dims.tickLength + f.dims.yAxisLabelOffset + widest + f.dims.yAxisTitleOffset + titleHeight + 2;
}

// X grows right from Left at Min; Y is measured down from Top at Max, so larger values sit higher.
// With X from 0 to 10, 50 px per unit and Left at 40, v = 2.5 gives 165.
int ValueToPixel(const PlotFrame& f, const PlotAxis& axis, double v) {
  const double scale = f.scale[KindIndex(axis.Kind())];
  double d = 0;
  if (axis.Kind() == PlotAxisKind::X)
    d = axis.LogScale() ? (std::log(v) - std::log(axis.Min())) * scale : (v - axis.Min()) * scale;
  else
    d = axis.LogScale() ? (std::log(axis.Max()) - std::log(v)) * scale : (axis.Max() - v) * scale;
  // NaN, for example the log of a negative value, goes to the far negative edge; infinities are
  // clamped by the next test.
  if (std::isnan(d)) return -kPixelLimit;
  if (std::fabs(d) > kPixelLimit) return d > 0 ? kPixelLimit : -kPixelLimit;
  return RoundPixel((axis.Kind() == PlotAxisKind::X ? f.Left() : f.Top()) + d);
}

// The inverse of ValueToPixel, without rounding or clamping: pixel 165 in the example above gives
// 125 / 50 + 0 = 2.5. An axis with scale 0 maps every pixel to Min.
double PixelToValue(const PlotFrame& f, const PlotAxis& axis, int pixel) {
  const double scale = f.scale[KindIndex(axis.Kind())];
  if (scale == 0) return axis.Min();
  if (axis.Kind() == PlotAxisKind::X) {
    const double d = (pixel - f.Left()) / scale;
    return axis.LogScale() ? axis.Min() * std::exp(d) : d + axis.Min();
  }
  const double d = (pixel - f.Top()) / scale;
  return axis.LogScale() ? axis.Max() / std::exp(d) : axis.Max() - d;
}

PlotAxisTicks AxisTicks(const PlotModel& g, const PlotAxis& axis) {
  PlotAxisTicks out;
  if (!axis.Valid()) return out;
  const PlotAppearance& app = g.Appearance();
  const double mn = axis.Min(), mx = axis.Max();
  const double range = mx - mn;
  // The tolerance of 0.1% of the range lets a tick that lands on Max with rounding error still be
  // included.
  const double limit = mx + 0.001 * range;
  constexpr size_t kMaxTicks = 100000;

  if (axis.LogScale()) {
    // The last entry of the mantissa list is never used as a tick, because the inner loop stops
    // one short of it.
    const std::vector<double> mantissas = LogMantissas(axis.LogCycleDivisions());
    const double decades = std::log10(mx / mn);
    // From 1 to 10 with 9 divisions, 1 × 9 = 9 is below 10, so every tick is labelled; from 1 to
    // 100 it gives 18, so only the decade ticks are labelled.
    const bool labelAll = axis.LabelAllLogTicks() || decades * DivisionsUsed(axis.LogCycleDivisions()) < 10;
    // The 1e-9 makes exact powers of ten land in their own decade: log10(1000) gives 3, not 2.
    const int k0 = int(std::floor(std::log10(mn) + 1e-9));
    const int k1 = int(std::floor(std::log10(mx) + 1e-9));
    for (int k = k0; k <= k1 && out.ticks.size() < kMaxTicks; ++k) {
      const double decade = std::pow(10.0, k);
      for (size_t i = 0; i + 1 < mantissas.size(); ++i) {
        const double v = mantissas[i] * decade;
        if (v < mn * (1 - 1e-9) || v > limit) continue;
        PlotTick t;
        t.value = v;
        t.labelled = mantissas[i] == 1 || labelAll;
        t.label = ValueLabelText(v, range,
                                 axis.AutoLabelDecimals() ? LogLabelDecimals(v, mantissas[i]) : axis.LabelDecimals());
        out.ticks.push_back(t);
      }
    }
    // The last tick is always labelled, so the top of a log axis has a label.
    if (!out.ticks.empty()) out.ticks.back().labelled = true;
    return out;
  }

  const double step = axis.DrawingStep(app.minSteps, app.maxSteps);
  out.step = step;
  out.decimals = axis.AutoLabelDecimals() ? LabelDecimalsForStep(step) : axis.LabelDecimals();
  // The first tick is the first multiple of the step at or above Min: mn = -3.7 with step 1 gives
  // -3, and mn = 3.7 gives 3, which is below Min and so moves up to 4.
  double first = std::trunc(mn / step) * step;
  if (first < mn - 0.001 * step) first += step;
  // The cap of 100000 ticks bounds the loop when the step is tiny compared with the range.
  for (size_t k = 0; k < kMaxTicks; ++k) {
    const double v = first + double(k) * step;
    if (v > limit) break;
    PlotTick t;
    t.value = v;
    t.label = axis.ShowAsTime() ? DateTimeText(v, axis.DateTimeFormat()) : ValueLabelText(v, range, out.decimals);
    out.ticks.push_back(t);
  }
  return out;
}

void DrawXYGraph(QPainter& painter, QSize size, PlotModel& graph) {
  // Rescale runs before the frame is built, since the frame's scales are taken from the axes' Min
  // and Max at that moment.
  graph.Rescale();
  DrawFrame(painter, graph, DrawnPlotFrame(graph, size));
}

PlotPrintLayout PrintLayout(QSize page, QSize client, const PlotDimensions& d) {
  PlotPrintLayout out;
  // An empty client area returns the default layout.
  if (client.width() <= 0 || client.height() <= 0) return out;
  const double rx = double(page.width()) / client.width();
  const double ry = double(page.height()) / client.height();
  const int pct = d.printScalePct;
  int xo = d.printXOffsetPct, yo = d.printYOffsetPct;
  // The smaller page-to-client ratio limits the fit. For a 4800×3600 page and an 800×400 client,
  // rx = 6 and ry = 9, so at 100% the scale is 6 and the area is 4800×2400.
  if (rx >= ry) {
    out.scale = pct * ry / 100.0;
    // An offset that would push the graph past the page is replaced by centring in what is left:
    // pct 80 with yo 30 gives yo = 10.
    if (pct + yo > 100) yo = (100 - pct) / 2;
    // With rx = 9, ry = 6, pct 100 and xo 80, the sum 180 exceeds 150, so xo becomes (150 − 100) /
    // 2 = 25.
    if (rx / ry * 100 < pct + xo) xo = (int(std::lround(rx / ry * 100)) - pct) / 2;
  } else {
    out.scale = pct * rx / 100.0;
    if (pct + xo > 100) xo = (100 - pct) / 2;
    if (ry / rx * 100 < pct + yo) yo = (int(std::lround(ry / rx * 100)) - pct) / 2;
  }
  // A pct above 100 can make the centred offset negative; it is raised to 0.
  out.xOffsetPct = std::max(0, xo);
  out.yOffsetPct = std::max(0, yo);
  out.origin = QPoint(page.width() * out.xOffsetPct / 100, page.height() * out.yOffsetPct / 100);
  // The print area is the client size times the scale, so the graph keeps the client's shape.
  out.area = QSize(Scaled(client.width(), out.scale), Scaled(client.height(), out.scale));
  return out;
}

void PrintXYGraph(QPainter& painter, QSize page, QSize client, double screenDpi, PlotModel& graph) {
  const PlotPrintLayout layout = PrintLayout(page, client, graph.Dimensions());
  graph.Rescale();
  PlotFrame f = MakePlotFrame(graph, layout.area, layout.origin, layout.scale);
  // Set even when the scale is exactly 1, so fonts are still converted from points with the given
  // screen dpi.
  f.printing = true;
  // Set before FitFrameToLabels, which measures fonts through FrameFont and so needs the dpi.
  f.screenDpi = screenDpi;
  FitFrameToLabels(f, graph);  // again, with the fonts as the paper has them
  DrawFrame(painter, graph, f);
}

}  // namespace halvora
