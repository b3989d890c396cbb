// The main window's costly operations on the real record files: start-up to
// the end of the first show, an element page, a nuclide's properties page and
// the gamma page of the nuclide with the most gamma lines, each written into
// its text box; and a long session of selections, which must neither slow
// down nor grow.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <vector>

#include "RecordData.h"
#include "app/MainWindow.h"
#include "data/NuclideQueries.h"

using namespace halvora;

namespace {
StartupOptions Options(const QTemporaryDir& settings) {
  StartupOptions o;
  o.dataDir = QStringLiteral(HALVORA_RECORD_DIR);
  o.settingsFile = settings.filePath(QStringLiteral("Halvora.Ini"));
  o.pauseAtFirstShow = false;
  return o;
}

// The tables as the program loads them before it opens the main window.
NuclearData Loaded() { return halvora::bench::LoadedOrAbort(); }
using halvora::bench::MostGammaLines;

void BM_StartupToFirstShow(benchmark::State& state) {
  QTemporaryDir settings;
  for (auto _ : state) {
    MainWindow win(Loaded(), Options(settings));
    win.show();
    benchmark::DoNotOptimize(win.ElementList()->count());
  }
}
BENCHMARK(BM_StartupToFirstShow)->Unit(benchmark::kMillisecond);

void BM_DrawCurrentElement(benchmark::State& state) {
  QTemporaryDir settings;
  MainWindow win(Loaded(), Options(settings));
  win.show();
  int z = 1;
  for (auto _ : state) {
    win.DrawCurrentElement(z);
    z = z % kElementCount + 1;
  }
}
BENCHMARK(BM_DrawCurrentElement)->Unit(benchmark::kMillisecond);

void BM_DrawNuclideProperties(benchmark::State& state) {
  QTemporaryDir settings;
  MainWindow win(Loaded(), Options(settings));
  win.show();
  win.SelectNuclide(FindNuclide(win.Data(), "U-238"));
  for (auto _ : state) win.DrawNuclideProperties();
}
BENCHMARK(BM_DrawNuclideProperties)->Unit(benchmark::kMillisecond);

void BM_GammaPageOfTheNuclideWithMostLines(benchmark::State& state) {
  QTemporaryDir settings;
  MainWindow win(Loaded(), Options(settings));
  win.show();
  const int nuclide = MostGammaLines(win.Data());
  win.SelectNuclide(nuclide);
  state.SetLabel(win.Data().Nuclide(nuclide).Name + ", " +
                 std::to_string(win.Data().Nuclide(nuclide).EmissionRange(kGamma).StoredCount()) + " lines");
  for (auto _ : state) win.DrawNuclideGammas();
}
BENCHMARK(BM_GammaPageOfTheNuclideWithMostLines)->Unit(benchmark::kMillisecond);

// CPU time of this thread in ms: the machine may be busy with other work,
// which wall-clock time would count.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Resident memory of this process in MB.
double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// 10,000 selections, nuclides and element pages in turn (every nuclide and
// every element in a cycle), as a user clicking through the lists does, with
// the events processed after each. Reports the time (CPU time of the thread)
// of the first 100 selections made again after the 10,000 against the same
// 100 at the start (the same pages, so that only what grows with use counts),
// and the growth of resident memory. A warm run of 200 selections before the
// count fills the font and glyph caches.
void BM_TenThousandSelections(benchmark::State& state) {
  QTemporaryDir settings;
  MainWindow win(Loaded(), Options(settings));
  win.show();
  const NuclearData& data = win.Data();
  int nuclide = 0;
  int z = 1;
  auto select = [&](int step) {
    if (step % 2 == 0) {
      win.SelectNuclide(nuclide);
      nuclide = (nuclide + 1) % data.NuclideCount();
    } else {
      win.SelectElement(z);
      z = z % kElementCount + 1;
    }
    QApplication::processEvents();
  };
  constexpr int kSelections = 10000;
  constexpr int kWindow = 100;
  for (auto _ : state) {
    for (int step = 0; step < 200; ++step) select(step);
    const double startMB = ResidentMB();
    const int startNuclide = nuclide, startZ = z;
    std::vector<double> ms(kSelections);
    for (int step = 0; step < kSelections; ++step) {
      const double t0 = ThreadMs();
      select(step);
      ms[step] = ThreadMs() - t0;
    }
    const double endMB = ResidentMB();
    double first = 0, last = 0;
    for (int k = 0; k < kWindow; ++k) first += ms[std::size_t(k)];
    nuclide = startNuclide;
    z = startZ;
    for (int step = 0; step < kWindow; ++step) {
      const double t0 = ThreadMs();
      select(step);
      last += ThreadMs() - t0;
    }
    state.counters["first100_ms"] = first;
    state.counters["last100_ms"] = last;
    state.counters["ratio"] = last / first;
    state.counters["rss_start_MB"] = startMB;
    state.counters["rss_end_MB"] = endMB;
    state.counters["rss_growth_MB"] = endMB - startMB;
    state.counters["documents"] = double(win.NucInfo()->findChildren<QTextDocument*>().size() +
                                         win.ElementEdit()->findChildren<QTextDocument*>().size());
  }
}
BENCHMARK(BM_TenThousandSelections)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
