/*
 * Formats an InventoryState in three forms: tab-separated text, a CSV DataTable, and per-cell text
 * for the window's table and its copy and export. It also builds the activity-over-time graph into
 * a PlotModel. InventoryGraphImage draws that model to a QImage, and RenderInventoryGraph writes
 * the image to a PNG and returns an exit code of 0 or 1. Rows with no atoms are left out of the
 * text and CSV forms, while NaN values show as "?".
 */
#include "chain/InventoryDump.h"

#include <QDir>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "plot/PlotPainter.h"

namespace halvora {

namespace {

// Uses %g with the given number of significant digits (12 by default); NaN is shown as "?".
QString Number(double v, int digits = 12) {
  if (std::isnan(v)) return QStringLiteral("?");
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, v);
  return QString::fromLatin1(text);
}

// Distinct line colours, dark enough on white.
const QColor kPalette[] = {QColor(0, 0, 200),   QColor(200, 0, 0),    QColor(0, 140, 0),   QColor(160, 0, 160),
                           QColor(0, 140, 160), QColor(200, 110, 0),  QColor(100, 60, 20), QColor(90, 90, 90),
                           QColor(230, 0, 120), QColor(60, 120, 255), QColor(120, 160, 0), QColor(0, 0, 0)};

}  // namespace

// Whether the rows carry activity uncertainties (the calculation was asked for them).
bool HasUncertainties(const InventoryState& state) {
  // At() fills activityUncertainty only when uncertainties were asked for; otherwise every row
  // keeps NaN.
  return std::any_of(state.rows.begin(), state.rows.end(),
                     [](const InventoryRow& r) { return !std::isnan(r.activityUncertainty); });
}

QString InventoryTable(const InventoryState& state) {
  const bool uncertain = HasUncertainties(state);
  QString text = uncertain ? QStringLiteral(
                                 "Nuclide\tHalf-life\tAtoms\tActivity (Bq)\tActivity uncertainty (Bq)\tMass "
                                 "(g)\tDecays\n")
                           : QStringLiteral("Nuclide\tHalf-life\tAtoms\tActivity (Bq)\tMass (g)\tDecays\n");
  for (const InventoryRow& r : state.rows) {
    // Zero or negative atoms drop the row, but NaN keeps it, because NaN fails both the "> 0" test
    // and the "not NaN" test.
    if (!(r.atoms > 0) && !std::isnan(r.atoms)) continue;  // a fault would show as "nan", not vanish
    text += r.name + QLatin1Char('\t') + r.halfLife + QLatin1Char('\t') + Number(r.atoms) + QLatin1Char('\t') +
            Number(r.activity) + QLatin1Char('\t') +
            (uncertain ? Number(r.activityUncertainty, 2) + QLatin1Char('\t') : QString()) + Number(r.mass) +
            QLatin1Char('\t') + Number(r.decays) + QLatin1Char('\n');
  }
  if (state.leftNetwork > 0)
    text += QStringLiteral("Left the network\t\t") + Number(state.leftNetwork) + QLatin1Char('\n');
  return text;
}

DataTable InventoryDataTable(const InventoryState& state) {
  DataTable table;
  table.header = {QStringLiteral("Nuclide"),       QStringLiteral("Half-life"), QStringLiteral("Atoms"),
                  QStringLiteral("Activity (Bq)"), QStringLiteral("Mass (g)"),  QStringLiteral("Decays")};
  const bool uncertain = HasUncertainties(state);
  // Inserting at index 4 puts the uncertainty column directly after "Activity (Bq)"; each data row
  // gets the same insert so it lines up with the header.
  if (uncertain) table.header.insert(4, QStringLiteral("Activity uncertainty (Bq)"));
  for (const InventoryRow& r : state.rows) {
    if (!(r.atoms > 0) && !std::isnan(r.atoms)) continue;
    QStringList row = {
        r.name, r.halfLife, CsvNumber(r.atoms), CsvNumber(r.activity), CsvNumber(r.mass), CsvNumber(r.decays)};
    if (uncertain) row.insert(4, CsvNumber(r.activityUncertainty));
    table.rows.append(row);
  }
  if (state.leftNetwork > 0) {
    QStringList row = {
        QStringLiteral("Left the network"), QString(), CsvNumber(state.leftNetwork), QString(), QString(), QString()};
    if (uncertain) row.insert(4, QString());
    table.rows.append(row);
  }
  return table;
}

