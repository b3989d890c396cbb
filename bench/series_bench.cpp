// One full paint of a natural decay series in each view into a 575 x 470
// buffer, as the series window does on every repaint and scroll step. Uses
// the real record files when the build made them, otherwise a hand-made table
// of the same series.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "names/NuclideNames.h"
#include "series/SeriesDraw.h"
#include "series_fixture.h"

namespace {

// Loads the record files at HALVORA_RECORD_DIR once, on the first call, and keeps them for every
// later benchmark. If that load fails, the partly filled set is dropped and the hand-made natural
// series is used instead. When real is given, it receives whether the record files were the ones
// loaded.
const halvora::NuclearData& Data(bool* real = nullptr) {
  static bool isReal = false;
  static const halvora::NuclearData data = [] {
    halvora::NuclearData loaded;
    if (halvora::LoadRecordFiles(HALVORA_RECORD_DIR, loaded).ok()) {
      isReal = true;
      return loaded;
    }
    return series_bench::NaturalSeriesFixture();
  }();
  if (real) *real = isReal;
  return data;
}

// Resolves name to its series root and skips the benchmark with an error when there is none. It
// then sets up the view state as the window would first show it: the given threshold and the start
// of the vertical scroll for this view and client size. Only the fill and the paint are timed; the
// member count in the label comes from a walk done after the loop.
void PaintSeries(benchmark::State& state, const char* name, halvora::SeriesViewKind view, QSize client = {575, 470},
                 int threshold = halvora::kFilterOnThreshold) {
  bool real = false;
  const halvora::NuclearData& data = Data(&real);
  const auto root = halvora::SeriesRootOf(data, halvora::LookUpNuclide(data, QString::fromLatin1(name)).nuclide);
  if (!root) {
    state.SkipWithError("nuclide not in the tables");
    return;
  }
  halvora::SeriesViewState viewState;
  viewState.root = *root;
  viewState.view = view;
  viewState.threshold = threshold;
  viewState.vertPos = halvora::InitialVertPos(view, halvora::SeriesScrollRanges(view, client, *root));
  QImage buffer(client, QImage::Format_RGB32);
  halvora::SetSeriesResolution(buffer);
  std::size_t members = 0;
  int drawn = 0;
  for (auto _ : state) {
    // Starting each paint from a white buffer makes every iteration the same work as one repaint.
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    drawn = halvora::DrawSeriesView(painter, client, data, viewState).membersDrawn;
    // Ending the painter inside the loop makes the finish of the paint part of the timed
    // iteration.
    painter.end();
    // Reading the bits through DoNotOptimize keeps the paint from being treated as unused.
    benchmark::DoNotOptimize(buffer.constBits());
  }
  // The chain view walks from the root nuclide alone and the chart view from the whole root, both
  // with the threshold the paint used.
  members = view == halvora::SeriesViewKind::Chain
                ? halvora::ChainWalk(data, root->nuclide, viewState.threshold).members.size()
                : halvora::ChartWalk(data, *root, viewState.threshold).members.size();
  state.SetLabel(std::string(real ? "real data, " : "fixture, ") + std::to_string(members) + " members, " +
                 std::to_string(drawn) + " drawn");
}

void BM_PaintChain_U238(benchmark::State& s) { PaintSeries(s, "U-238", halvora::SeriesViewKind::Chain); }
void BM_PaintChart_U238(benchmark::State& s) { PaintSeries(s, "U-238", halvora::SeriesViewKind::Chart); }
void BM_PaintChain_Th232(benchmark::State& s) { PaintSeries(s, "Th-232", halvora::SeriesViewKind::Chain); }
void BM_PaintChart_Th232(benchmark::State& s) { PaintSeries(s, "Th-232", halvora::SeriesViewKind::Chart); }
BENCHMARK(BM_PaintChain_U238)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChart_U238)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChain_Th232)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChart_Th232)->Unit(benchmark::kMillisecond);

// Among the largest series (thousands of members with the filter off), at
// 1920 x 1080.
void BM_PaintChain_Au171m_AllBranches_Large(benchmark::State& s) {
  // With the off threshold every branch is kept, however small its share.
  PaintSeries(s, "Au-171m", halvora::SeriesViewKind::Chain, {1920, 1080}, halvora::kFilterOffThreshold);
}
void BM_PaintChart_Au171m_AllBranches_Large(benchmark::State& s) {
  PaintSeries(s, "Au-171m", halvora::SeriesViewKind::Chart, {1920, 1080}, halvora::kFilterOffThreshold);
}
BENCHMARK(BM_PaintChain_Au171m_AllBranches_Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChart_Au171m_AllBranches_Large)->Unit(benchmark::kMillisecond);

// The walks alone, with the filter off (every branch).
void BM_TextWalk_U238(benchmark::State& state) {
  const halvora::NuclearData& data = Data();
  const int u238 = halvora::LookUpNuclide(data, QStringLiteral("U-238")).nuclide;
  for (auto _ : state) benchmark::DoNotOptimize(halvora::SeriesTextWalk(data, u238).lines.size());
}
BENCHMARK(BM_TextWalk_U238)->Unit(benchmark::kMicrosecond);

}  // namespace
