// The costs of the table commands and of the finder on the real record files:
// the whole nuclide table as CSV (File > Export Nuclide Table, --dump
// nuclides), the longest emission table, and reading a typed name, the worst
// case being a name the data lack (every reading tried against every name).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "RecordData.h"
#include "data/NuclearData.h"
#include "names/NuclideNames.h"
#include "platform/CsvWriter.h"
#include "tables/TableExport.h"

using namespace halvora;

namespace {
const NuclearData& Data() {
  static const NuclearData data = halvora::bench::LoadedOrAbort();
  return data;
}

using halvora::bench::MostGammaLines;

void WholeNuclideTableCsv(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CsvText(NuclideDataTable(Data())).size());
}
BENCHMARK(WholeNuclideTableCsv)->Unit(benchmark::kMillisecond);

void LongestGammaTableCsv(benchmark::State& state) {
  const int i = MostGammaLines(Data());
  for (auto _ : state)
    benchmark::DoNotOptimize(CsvText(EmissionDataTable(Data(), HALVORA_RECORD_DIR, i, kGamma, true).table).size());
}
BENCHMARK(LongestGammaTableCsv)->Unit(benchmark::kMillisecond);

void LookUpTypedName(benchmark::State& state, const char* typed) {
  const QString text = QString::fromUtf8(typed);
  for (auto _ : state) benchmark::DoNotOptimize(LookUpName(Data(), text).nuclide);
}
BENCHMARK_CAPTURE(LookUpTypedName, found_99mTc, "99mTc")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpTypedName, unknown_nuclide, "Og-999m9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LookUpTypedName, element_name, "uranium")->Unit(benchmark::kMicrosecond);

void FinderNameList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FinderNames(Data()).size());
}
BENCHMARK(FinderNameList)->Unit(benchmark::kMicrosecond);
}  // namespace
