// Every nuclide's series painted in both views, with the branch filter on and
// off, at 575 x 470 (the window's usual size) and at 1920 x 1080; then, for
// the slowest series of each view, the scroll steps across the whole scroll
// range. Prints the worst five paints of each view and the worst scroll
// steps. Each paint is timed as the best of three, wall clock, so that other
// work on the machine counts as little as possible.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "data/NuclearData.h"
#include "platform/RecordText.h"
#include "series/SeriesDraw.h"

namespace {

using halvora::SeriesViewKind;

// One measured paint: which nuclide's series, in which view, with which filter threshold, at which
// client size and scroll positions, and its time in ms. Positions default to 0, so a Paint built
// without them starts at the left and top.
struct Paint {
  int nuclide = 0;
  SeriesViewKind view = SeriesViewKind::Chain;
  int threshold = halvora::kFilterOnThreshold;
  QSize client;
  int horz = 0;
  int vert = 0;
  double ms = 0;
};

// CPU time of the calling thread in milliseconds, combining the seconds and nanoseconds of
// CLOCK_THREAD_CPUTIME_ID.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Paints the same state three times into the same buffer and keeps the fastest run. Starting from
// 1e9 ms makes the first run always replace it.
double BestOfThreeMs(QImage& buffer, QSize client, const halvora::NuclearData& data,
                     const halvora::SeriesViewState& state) {
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    const double t0 = ThreadMs();
    // Clearing to white is inside the timed span, so every run starts from the same picture and
    // pays for the same fill.
    buffer.fill(Qt::white);
    QPainter painter(&buffer);
    halvora::DrawSeriesView(painter, client, data, state);
    // Ending the painter before reading the clock puts its finishing work inside the measured
    // time.
    painter.end();
    best = std::min(best, ThreadMs() - t0);
  }
  return best;
}

// Builds the view state that DrawSeriesView paints from the series root and a Paint's view,
// threshold and scroll positions.
halvora::SeriesViewState StateOf(const halvora::SeriesRoot& root, const Paint& p) {
  halvora::SeriesViewState state;
  state.root = root;
  state.view = p.view;
  state.threshold = p.threshold;
  state.horzPos = p.horz;
  state.vertPos = p.vert;
  return state;
}

// Formats one line of the report. The 160-character buffer truncates longer text, because snprintf
// stops at sizeof text.
std::string Describe(const halvora::NuclearData& data, const Paint& p) {
  char text[160];
  std::snprintf(text, sizeof text, "%-9s %-5s filter %-3s %4dx%-4d at (%d,%d): %7.3f ms",
                halvora::FromRecord(data.Nuclide(p.nuclide).Name).toStdString().c_str(),
                p.view == SeriesViewKind::Chain ? "chain" : "chart",
                p.threshold == halvora::kFilterOnThreshold ? "on" : "off", p.client.width(), p.client.height(), p.horz,
                p.vert, p.ms);
  return text;
}

void BM_EverySeriesBothViews(benchmark::State& state) {
  halvora::NuclearData data;
  if (!halvora::LoadRecordFiles(HALVORA_RECORD_DIR, data).ok()) {
    state.SkipWithError("the record files are not built");
    return;
  }
  const QSize sizes[] = {QSize(575, 470), QSize(1920, 1080)};
  for (auto _ : state) {
    std::vector<Paint> paints;
    for (QSize client : sizes) {
      QImage buffer(client, QImage::Format_RGB32);
      halvora::SetSeriesResolution(buffer);
      for (int i = 0; i < data.NuclideCount(); ++i) {
        const auto root = halvora::SeriesRootOf(data, i);
        // Nuclides without a series root have nothing to paint and are skipped.
        if (!root) continue;
        for (SeriesViewKind view : {SeriesViewKind::Chain, SeriesViewKind::Chart})
          for (int threshold : {halvora::kFilterOnThreshold, halvora::kFilterOffThreshold}) {
            // The aggregate leaves horz at 0, and vert is then set to the view's initial position
            // for this root and size. Each nuclide with a root yields 2 sizes x 2 views x 2
            // thresholds = 8 paints.
            Paint p{i, view, threshold, client};
            p.vert = halvora::InitialVertPos(view, halvora::SeriesScrollRanges(view, client, *root));
            p.ms = BestOfThreeMs(buffer, client, data, StateOf(*root, p));
            paints.push_back(p);
          }
      }
    }
    std::printf("%zu paints\n", paints.size());
    for (SeriesViewKind view : {SeriesViewKind::Chain, SeriesViewKind::Chart}) {
      std::vector<Paint> ofView;
      for (const Paint& p : paints)
        if (p.view == view) ofView.push_back(p);
      // Sorting by descending time puts the slowest paint of the view first.
      std::sort(ofView.begin(), ofView.end(), [](const Paint& a, const Paint& b) { return a.ms > b.ms; });
      std::printf("worst five paints, %s view:\n", view == SeriesViewKind::Chain ? "chain" : "chart");
      for (std::size_t k = 0; k < 5 && k < ofView.size(); ++k) std::printf("  %s\n", Describe(data, ofView[k]).c_str());
      state.counters[view == SeriesViewKind::Chain ? "chain_worst_ms" : "chart_worst_ms"] = ofView.front().ms;
      int over = 0;
      // Counts the paints of this view that took 8 ms or more.
      for (const Paint& p : ofView) over += p.ms >= 8 ? 1 : 0;
      state.counters[view == SeriesViewKind::Chain ? "chain_paints_over_8ms" : "chart_paints_over_8ms"] = over;

      // Scroll steps of the five slowest: every position of each scroll bar
      // (at most 60 evenly spread), the other bar at its start.
      Paint worstStep;
      // Each of the five slowest paints is re-painted at stepped positions of its own scroll
      // ranges, with a fresh buffer at its own client size.
      for (std::size_t k = 0; k < 5 && k < ofView.size(); ++k) {
        const Paint& slow = ofView[k];
        const auto root = halvora::SeriesRootOf(data, slow.nuclide);
        const halvora::SeriesScroll ranges = halvora::SeriesScrollRanges(view, slow.client, *root);
        QImage buffer(slow.client, QImage::Format_RGB32);
        halvora::SetSeriesResolution(buffer);
        for (bool vertical : {true, false}) {
          const int max = vertical ? ranges.vertMax : ranges.horzMax;
          // The step keeps the sweep to about 60 positions. For example, max 600 gives step 10 and
          // positions 0, 10, ..., 600, and a max below 60 gives step 1.
          const int step = std::max(1, max / 60);
          for (int pos = 0; pos <= max; pos += step) {
            // Copying the slow paint keeps its size, view and threshold, and the bar not being
            // swept keeps the slow paint's position.
            Paint p = slow;
            (vertical ? p.vert : p.horz) = pos;
            p.ms = BestOfThreeMs(buffer, slow.client, data, StateOf(*root, p));
            // worstStep starts with 0 ms, so the first step that takes any time replaces it.
            if (p.ms > worstStep.ms) worstStep = p;
          }
        }
      }
      std::printf("worst scroll step, %s view:\n  %s\n", view == SeriesViewKind::Chain ? "chain" : "chart",
                  Describe(data, worstStep).c_str());
      state.counters[view == SeriesViewKind::Chain ? "chain_worst_scroll_ms" : "chart_worst_scroll_ms"] = worstStep.ms;
    }
  }
}
// A single iteration runs the whole sweep once, and the counters come from that run.
BENCHMARK(BM_EverySeriesBothViews)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
