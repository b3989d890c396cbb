// The decay chain solver on the real record files: the U-238 network at one
// time (solution alone, and network, paths and solution together), the
// largest network of the data, and a 500-point curve of every member of the
// U-238 network.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "chain/ChainSolver.h"
#include "data/NuclideQueries.h"

namespace {

// Seconds in a year of 365.25 days.
constexpr double kYear = 365.25 * 86400;

// The record files are loaded once, on the first call. Every later call returns the same tables,
// or null when that first load failed, which callers turn into a skipped benchmark.
const halvora::NuclearData* Data() {
  static halvora::NuclearData data;
  static const bool ok = halvora::LoadRecordFiles(HALVORA_RECORD_DIR, data).ok();
  return ok ? &data : nullptr;
}

// The start of the network with the most members.
int LargestNetworkStart() {
  // The lambda runs once per process. It builds the network of every nuclide in turn and keeps the
  // first index with the most members, since a tie does not beat the stored size.
  static const int start = [] {
    int best = -1, size = 0;
    for (int i = 0; i < Data()->NuclideCount(); ++i) {
      const int n = halvora::BuildChainNetwork(*Data(), {i}).Size();
      if (n > size) {
        size = n;
        best = i;
      }
    }
    return best;
  }();
  return start;
}

// The start member gets 1e20 atoms and every other member 0. MemberOf maps the nuclide index to
// its position in the network.
halvora::ChainSolver SolverOf(int start, const halvora::ChainNetwork& net) {
  std::vector<double> initial(std::size_t(net.Size()), 0);
  initial[std::size_t(net.MemberOf(start))] = 1e20;
  return halvora::ChainSolver(net, initial);
}

void Describe(benchmark::State& state, int start, const halvora::ChainNetwork& net) {
  state.SetLabel(Data()->Nuclide(start).Name + ": " + std::to_string(net.Size()) + " members, " +
                 std::to_string(net.PathCount(net.MemberOf(start))) + " paths");
}

// The network and solver are built before the loop, so only Solve is timed, writing into the same
// solution object on each iteration.
void BM_SolveOneTime(benchmark::State& state, const char* name, double seconds) {
  if (!Data()) return state.SkipWithError("no record files");
  const int start = name ? halvora::FindNuclide(*Data(), name) : LargestNetworkStart();
  const halvora::ChainNetwork net = halvora::BuildChainNetwork(*Data(), {start});
  const halvora::ChainSolver solver = SolverOf(start, net);
  halvora::ChainSolution solution;
  for (auto _ : state) {
    solver.Solve(seconds, solution);
    benchmark::DoNotOptimize(solution.atoms.data());
  }
  Describe(state, start, net);
}

// Building the network and the solver inside the loop makes their cost part of every timed
// iteration. The label's network is built again after the loop, outside the timing.
void BM_NetworkAndSolve(benchmark::State& state, const char* name, double seconds) {
  if (!Data()) return state.SkipWithError("no record files");
  const int start = name ? halvora::FindNuclide(*Data(), name) : LargestNetworkStart();
  for (auto _ : state) {
    const halvora::ChainNetwork net = halvora::BuildChainNetwork(*Data(), {start});
    const halvora::ChainSolution s = SolverOf(start, net).Solve(seconds);
    benchmark::DoNotOptimize(s.atoms.data());
  }
  Describe(state, start, halvora::BuildChainNetwork(*Data(), {start}));
}

// A 500-point curve of every member from 0 to t: equal steps (the graph's
// linear time axis) or logarithmic ones (each time solved on its own).
void BM_Curve500(benchmark::State& state, const char* name, double seconds, bool logarithmic) {
  if (!Data()) return state.SkipWithError("no record files");
  const int start = halvora::FindNuclide(*Data(), name);
  std::vector<double> times;
  for (int k = 0; k < 500; ++k)
    times.push_back(logarithmic ? seconds * std::pow(1e-6, 1 - k / 499.0) : seconds * k / 499.0);
  for (auto _ : state) {
    const halvora::ChainNetwork net = halvora::BuildChainNetwork(*Data(), {start});
    const auto curve = SolverOf(start, net).Curve(times);
    benchmark::DoNotOptimize(curve.back().data());
  }
  Describe(state, start, halvora::BuildChainNetwork(*Data(), {start}));
}

BENCHMARK_CAPTURE(BM_SolveOneTime, U238_30d, "U-238", 30 * 86400.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SolveOneTime, U238_1E12y, "U-238", 1e12 * kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkAndSolve, U238_30d, "U-238", 30 * 86400.0)->Unit(benchmark::kMicrosecond);
// A null name selects the start of the largest network instead of a named nuclide.
BENCHMARK_CAPTURE(BM_SolveOneTime, Largest_1y, nullptr, kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkAndSolve, Largest_1y, nullptr, kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkAndSolve, Largest_1E12y, nullptr, 1e12 * kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NetworkAndSolve, MostPaths_1y, "Ir-164m", kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Curve500, U238_linear_1E10y, "U-238", 1e10 * kYear, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Curve500, U238_log_1E10y, "U-238", 1e10 * kYear, true)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
