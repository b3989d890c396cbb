// Loading Table.rec, Nuclide.rec and Daughter.rec against reading the same
// bytes with one read call per file, and reading every gamma line of every
// nuclide the way the emission pages do (one open per nuclide).
//
// Both the loader and the floor run in the same memory state: every block of
// 64 KB or more is mapped afresh from the system and given back when freed,
// so that both pay for faulting in the memory they fill (the loader its
// tables, the floor its buffers), as a program start does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "data/EmissionReader.h"
#include "data/NuclearData.h"
#include "data/RecordSetStamp.h"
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
    // The room the tables take against the bytes of the three files.
    state.counters["table_bytes"] = double(halvora::kElementCount * sizeof(halvora::ElementRecord) +
                                           std::size_t(data.NuclideCount()) * sizeof(halvora::NuclideRecord) +
                                           std::size_t(data.BranchCount()) * sizeof(halvora::BranchRecord));
    std::error_code ec;
    state.counters["file_bytes"] = double(std::filesystem::file_size(kDir / halvora::kElementFile, ec) +
                                          std::filesystem::file_size(kDir / halvora::kNuclideFile, ec) +
                                          std::filesystem::file_size(kDir / halvora::kDaughterFile, ec));
  }
}
BENCHMARK(BM_LoadRecordFiles)->Unit(benchmark::kMicrosecond);

// What the stamp check adds to a start: the size and CRC-32 of every file of
// the set (about 8 MB), read from the page cache.
void BM_CheckRecordSetStamp(benchmark::State& state) {
  for (auto _ : state) {
    const auto r = halvora::CheckRecordSetStamp(kDir);
    if (!r.ok()) {
      state.SkipWithError(r.message.c_str());
      return;
    }
  }
}
BENCHMARK(BM_CheckRecordSetStamp)->Unit(benchmark::kMicrosecond);

// The floor: the same three files, each read whole with one read call into a
// fresh buffer (as the loader, too, fills fresh memory on every load), not
// cleared first.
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
      const auto buffer = std::make_unique_for_overwrite<char[]>(std::size_t(st.st_size));
      total += std::size_t(::read(fd, buffer.get(), std::size_t(st.st_size)));
      ::close(fd);
      benchmark::DoNotOptimize(buffer.get());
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

int main(int argc, char** argv) {
  // Blocks from 64 KB on come fresh from the system every time (a fixed
  // threshold also stops glibc from raising it after the first free).
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
