/*
 * Builds a NuclearData holding the uranium and thorium decay series from hand-entered nuclides and
 * branches, which the series benchmarks use when the record files cannot be loaded. Nuclides go in
 * first, each as a name, a proton number and a half-life text, and the index AddNuclide returns is
 * what the branches refer to. Each branch names its parent, its daughter, its share as a
 * percentage text and its mode text. Build then turns the collected tables into the data.
 */
#pragma once
// The uranium (4n+2) and thorium (4n) series as small hand-made tables, the
// size of the real ones, for measuring before the real record files exist.
#include "support/Fixtures.h"

namespace series_bench {

inline halvora::NuclearData NaturalSeriesFixture() {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  // Nuclides given without a half-life are entered with the text stable, as Pb-206, Bi-209 and
  // Pb-208 are.
  auto n = [&](const char* name, int z, const char* halfLife = "stable") { return f.AddNuclide(name, z, halfLife); };
  const int u238 = n("U-238", 92, "4.468E9 y"), th234 = n("Th-234", 90, "24.10 d");
  const int pa234m = n("Pa-234m", 91, "1.159 m"), pa234 = n("Pa-234", 91, "6.70 h");
  const int u234 = n("U-234", 92, "2.455E5 y"), th230 = n("Th-230", 90, "7.538E4 y");
  const int ra226 = n("Ra-226", 88, "1600 y"), rn222 = n("Rn-222", 86, "3.8235 d");
  const int po218 = n("Po-218", 84, "3.098 m"), at218 = n("At-218", 85, "1.5 s");
  const int rn218 = n("Rn-218", 86, "35 ms"), pb214 = n("Pb-214", 82, "26.8 m");
  const int bi214 = n("Bi-214", 83, "19.9 m"), po214 = n("Po-214", 84, "164.3 us");
  const int tl210 = n("Tl-210", 81, "1.30 m"), pb210 = n("Pb-210", 82, "22.20 y");
  const int bi210 = n("Bi-210", 83, "5.012 d"), po210 = n("Po-210", 84, "138.376 d");
  const int hg206 = n("Hg-206", 80, "8.32 m"), tl206 = n("Tl-206", 81, "4.202 m");
  const int pb206 = n("Pb-206", 82), pb209 = n("Pb-209", 82, "3.253 h"), bi209 = n("Bi-209", 83);
  f.AddBranch(u238, th234, "100", "a");
  // A daughter of -1 enters the fission branch with no daughter nuclide.
  f.AddBranch(u238, -1, "5.45E-5", "SF");
  f.AddBranch(th234, pa234m, "100", "b-");
  f.AddBranch(pa234m, u234, "99.84", "b-");
  // The small IT branch through Pa-234 meets the main path again at U-234, so U-234 has two
  // parents.
  f.AddBranch(pa234m, pa234, "0.16", "IT");
  f.AddBranch(pa234, u234, "100", "b-");
  f.AddBranch(u234, th230, "100", "a");
  f.AddBranch(th230, ra226, "100", "a");
  f.AddBranch(ra226, rn222, "100", "a");
  f.AddBranch(rn222, po218, "100", "a");
  f.AddBranch(po218, pb214, "99.98", "a");
  f.AddBranch(po218, at218, "0.02", "b-");
  f.AddBranch(at218, bi214, "99.9", "a");
  f.AddBranch(at218, rn218, "0.1", "b-");
  f.AddBranch(rn218, po214, "100", "a");
  f.AddBranch(pb214, bi214, "100", "b-");
  f.AddBranch(bi214, po214, "99.979", "b-");
  // The alpha branch of Bi-214 rejoins at Pb-210 through Tl-210. The b-n branch of Tl-210 leads
  // through Pb-209 to stable Bi-209, a second end besides Pb-206.
  f.AddBranch(bi214, tl210, "0.021", "a");
  f.AddBranch(po214, pb210, "100", "a");
  f.AddBranch(tl210, pb210, "99.993", "b-");
  f.AddBranch(tl210, pb209, "0.007", "b-n");
  f.AddBranch(pb209, bi209, "100", "b-");
  f.AddBranch(pb210, bi210, "100", "b-");
  f.AddBranch(pb210, hg206, "1.9E-6", "a");
  f.AddBranch(bi210, po210, "100", "b-");
  f.AddBranch(bi210, tl206, "1.32E-4", "a");
  f.AddBranch(po210, pb206, "100", "a");
  f.AddBranch(hg206, tl206, "100", "b-");
  f.AddBranch(tl206, pb206, "100", "b-");

  const int th232 = n("Th-232", 90, "1.40E10 y"), ra228 = n("Ra-228", 88, "5.75 y");
  const int ac228 = n("Ac-228", 89, "6.15 h"), th228 = n("Th-228", 90, "1.9116 y");
  const int ra224 = n("Ra-224", 88, "3.6319 d"), rn220 = n("Rn-220", 86, "55.6 s");
  const int po216 = n("Po-216", 84, "0.145 s"), pb212 = n("Pb-212", 82, "10.64 h");
  const int bi212 = n("Bi-212", 83, "60.55 m"), po212 = n("Po-212", 84, "0.299 us");
  const int tl208 = n("Tl-208", 81, "3.053 m"), pb208 = n("Pb-208", 82);
  f.AddBranch(th232, ra228, "100", "a");
  f.AddBranch(ra228, ac228, "100", "b-");
  f.AddBranch(ac228, th228, "100", "b-");
  f.AddBranch(th228, ra224, "100", "a");
  f.AddBranch(ra224, rn220, "100", "a");
  f.AddBranch(rn220, po216, "100", "a");
  f.AddBranch(po216, pb212, "100", "a");
  f.AddBranch(pb212, bi212, "100", "b-");
  // Bi-212 splits 64.06 to 35.94, and both paths end at Pb-208.
  f.AddBranch(bi212, po212, "64.06", "b-");
  f.AddBranch(bi212, tl208, "35.94", "a");
  f.AddBranch(po212, pb208, "100", "a");
  f.AddBranch(tl208, pb208, "100", "b-");
  return f.Build();
}

}  // namespace series_bench
