// Full redraws of the XY graph into a 576 x 382 image: the decay graph window
// (101 points, grid, labels) and a series of 100 000 points.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "calc/DecayGraph.h"
#include "plot/PlotPainter.h"

using namespace halvora;

namespace {

void Redraw(benchmark::State& state, PlotModel& graph) {
  const QSize size = DecayGraphClientSize();
  QImage image(size, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawXYGraph(painter, size, graph);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_DecayGraphRedraw(benchmark::State& state) {
  PlotModel graph;
  SetupDecayGraphControl(graph);
  DecayGraphRequest r;
  r.initialActivity = 1000;
  r.decayDays = 3652.5;
  r.halfLifeDays = 1925.3;
  r.timeUnit = TimeUnit::Years;
  r.caption = QStringLiteral("Decay of Cobalt : Co-60");
  BuildDecayGraph(graph, r, {});
  Redraw(state, graph);
}
BENCHMARK(BM_DecayGraphRedraw)->Unit(benchmark::kMillisecond);

// A noisy decay over 100 000 points, drawn as a line (points: arg 1).
void BM_LongSeriesRedraw(benchmark::State& state) {
  PlotModel graph;
  SetupDecayGraphControl(graph);
  graph.SetPlotting(false);
  PlotSeries& s = graph.Series(1);
  s.SetDrawPoints(state.range(0) != 0);
  s.SetLineColor(QColor(0, 0, 255));
  const int n = 100000;
  for (int i = 0; i < n; ++i) s.AddPoint(i, 1000 * std::exp(-i / 30000.0) * (1 + 0.05 * std::sin(i * 0.7)));
  graph.XAxis().SetMin(0);
  graph.XAxis().SetMax(n);
  graph.YAxis().SetMin(0);
  graph.YAxis().SetMax(1100);
  graph.SetPlotting(true);
  Redraw(state, graph);
}
BENCHMARK(BM_LongSeriesRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
