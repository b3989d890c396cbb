// Loading Table.rec, Nuclide.rec and Daughter.rec against reading the same
// bytes with one read call per file, and reading every gamma line of every
// nuclide the way the emission pages do (one open per nuclide).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/Records.h"

namespace {

const std::filesystem::path kDir = HALVORA_RECORD_DIR;

void BM_LoadRecordFiles(benchmark::State& state) {
  for (auto _ : state) {
    halvora::NuclearData data;
    const auto r = halvora::LoadRecordFiles(kDir, data);
    if (!r.ok()) {
      state.SkipWithError(r.message.c_str());
      return;
    }
    benchmark::DoNotOptimize(data.NuclideCount());
  }
}
BENCHMARK(BM_LoadRecordFiles)->Unit(benchmark::kMicrosecond);

// The floor: the same three files, each read whole with one read call into a
// fresh buffer (as the loader, too, fills fresh memory on every load).
void BM_ReadSameBytes(benchmark::State& state) {
  std::size_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const char* name : {halvora::kElementFile, halvora::kNuclideFile, halvora::kDaughterFile}) {
      const int fd = ::open((kDir / name).c_str(), O_RDONLY);
      if (fd < 0) {
        state.SkipWithError("record file missing");
        return;
      }
      struct stat st {};
      ::fstat(fd, &st);
      std::vector<char> buffer(std::size_t(st.st_size));
      total += std::size_t(::read(fd, buffer.data(), buffer.size()));
      ::close(fd);
      benchmark::DoNotOptimize(buffer.data());
    }
  }
  state.counters["bytes"] = double(total);
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMicrosecond);

void BM_ReadEveryGammaLine(benchmark::State& state) {
  halvora::NuclearData data;
  const auto r = halvora::LoadRecordFiles(kDir, data);
  if (!r.ok()) {
    state.SkipWithError(r.message.c_str());
    return;
  }
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (const auto& n : data.Nuclides()) {
      const auto read = halvora::ReadEmissionLines(kDir, halvora::kGamma, n);
      lines += read.lines.size();
    }
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = double(lines);
  state.counters["nuclides"] = double(data.NuclideCount());
}
BENCHMARK(BM_ReadEveryGammaLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
