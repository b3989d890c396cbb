#include <gtest/gtest.h>

#include <QTextStream>
#include <algorithm>

#include "search/SearchDump.h"
#include "search/SearchRules.h"
#include "support/Fixtures.h"
#include "support/ModeRun.h"
#include "support/RealData.h"

// Readable failure output for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace halvora;
using halvora::testing::Fixture;
using halvora::testing::TempDir;

namespace {

struct DumpRun {
  int status;
  QString out;
  QString err;
};

DumpRun Dump(const NuclearData& data, const std::filesystem::path& dir, const QStringList& args,
             const QString& descendants = {}) {
  const halvora::testing::ModeRun run =
      halvora::testing::RunModeOn(data, true, QStringList{"search"} + args, dir, {}, {}, {}, descendants);
  return {run.status, run.out, run.err};
}

TEST(DumpSearch, PrintsTheFoundRowsOrTheProblem) {
  TempDir dir;
  Fixture f;
  f.AddNuclide("Co-59", 27);
  const int co = f.AddNuclide("Co-60", 27);
  f.AddLine(co, kGamma, 1332.492, 99.98, "b-");
  const int cs = f.AddNuclide("Cs-137", 55);
  f.AddLine(cs, kBeta, 1175.6, 5.6, "b-");
  f.Write(dir.path());
  const NuclearData data = f.Build();

  const DumpRun found = Dump(data, dir.path(), {"gamma", "1332.5", "0.5", "0.01"});
  EXPECT_EQ(found.status, 0) << found.err.toStdString();
  // The row, then the energy and intensity of the strongest matching line.
  EXPECT_EQ(found.out, "    2  Co-60\t1332.492\t99.98\n");
  EXPECT_TRUE(found.err.isEmpty());

  const DumpRun none = Dump(data, dir.path(), {"Beta", "1332.5", "0.5", "0.01"});
  EXPECT_EQ(none.status, 0);
  EXPECT_TRUE(none.out.isEmpty());

  // Bad input: the window's message text, status 2.
  const DumpRun bad = Dump(data, dir.path(), {"gamma", "1332.5", "0.5", "101"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(bad.err.startsWith("halvora: Probability is outside allowable range\n")) << bad.err.toStdString();
  EXPECT_TRUE(bad.out.isEmpty());

  // A missing emission file: the window's message, its breaks as new lines.
  std::filesystem::remove(dir.path() / "Xrays.rec");
  const DumpRun missing = Dump(data, dir.path(), {"xray", "7", "1", "0"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("Unable to find required Data File:\n")) << missing.err.toStdString();
  EXPECT_TRUE(missing.err.contains("Xrays.rec"));

  // Bad arguments: a usage line, status 2.
  for (const QStringList& args : {QStringList{"gamma", "1332.5", "0.5"}, QStringList{"neutron", "1", "1", "1"}}) {
    const DumpRun usage = Dump(data, dir.path(), args);
    EXPECT_EQ(usage.status, 2);
    EXPECT_TRUE(usage.err.contains("usage: halvora --dump search")) << usage.err.toStdString();
  }
}

// The 511 keV annihilation line stands among the gamma lines: a gamma search
// there finds the positron emitters.
TEST(DumpSearch, AnnihilationLineOfTheRealDataIsAGammaLine) {
  REQUIRE_REAL_DATA();
  const DumpRun run = Dump(*halvora::testing::RealData(), halvora::testing::RecordDir(), {"gamma", "511", "1", "1"});
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList rows = run.out.split('\n', Qt::SkipEmptyParts);
  for (const char* name : {"Na-22", "F-18", "C-11", "Cu-64"}) {
    const int i = halvora::testing::RealNuclide(name);
    const QString prefix = QStringLiteral("%1  %2\t").arg(i + 1, 5).arg(QLatin1String(name));
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString& r) { return r.startsWith(prefix); });
    ASSERT_NE(row, rows.end()) << name;
    EXPECT_NEAR(row->split('\t').value(1).toDouble(), 511, 1) << name;  // its strongest line in the window
  }
  // Cs-137 emits no positrons.
  EXPECT_FALSE(run.out.contains(" Cs-137\t"));
}

// A source is found by a line of its descendants, with the intensity per
// decay of the source and the descendant named; the strongest matching line
// is the one shown.
TEST(DumpSearch, ByTheLinesOfTheSourceWithItsDescendants) {
  TempDir dir;
  Fixture f;
  const int cs = f.AddNuclide("Cs-137", 55, "30 y");
  const int ba = f.AddNuclide("Ba-137m", 56, "2.5 m");
  const int stable = f.AddNuclide("Ba-137", 56);
  f.AddBranch(cs, ba, "94.7", "b-");
  f.AddBranch(cs, stable, "5.3", "b-");
  f.AddBranch(ba, stable, "100", "IT");
  f.AddLine(cs, kGamma, 661.0, 0.001, "b-");
  f.AddLine(ba, kGamma, 661.657, 89.9, "IT");
  f.AddLine(ba, kGamma, 662.0, 1.0, "IT");
  f.Write(dir.path());
  const NuclearData data = f.Build();

  const QStringList args = {"gamma", "661.66", "1", "0.01"};
  EXPECT_EQ(Dump(data, dir.path(), args).out, "    2  Ba-137m\t661.657\t89.9\n");
  const DumpRun source = Dump(data, dir.path(), args, QStringLiteral("equilibrium"));
  EXPECT_EQ(source.status, 0) << source.err.toStdString();
  const QStringList rows = source.out.split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 2) << source.out.toStdString();
  const QStringList cells = rows[0].split('\t');
  ASSERT_EQ(cells.size(), 4);
  EXPECT_EQ(cells[0], "    1  Cs-137");
  EXPECT_EQ(cells[1], "661.657");
  // 0.947 x 89.9 x (1 + 2.5 m / (30 y - 2.5 m)): transient equilibrium of a very short-lived daughter.
  EXPECT_NEAR(cells[2].toDouble(), 85.1353, 1e-4);
  EXPECT_EQ(cells[3], "Ba-137m");
  EXPECT_EQ(rows[1], "    2  Ba-137m\t661.657\t89.9\tBa-137m");

  // The search takes no source age.
  EXPECT_EQ(Dump(data, dir.path(), args, QStringLiteral("30 d")).status, 2);
}

}  // namespace