QStringList InventoryColumnTitles() {
  // These eight titles match cases 0 to 7 of Cell, and InventoryText uses their count to decide
  // how many cells to take from each row.
  return {QStringLiteral("Nuclide"),       QStringLiteral("Half-life"),     QStringLiteral("Atoms"),
          QStringLiteral("Activity (Bq)"), QStringLiteral("Activity (Ci)"), QStringLiteral("Mass (g)"),
          QStringLiteral("Share (%)"),     QStringLiteral("Decays")};
}

namespace {
QString Cell(const InventoryRow& r, int column, int digits) {
  switch (column) {
    case 0:
      return r.unknownHalfLife ? r.name + QStringLiteral(" (held stable)") : r.name;
    case 1:
      return r.halfLife;
    case 2:
      return Number(r.atoms, digits);
    case 3:
      return Number(r.activity, digits);
    case 4:
      // Converts Bq to Ci; for example, 3.7e10 Bq shows as 1.
      return Number(r.activity / kBqPerCurie, digits);
    case 5:
      return Number(r.mass, digits);
    case 6:
      // The share is shown as a percentage with three decimals; 0.25 becomes "25.000".
      return std::isnan(r.share) ? QStringLiteral("?") : QString::number(100 * r.share, 'f', 3);
    case 7:
      return Number(r.decays, digits);
    default:
      return {};
  }
}
}  // namespace

QString InventoryCell(const InventoryRow& row, int column) {
  // The activity with its uncertainty from the half-lives beside it.
  if (column == 3 && row.activityUncertainty > 0)
    return Cell(row, column, 6) + QStringLiteral(" \u00B1 ") + Number(row.activityUncertainty, 2);
  // The table shows 6 significant digits, while the copied and exported text uses 12.
  return Cell(row, column, 6);
}

QString InventoryText(const InventoryState& state, const std::vector<int>& rowOrder, bool csv) {
  const QChar separator = csv ? QLatin1Char(',') : QLatin1Char('\t');
  auto line = [&](const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields) out << (csv ? CsvField(f) : f);
    return out.join(separator) + QLatin1Char('\n');
  };
  QString text = line(InventoryColumnTitles());
  // rowOrder holds indices into state.rows, such as the table's sorted order. Indices out of range
  // are skipped, and a duplicate index writes that row twice.
  for (int k : rowOrder) {
    if (k < 0 || k >= int(state.rows.size())) continue;
    QStringList fields;
    // Cell carries no uncertainty column, so copied and exported text has the same eight columns
    // with or without uncertainties.
    for (int c = 0; c < InventoryColumnTitles().size(); ++c) fields << Cell(state.rows[std::size_t(k)], c, 12);
    text += line(fields);
  }
  if (state.leftNetwork > 0) text += line({QStringLiteral("Left the network"), QString(), Number(state.leftNetwork)});
  return text;
}

GraphTimeUnit GraphTimeUnitFor(double seconds) {
  const GraphTimeUnit units[] = {{QStringLiteral("years"), kChainSecondsPerYear},
                                 {QStringLiteral("days"), 86400},
                                 {QStringLiteral("hours"), 3600},
                                 {QStringLiteral("minutes"), 60},
                                 {QStringLiteral("seconds"), 1},
                                 {QStringLiteral("ms"), 1e-3},
                                 {QStringLiteral("us"), 1e-6},
                                 {QStringLiteral("ns"), 1e-9}};
  // Returns the largest unit that does not exceed the time. For example, 5000 s is at least 3600
  // but below 86400, so it gives hours and the axis ends near 1.39.
  for (const GraphTimeUnit& u : units)
    if (seconds >= u.seconds) return u;
  return {QStringLiteral("ps"), 1e-12};
}

