// The main window's costly operations on the real record files: start-up to
// the end of the first show, an element page, a nuclide's properties page and
// the gamma page of the nuclide with the most gamma lines, each written into
// its text box.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <cstdlib>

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
NuclearData Loaded() {
  NuclearData data;
  if (!LoadRecordFiles(HALVORA_RECORD_DIR, data).ok()) std::abort();
  return data;
}

int MostGammaLines(const NuclearData& data) {
  int best = 0;
  for (int i = 0; i < data.NuclideCount(); ++i)
    if (data.Nuclide(i).EmissionRange(kGamma).StoredCount() > data.Nuclide(best).EmissionRange(kGamma).StoredCount())
      best = i;
  return best;
}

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
}  // namespace
