#include <gtest/gtest.h>

#include <QTextStream>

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

DumpRun Dump(const NuclearData& data, const std::filesystem::path& dir, const QStringList& args) {
  const halvora::testing::ModeRun run = halvora::testing::RunModeOn(data, true, QStringList{"search"} + args, dir);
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
  EXPECT_EQ(found.out, "    2  Co-60\n");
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
    EXPECT_TRUE(rows.contains(QStringLiteral("%1  %2").arg(i + 1, 5).arg(QLatin1String(name)))) << name;
  }
  // Cs-137 emits no positrons.
  EXPECT_FALSE(run.out.contains(" Cs-137\n"));
}

}  // namespace
