// The emission search over every nuclide of the table (no stop), by the
// nuclides' own lines and with their descendants in equilibrium.
//   bench_search            the record files of the build (build/bin), or a
//                           synthetic set of 3712 nuclides when there are none
// Environment: HALVORA_DATA_DIR names another directory of record files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "data/EmissionReader.h"
#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/Records.h"
#include "platform/Messages.h"
#include "search/EmissionSearchDialog.h"
#include "search/SearchRules.h"

using namespace halvora;

namespace {

struct BenchData {
  NuclearData data;
  std::filesystem::path dir;
  std::string source;
};

// 3712 nuclides with 0..40 gamma lines each (about 74000 records), energies
// spread over 10..3000 keV.
void WriteSynthetic(BenchData& b) {
  b.dir = std::filesystem::temp_directory_path() / "halvora-bench-search";
  std::filesystem::create_directories(b.dir);
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> count(0, 40);
  std::uniform_real_distribution<double> energy(10, 3000), intensity(0, 100);
  std::vector<ElementRecord> elements(kElementCount);
  std::vector<NuclideRecord> nuclides(3712);
  std::vector<std::uint8_t> bytes;
  std::int32_t record = 0;
  for (std::size_t i = 0; i < nuclides.size(); ++i) {
    NuclideRecord& n = nuclides[i];
    n.Name = "X-" + std::to_string(i + 1);
    n.AtomicNumber = 1;
    const int lines = count(rng);
    n.Emission[kGamma] = lines ? IndexRange{record, record + lines} : IndexRange{-1, -1};
    for (int k = 0; k < lines; ++k, ++record) {
      std::uint8_t rec[kEmissionRecSize];
      EncodeEmission(kGamma, {energy(rng), intensity(rng), "b-"}, rec);
      bytes.insert(bytes.end(), rec, rec + kEmissionRecSize);
    }
  }
  std::ofstream(b.dir / "Gammas.rec", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  b.data.Assign(elements, nuclides, {});
  b.source = "synthetic: 3712 nuclides, " + std::to_string(record) + " gamma records";
}

const BenchData& Data() {
  static BenchData b = [] {
    BenchData d;
    const QByteArray env = qgetenv("HALVORA_DATA_DIR");
    d.dir = env.isEmpty() ? std::filesystem::path(HALVORA_RECORD_DIR) : std::filesystem::path(env.toStdString());
    if (LoadRecordFiles(d.dir, d.data).ok() && FindEmissionFile(d.dir, kGamma)) {
      d.source = "record files in " + d.dir.string();
    } else {
      WriteSynthetic(d);
    }
    std::fprintf(stderr, "search data: %s (%d nuclides)\n", d.source.c_str(), d.data.NuclideCount());
    return d;
  }();
  return b;
}

// The matching alone: open the file, search every nuclide, close it; with
// descendants, every nuclide as a source in equilibrium (its members and their
// activity ratios, and its members' lines).
void BM_SearchMatching(benchmark::State& state, bool withDescendants) {
  const BenchData& b = Data();
  const SearchInputCheck input = CheckSearchInput("661.66", "1", "0.01");
  const std::vector<int> nuclides = AllNuclides(b.data);
  std::size_t found = 0;
  for (auto _ : state) {
    EmissionFile file;
    if (!file.Open(b.dir, kGamma)) state.SkipWithError(file.error().c_str());
    const SearchRunResult result = RunEmissionSearch(b.data, file, kGamma, input.bounds, nuclides, {}, withDescendants);
    found = std::size_t(result.found.size());
    benchmark::DoNotOptimize(found);
    if (result.searched != int(nuclides.size())) state.SkipWithError("the search did not finish");
  }
  state.counters["nuclides"] = double(nuclides.size());
  state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(BM_SearchMatching, own, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SearchMatching, descendants, true)->Unit(benchmark::kMillisecond);

// The window's "Start Search": the controls, the gauge, the found list and the
// message processing after every nuclide.
void BM_SearchWindow(benchmark::State& state) {
  const BenchData& b = Data();
  ScopedRecordingMessages messages;
  EmissionSearchDialog win(b.data);
  win.Prepare(b.dir, kGamma);
  win.show();
  QCoreApplication::processEvents();
  win.EnergyEdit()->setText("661.66");
  win.RangeEdit()->setText("1");
  for (auto _ : state) win.runSearch();
  if (!messages.entries.isEmpty()) state.SkipWithError(messages.entries.first().text.toStdString().c_str());
  state.counters["nuclides"] = double(win.SearchList()->count());
  state.counters["found"] = double(win.FoundList()->count());
}
BENCHMARK(BM_SearchWindow)->Unit(benchmark::kMillisecond);

}  // namespace