void BuildInventoryGraph(PlotModel& g, const InventoryCalculation& calc, double seconds, QSize size,
                         const InventoryGraphOptions& options) {
  // The negated test also refuses NaN, and the log time grid below needs a time above 0.
  if (!(seconds > 0) || !std::isfinite(seconds))
    throw InventoryError(QStringLiteral("the decay time must be above 0 for a graph"));
  // Plotting is switched off while the series and axes are rebuilt and switched back on at the
  // end.
  g.SetPlotting(false);
  g.ClearSeries();
  // At least three points are used, so n - 1 is never 0 in the divisions below.
  const int n = std::max(options.points, 3);
  std::vector<double> times(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k)
    times[std::size_t(k)] =
        options.logTime ? seconds * std::pow(1e-6, 1 - double(k) / (n - 1)) : seconds * double(k) / (n - 1);
  const auto curve = calc.ActivityCurve(times);
  const ChainNetwork& net = calc.Network();
  const GraphTimeUnit unit = GraphTimeUnitFor(seconds);

  double highest = 0;
  std::vector<double> peak(std::size_t(net.Size()), 0);
  for (const auto& at : curve)
    for (int m = 0; m < net.Size(); ++m) peak[std::size_t(m)] = std::max(peak[std::size_t(m)], at[std::size_t(m)]);
  for (double p : peak) highest = std::max(highest, p);
  // A log axis shows ten decades below the highest activity.
  const double floor = options.logActivity ? highest * 1e-10 : 0;

  // The legend names the strongest members (as many as fit).
  std::vector<int> order;
  for (int m = 0; m < net.Size(); ++m)
    if (peak[std::size_t(m)] > 0) order.push_back(m);
  // The stable sort keeps network order among members with equal peaks.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return peak[std::size_t(a)] > peak[std::size_t(b)]; });
  const int rowHeight = 13;
  // The legend shows as many 13-pixel rows as fit in the height minus 40, and at least one; a
  // height of 300 gives 20 rows.
  const int legendRows = std::max(1, std::min<int>(int(order.size()), (size.height() - 40) / rowHeight));

  int number = 0;
  for (int m = 0; m < net.Size(); ++m) {
    // Members that never have an activity above 0 get no series, and they are not counted in the
    // series numbers.
    if (!(peak[std::size_t(m)] > 0)) continue;
    PlotSeries& s = g.Series(++number);
    s.SetName(QString::fromStdString(calc.Data().Nuclide(net.members[std::size_t(m)].nuclide).Name));
    // The colour comes from the member index, so a member keeps its colour whichever other members
    // are plotted.
    QColor colour = kPalette[std::size_t(m) % std::size(kPalette)];
    const bool highlighted = m == options.highlightMember;
    if (options.highlightMember >= 0 && !highlighted)
      colour = QColor((colour.red() + 3 * 255) / 4, (colour.green() + 3 * 255) / 4, (colour.blue() + 3 * 255) / 4);
    s.SetLineColor(colour);
    s.SetPointColor(colour);
    s.SetDrawLine(true);
    s.SetDrawPoints(highlighted);
    s.SetPointShape(1);
    s.SetPointSize(highlighted ? 4 : 2);
    s.SetFilled(true);
    const auto rank = std::find(order.begin(), order.end(), m) - order.begin();
    // A member not found in order would have a rank equal to order's size, which is never below
    // legendRows.
    s.SetShowInLegend(rank < legendRows);
    for (int k = 0; k < n; ++k) {
      const double a = curve[std::size_t(k)][std::size_t(m)];
      // A log axis cannot show 0, so points at or below the floor are left out.
      if (options.logActivity && !(a > floor)) continue;
      s.AddPoint(times[std::size_t(k)] / unit.seconds, a);
    }
    // A series left with no points on a log axis is taken out of the legend.
    if (s.Empty()) s.SetShowInLegend(false);
  }

  PlotAxis& x = g.XAxis();
  x.SetTitle(QStringLiteral("Time (%1)").arg(unit.name));
  x.SetLogScale(options.logTime);
  x.SetAutoSizing(false);
  // On a log axis the x range starts at the first sample time, because it cannot start at 0.
  x.SetMin(options.logTime ? times.front() / unit.seconds : 0);
  x.SetMax(seconds / unit.seconds);
  x.SetAutoStepping(true);
  x.SetGridlines(true);
  PlotAxis& y = g.YAxis();
  y.SetTitle(QStringLiteral("Activity (Bq)"));
  y.SetLogScale(options.logActivity);
  y.SetAutoStepping(true);
  y.SetGridlines(true);
  if (highest > 0) {
    y.SetAutoSizing(false);
    y.SetMin(options.logActivity ? floor : 0);
    // The top of the axis leaves headroom: twice the peak on a log axis, or 5% above it on a
    // linear one.
    y.SetMax(highest * (options.logActivity ? 2 : 1.05));
  } else {
    y.SetAutoSizing(false);
    // With nothing active, a fixed range of 0.1 to 1 (log) or 0 to 1 (linear) keeps the axis
    // drawable.
    y.SetMin(options.logActivity ? 0.1 : 0);
    y.SetMax(1);
  }
  g.YAxis_Second().SetShowAxis(false);

  PlotLegend legend = g.Legend();
  legend.visible = true;
  legend.layout = lsDown;
  legend.width = 90;
  // The legend sits at the graph's right edge, and the right margin below leaves room for its
  // width.
  legend.left = std::max(0, size.width() - legend.width - 6);
  legend.top = 30;
  legend.height = std::max(rowHeight, std::min<int>(legendRows, int(order.size())) * rowHeight + 10);
  legend.borderStyle = 1;
  g.SetLegend(legend);
  PlotDimensions d = g.Dimensions();
  d.leftMargin = 70;
  d.rightMargin = legend.width + 16;
  d.topMargin = 26;
  d.bottomMargin = 40;
  g.SetDimensions(d);
  PlotAppearance a = g.Appearance();
  a.crossAtZero = false;
  a.graphTitle = QStringLiteral("Activity of every member");
  g.SetAppearance(a);
  g.SetDragAllowed(false);
  g.SetPlotting(true);
}

