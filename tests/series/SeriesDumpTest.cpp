// halvora --dump series NAME.
#include <gtest/gtest.h>

#include "SeriesTestSupport.h"
#include "series/SeriesModes.h"
#include "support/Fixtures.h"
#include "support/ModeRun.h"

using namespace halvora;

namespace {
// The exit status and both output streams of one dump run, kept apart so each test can check them
// separately.
struct Dumped {
  int status;
  QString out;
  QString err;
};

// Every call puts "series" in front of the given words, so the lists in these tests hold only what
// follows it.
Dumped Dump(const NuclearData& data, const QStringList& args) {
  const halvora::testing::ModeRun run = halvora::testing::RunModeOn(data, true, QStringList{"series"} + args);
  return {run.status, run.out, run.err};
}

// Bi-212 splits into Po-212 and Tl-208, and both end at Pb-208, so its dump has two rows. Rn-220
// and Po-216 decay into each other, a loop that no walk can finish.
NuclearData SmallSeries() {
  halvora::testing::Fixture f;
  f.AddNuclide("H-1", 1);
  const int r = f.AddNuclide("Bi-212", 83, "60.55 m");
  const int po = f.AddNuclide("Po-212", 84, "0.3 us");
  const int pb = f.AddNuclide("Pb-208", 82);
  const int tl = f.AddNuclide("Tl-208", 81, "3.053 m");
  f.AddBranch(r, po, "64.06", "b-");
  f.AddBranch(r, tl, "35.94", "a");
  f.AddBranch(po, pb, "100", "a");
  f.AddBranch(tl, pb, "100", "b-");
  const int loopA = f.AddNuclide("Rn-220", 86);
  const int loopB = f.AddNuclide("Po-216", 84);
  f.AddBranch(loopA, loopB, "100", "a");
  f.AddBranch(loopB, loopA, "100", "a");
  return f.Build();
}
}  // namespace

TEST(DumpSeries, WritesTheTextWalkOneLinePerRow) {
  const NuclearData data = SmallSeries();
  for (const char* name : {"Bi-212", "bi-212"}) {
    const Dumped d = Dump(data, {name});
    EXPECT_EQ(d.status, 0) << name;
    // The walk's lines, each ending in "\n". Every cell is ten characters wide, so the second
    // row's ten leading spaces put Tl-208 under Po-212.
    EXPECT_EQ(d.out, "  Bi-212  = Po-212  = Pb-208  \n          = Tl-208  = Pb-208  \n");
    EXPECT_TRUE(d.err.isEmpty());
  }
}

TEST(DumpSeries, UnknownNameBadArgumentsAndDamagedData) {
  const NuclearData data = SmallSeries();
  const Dumped unknown = Dump(data, {"Bi-999"});
  // An unknown name exits with 2, the same status as a usage error, and writes nothing to standard
  // output.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_TRUE(unknown.err.contains("Bi-999"));
  EXPECT_TRUE(unknown.out.isEmpty());

  for (const QStringList& args : {QStringList{}, QStringList{"Bi-212", "extra"}}) {
    const Dumped bad = Dump(data, args);
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.contains("usage: halvora --dump series NAME"));
  }

  // A loop in the branches: the text up to the guard, and a failure status.
  const Dumped loop = Dump(data, {"Rn-220"});
  // Damaged data exits with 1 rather than 2, and the partial text still reaches standard output.
  EXPECT_EQ(loop.status, 1);
  EXPECT_TRUE(loop.err.contains("Rn-220"));
  EXPECT_TRUE(loop.err.contains("incomplete"));
  EXPECT_TRUE(loop.out.startsWith("  Rn-220  = Po-216  = Rn-220"));
}
