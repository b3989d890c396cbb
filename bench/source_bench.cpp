// The lines of a source on the real record files: U-238 with its descendants
// in equilibrium, all four kinds (members and reading), and at a source age
// of 1E5 years (the chain solver's members), and the gamma page built from
// them.
#include <benchmark/benchmark.h>

#include <string>

#include "RecordData.h"
#include "app/NuclidePages.h"
#include "chain/SourceLines.h"
#include "data/NuclideQueries.h"

namespace {

using namespace halvora;

const NuclearData& Data() {
  static const NuclearData data = bench::LoadedOrAbort();
  return data;
}

void BM_SourceLinesAllKinds(benchmark::State& state, const char* name, const char* view) {
  const int parent = FindNuclide(Data(), name);
  const SourceView source = *SourceViewFromText(QLatin1String(view));
  std::size_t lines = 0, members = 0;
  for (auto _ : state) {
    const std::vector<SourceMember> m = SourceMembers(Data(), parent, source);
    lines = 0;
    for (const EmissionKind kind : kEmissionKinds) {
      const SourceLinesResult r = ReadSourceLines(HALVORA_RECORD_DIR, Data(), kind, m);
      if (!r.ok()) return state.SkipWithError(r.error.c_str());
      lines += r.lines.size();
    }
    members = m.size();
    benchmark::DoNotOptimize(lines);
  }
  state.SetLabel(std::string(name) + " " + view + ": " + std::to_string(members) + " members, " +
                 std::to_string(lines) + " lines");
}

void BM_SourceGammaPage(benchmark::State& state, const char* name, const char* view) {
  const int parent = FindNuclide(Data(), name);
  const SourceView source = *SourceViewFromText(QLatin1String(view));
  for (auto _ : state) {
    const EmissionPage page =
        BuildEmissionPage(Data(), HALVORA_RECORD_DIR, parent, kGamma, true, QLatin1Char('.'), source);
    benchmark::DoNotOptimize(page.page.PlainText().size());
  }
}

BENCHMARK_CAPTURE(BM_SourceLinesAllKinds, U238_equilibrium, "U-238", "equilibrium")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SourceLinesAllKinds, U238_age_1E5y, "U-238", "1E5 y")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SourceGammaPage, U238_equilibrium, "U-238", "equilibrium")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