QImage InventoryGraphImage(const InventoryCalculation& calc, double seconds, QSize size,
                           const InventoryGraphOptions& options) {
  PlotModel graph;
  BuildInventoryGraph(graph, calc, seconds, size, options);
  QImage image(size, QImage::Format_RGB32);
  // The image is filled with the graph's background colour first, so areas the painter leaves
  // untouched are not left undefined.
  image.fill(graph.Color());
  QPainter painter(&image);
  DrawXYGraph(painter, size, graph);
  return image;
}

int RenderInventoryGraph(const InventoryCalculation& calc, double seconds, const QString& pngFile, QSize size,
                         QTextStream& err) {
  QImage image;
  try {
    image = InventoryGraphImage(calc, seconds, size);
  } catch (const PlotError& e) {
    err << "halvora: cannot draw the inventory graph: " << e.Text() << Qt::endl;
    return 1;
  }
  // The target is checked before writing, so a bad path gets its own message.
  if (const QString problem = SaveTargetProblem(pngFile); !problem.isEmpty()) {
    err << "halvora: cannot write the graph picture: " << problem << Qt::endl;
    return 1;
  }
  if (const QString reason = WritePngFile(pngFile, image); !reason.isEmpty()) {
    err << "halvora: cannot write the graph picture to " << QDir::toNativeSeparators(pngFile) << ": " << reason
        << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace halvora
