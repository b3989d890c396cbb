// The three walks of a decay series over small hand-made tables, and the
// series facts of the real data.
#include <gtest/gtest.h>

#include "SeriesTestSupport.h"
#include "series/SeriesWalk.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

using namespace halvora;
using halvora::testing::Fixture;

namespace {

// A fixture whose record 0 is a filler, so that the series members have
// indices above 0 (a branch to record 0 is never followed).
struct SeriesFixture : Fixture {
  // Walks never follow a branch to index 0, so this filler keeps every real member at an index
  // above 0.
  SeriesFixture() { AddNuclide("H-1", 1); }
};

// Names come out in visiting order. A nuclide reached along two routes is listed once per route.
QStringList Names(const NuclearData& data, const SeriesWalk& walk) {
  QStringList names;
  for (const SeriesMember& m : walk.members) names << QString::fromStdString(data.Nuclide(m.nuclide).Name);
  return names;
}

// (name, depth, row) of every chain member, in visiting order.
std::vector<std::tuple<std::string, int, int>> Layout(const NuclearData& data, const SeriesWalk& walk) {
  std::vector<std::tuple<std::string, int, int>> out;
  // The tuple order (name, depth, row) matches the Cells literals the tests compare against.
  for (const SeriesMember& m : walk.members) out.emplace_back(data.Nuclide(m.nuclide).Name, m.depth, m.row);
  return out;
}

using Cells = std::vector<std::tuple<std::string, int, int>>;

}  // namespace

TEST(SeriesWalk, StableRootIsASingleMember) {
  SeriesFixture f;
  const int pb = f.AddNuclide("Pb-206", 82);
  const NuclearData data = f.Build();

  // A stable root has no branch records: one member at depth 0, parent -1 (no parent), and one
  // row.
  const SeriesWalk chain = ChainWalk(data, pb, kFilterOnThreshold);
  ASSERT_EQ(chain.members.size(), 1u);
  EXPECT_EQ(chain.members[0].depth, 0);
  EXPECT_EQ(chain.members[0].parent, -1);
  EXPECT_EQ(chain.rowCount, 1);
  EXPECT_TRUE(chain.problem.isEmpty());

  const SeriesWalk chart = ChartWalk(data, *SeriesRootOf(data, pb), kFilterOnThreshold);
  ASSERT_EQ(chart.members.size(), 1u);
  EXPECT_EQ(chart.members[0].a, 206);
  EXPECT_EQ(chart.members[0].z, 82);
  EXPECT_EQ(chart.members[0].label, QString());

  // A text cell is ten characters: two spaces, then the name padded to eight. "Pb-206" gives 2 + 6
  // + 2.
  EXPECT_EQ(SeriesTextWalk(data, pb).lines, QStringList{"  Pb-206  "});
}

TEST(SeriesWalk, OneBranchStaysOnTheRowWithoutALabel) {
  SeriesFixture f;
  const int pb210 = f.AddNuclide("Pb-210", 82, "22.2 y");
  const int bi210 = f.AddNuclide("Bi-210", 83, "5.012 d");
  f.AddBranch(pb210, bi210, "100", "b-");
  const NuclearData data = f.Build();

  // Depth counts generations from the root. The row stays 0 because only a parent's later records
  // open new rows.
  const SeriesWalk chain = ChainWalk(data, pb210, kFilterOnThreshold);
  EXPECT_EQ(Layout(data, chain), (Cells{{"Pb-210", 0, 0}, {"Bi-210", 1, 0}}));
  EXPECT_FALSE(chain.members[1].showLabel);
  EXPECT_EQ(chain.rowCount, 1);

  // The chart hands an empty label to the only daughter.
  const SeriesWalk chart = ChartWalk(data, *SeriesRootOf(data, pb210), kFilterOnThreshold);
  ASSERT_EQ(chart.members.size(), 2u);
  EXPECT_EQ(chart.members[1].label, QString());
  EXPECT_EQ(chart.members[1].a, 210);
  EXPECT_EQ(chart.members[1].z, 83);
  // Parent is the index in members of the member it came from, here the root at 0.
  EXPECT_EQ(chart.members[1].parent, 0);
}

TEST(SeriesWalk, LaterBranchOpensARowBelowTheEarlierSubtree) {
  // R -> D1 -> E1, R -> D2.
  SeriesFixture f;
  const int r = f.AddNuclide("Bi-212", 83, "60.55 m");
  const int d1 = f.AddNuclide("Po-212", 84, "0.3 us");
  const int e1 = f.AddNuclide("Pb-208", 82);
  const int d2 = f.AddNuclide("Tl-208", 81, "3.053 m");
  f.AddBranch(r, d1, "64.06", "b-");
  f.AddBranch(r, d2, "35.94", "a");
  f.AddBranch(d1, e1, "100", "a");
  f.AddBranch(d2, e1, "100", "b-");
  const NuclearData data = f.Build();

  const SeriesWalk chain = ChainWalk(data, r, kFilterOnThreshold);
  // Pb-208 appears twice, once under each route. Tl-208 is R's second record, so it opens row 1
  // below the whole Po-212 subtree.
  EXPECT_EQ(Layout(data, chain),
            (Cells{{"Bi-212", 0, 0}, {"Po-212", 1, 0}, {"Pb-208", 2, 0}, {"Tl-208", 1, 1}, {"Pb-208", 2, 1}}));
  EXPECT_EQ(chain.rowCount, 2);
  const SeriesMember& po = chain.members[1];
  // A label is shown when the parent has more than one record. The single-branch test above shows
  // none.
  EXPECT_TRUE(po.showLabel);  // first of two records
  EXPECT_EQ(po.label, "64.06%");
  EXPECT_EQ(po.ordinal, 0);
  const SeriesMember& tl = chain.members[3];
  EXPECT_TRUE(tl.showLabel);
  EXPECT_EQ(tl.label, "35.94%");
  EXPECT_EQ(tl.ordinal, 1);
  // fromRow is the row its connector starts from: R's row 0, not the row just above Tl-208.
  EXPECT_EQ(tl.fromRow, 0);
  EXPECT_EQ(tl.parent, 0);

  // The text copy: R, D1, E1 on the first line; D2 under D1's column.
  const SeriesTextLines text = SeriesTextWalk(data, r);
  EXPECT_EQ(text.lines, (QStringList{"  Bi-212  = Po-212  = Pb-208  ", "          = Tl-208  = Pb-208  "}));
  // SeriesText ends every line with "\r\n", including the last one.
  EXPECT_EQ(SeriesText(text.lines), "  Bi-212  = Po-212  = Pb-208  \r\n          = Tl-208  = Pb-208  \r\n");
}

TEST(SeriesWalk, TheRDEExampleAsCopiedText) {
  SeriesFixture f;
  const int r = f.AddNuclide("R-10", 5, "1 d");
  const int d1 = f.AddNuclide("D-10", 6, "1 h");
  const int e1 = f.AddNuclide("E-10", 7);
  const int d2 = f.AddNuclide("D-6", 3);
  f.AddBranch(r, d1, "50", "b-");
  f.AddBranch(r, d2, "50", "a");
  f.AddBranch(d1, e1, "100", "b-");
  const NuclearData data = f.Build();
  const QStringList lines = SeriesTextWalk(data, r).lines;
  ASSERT_EQ(lines.size(), 2);
  // Three cells of ten characters make 30. "  R-10    " is 2 spaces, the 4-character name and 4
  // spaces of padding. Each daughter cell starts with "= ".
  EXPECT_EQ(lines[0], "  R-10    = D-10    = E-10    ");
  EXPECT_EQ(lines[0].size(), 30);
  // The second line leaves the root's ten-character column blank, then "= D-6" padded to ten: 20
  // characters. Nothing follows D-6, so the line ends there.
  EXPECT_EQ(lines[1], "          = D-6     ");
  EXPECT_EQ(lines[1].size(), 20);
  EXPECT_EQ(Layout(data, ChainWalk(data, r, kFilterOnThreshold)),
            (Cells{{"R-10", 0, 0}, {"D-10", 1, 0}, {"E-10", 2, 0}, {"D-6", 1, 1}}));
}

TEST(SeriesWalk, NestedLaterBranchesAndRoutesThatMeetAgain) {
  // R -> A -> C -> E and A -> X; R -> B -> C -> E. C and its subtree appear
  // once per route; every later record opens a row below all rows used.
  SeriesFixture f;
  const int r = f.AddNuclide("Rn-100", 86, "1 d");
  const int a = f.AddNuclide("Ac-100", 89, "1 d");
  const int b = f.AddNuclide("Bi-100", 83, "1 d");
  const int c = f.AddNuclide("Cm-100", 96, "1 d");
  const int e = f.AddNuclide("Es-100", 99);
  const int x = f.AddNuclide("Xe-100", 54);
  f.AddBranch(r, a, "60", "a");
  f.AddBranch(r, b, "40", "b-");
  f.AddBranch(a, c, "90", "a");
  f.AddBranch(a, x, "10", "SF");
  f.AddBranch(b, c, "100", "b-");
  f.AddBranch(c, e, "100", "a");
  const NuclearData data = f.Build();

  const SeriesWalk chain = ChainWalk(data, r, kFilterOnThreshold);
  // Xe-100 is A's later record, so it opens row 1 under A's subtree. Bi-100 is R's later record
  // and opens row 2, below every row used so far rather than directly under R's first subtree.
  EXPECT_EQ(Layout(data, chain), (Cells{{"Rn-100", 0, 0},
                                        {"Ac-100", 1, 0},
                                        {"Cm-100", 2, 0},
                                        {"Es-100", 3, 0},
                                        {"Xe-100", 2, 1},
                                        {"Bi-100", 1, 2},
                                        {"Cm-100", 2, 2},
                                        {"Es-100", 3, 2}}));
  EXPECT_EQ(chain.rowCount, 3);
  // Index 5 is Bi-100. Its connector comes from R's row 0 although rows 1 and 2 lie in between.
  EXPECT_EQ(chain.members[5].fromRow, 0);  // R's second branch comes down from R's row

  // The chart walk visits the same members in the same order as the chain, repeats included.
  EXPECT_EQ(Names(data, ChartWalk(data, *SeriesRootOf(data, r), kFilterOnThreshold)),
            (QStringList{"Rn-100", "Ac-100", "Cm-100", "Es-100", "Xe-100", "Bi-100", "Cm-100", "Es-100"}));
  // Xe-100 sits at depth 2, so its line starts with two blank columns (20 spaces).
  EXPECT_EQ(SeriesTextWalk(data, r).lines,
            (QStringList{"  Rn-100  = Ac-100  = Cm-100  = Es-100  ", "                    = Xe-100  ",
                         "          = Bi-100  = Cm-100  = Es-100  "}));
}

// With the filter on, 2 and 2.0 are followed and 1.99 is not, so the threshold acts at 2 %. Texts
// with no number ("", "?", "abc") count as 100 % and are always followed. "<0.1" counts as 0.1 and
// "~100" as 100. With the filter off, even 1E-4 is followed.
TEST(SeriesWalk, FilterFollowsBranchesOfAtLeastTheThreshold) {
  struct Case {
    const char* fraction;
    int threshold;
    bool followed;
  };
  const Case cases[] = {
      {"1.5", kFilterOnThreshold, false},  {"2", kFilterOnThreshold, true},     {"2.0", kFilterOnThreshold, true},
      {"1.99", kFilterOnThreshold, false}, {"<0.1", kFilterOnThreshold, false}, {"~100", kFilterOnThreshold, true},
      {"", kFilterOnThreshold, true},      {"?", kFilterOnThreshold, true},     {"abc", kFilterOnThreshold, true},
      {"1.5", kFilterOffThreshold, true},  {"<0.1", kFilterOffThreshold, true}, {"1E-4", kFilterOffThreshold, true},
  };
  for (const Case& c : cases) {
    SeriesFixture f;
    const int r = f.AddNuclide("Po-218", 84, "3.1 m");
    const int main = f.AddNuclide("Pb-214", 82, "26.8 m");
    const int minor = f.AddNuclide("At-218", 85, "1.5 s");
    f.AddBranch(r, main, "99.98", "a");
    f.AddBranch(r, minor, c.fraction, "b-");
    const NuclearData data = f.Build();
    SCOPED_TRACE(std::string(c.fraction) + " at " + std::to_string(c.threshold));
    // Three members are the root, Pb-214 and At-218. Two means the minor branch was left out.
    const size_t expected = c.followed ? 3 : 2;
    EXPECT_EQ(ChainWalk(data, r, c.threshold).members.size(), expected);
    EXPECT_EQ(ChartWalk(data, *SeriesRootOf(data, r), c.threshold).members.size(), expected);
    // The text copy follows every branch that names a daughter.
    EXPECT_EQ(SeriesTextWalk(data, r).lines.size(), 2);
  }
}

TEST(SeriesWalk, FilteredFirstRecordLetsTheSecondOpenANewRow) {
  SeriesFixture f;
  // The minor branch (0.021 %) is listed first and falls below the filter; the main branch is
  // second.
  const int r = f.AddNuclide("Bi-214", 83, "19.9 m");
  const int minor = f.AddNuclide("Tl-210", 81, "1.3 m");
  const int main = f.AddNuclide("Po-214", 84, "164.3 us");
  f.AddBranch(r, minor, "0.021", "a");
  f.AddBranch(r, main, "99.979", "b-");
  const NuclearData data = f.Build();

  const SeriesWalk on = ChainWalk(data, r, kFilterOnThreshold);
  EXPECT_EQ(Layout(data, on), (Cells{{"Bi-214", 0, 0}, {"Po-214", 1, 1}}));
  EXPECT_EQ(on.rowCount, 2);
  // The filtered record still counts, so Po-214 keeps ordinal 1 and opens row 1 as a later record,
  // even though no member sits on row 0 after the root.
  EXPECT_EQ(on.members[1].ordinal, 1);
  EXPECT_EQ(on.members[1].fromRow, 0);
  EXPECT_TRUE(on.members[1].showLabel);
  // 99.979 is rounded to two decimals for the chain label.
  EXPECT_EQ(on.members[1].label, "99.98%");  // below 100 %: never "100%"

  // With the filter off the first record takes the root's row again.
  EXPECT_EQ(Layout(data, ChainWalk(data, r, kFilterOffThreshold)),
            (Cells{{"Bi-214", 0, 0}, {"Tl-210", 1, 0}, {"Po-214", 1, 1}}));
}

TEST(SeriesWalk, RecordZeroAndMissingDaughtersAreNeverFollowed) {
  // The plain Fixture has no filler, so He-4 really is record 0 here.
  Fixture f;
  const int zero = f.AddNuclide("He-4", 2);
  const int r = f.AddNuclide("Cf-252", 98, "2.645 y");
  const int cm = f.AddNuclide("Cm-248", 96, "3.48E5 y");
  f.AddBranch(r, zero, "100", "a");  // index 0: not shown, whatever its fraction
  f.AddBranch(r, -1, "3.09", "SF");  // not in the table
  f.AddBranch(r, cm, "96.91", "a");
  const NuclearData data = f.Build();
  ASSERT_EQ(zero, 0);

  // Both thresholds give the same members, so the filter does not decide this: index 0 and a
  // daughter outside the table are skipped regardless of their fraction.
  for (int threshold : {kFilterOnThreshold, kFilterOffThreshold}) {
    EXPECT_EQ(Names(data, ChainWalk(data, r, threshold)), (QStringList{"Cf-252", "Cm-248"}));
    EXPECT_EQ(Names(data, ChartWalk(data, *SeriesRootOf(data, r), threshold)), (QStringList{"Cf-252", "Cm-248"}));
  }
  // Cm-248 is the third record: it opens a row, and its connector starts
  // below the root (p = 0) although it is not the second record.
  const SeriesWalk chain = ChainWalk(data, r, kFilterOnThreshold);
  // Cm-248 is the third record (ordinal 2). The two skipped records before it still make it a
  // later record, so it opens row 1.
  EXPECT_EQ(chain.members[1].row, 1);
  EXPECT_EQ(chain.members[1].ordinal, 2);
  // The text walk also skips both records. Cf-252 stands alone on the first line, and Cm-248 goes
  // under it on a second line.
  EXPECT_EQ(SeriesTextWalk(data, r).lines, (QStringList{"  Cf-252  ", "          = Cm-248  "}));
}

TEST(BranchPercent, ChainAndChartLabels) {
  struct Case {
    const char* fraction;
    double percent;
    const char* chain;
    const char* chart;
  };
  const Case cases[] = {
      {"100", 100, "100%", "100%"},
      // Below 100 % never "100%": the decimals it takes not to.
      {"99.95", 99.95, "99.95%", "99.95%"},
      {"99.98", 99.98, "99.98%", "99.98%"},
      {"99.84", 99.84, "99.84%", "99.8%"},
      {"99.9", 99.9, "99.90%", "99.9%"},
      {"0.0213", 0.0213, "0.02%", "0.021%"},
      {"~100", 100, "100%", "100%"},
      {"<0.1", 0.1, "0.10%", "0.1%"},
      {" >50 ", 50, "50.00%", "50%"},
      {"2.5", 2.5, "2.50%", "2%"},  // half to even
      {"3.5", 3.5, "3.50%", "4%"},
      // A small branch is never "0": its significant digits.
      {"1.3E-4", 1.3e-4, "0.00013%", "0.00013%"},
      {"2.1E-6", 2.1e-6, "2.1E-6%", "2.1E-6%"},
      {"5", 100, "5", "5"},  // under 2 characters: its own label, 100 %
      {"", 100, "", ""},
      {"abc", 100, "", ""},  // no number: no label, 100 %
      {"~", 100, "~", "~"},
      {"1,5", 100, "", ""},  // the stored texts use a decimal point
  };
  // The C locale fixes a decimal point, so the expected labels in the table do not depend on the
  // user's locale.
  const QLocale c = QLocale::c();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fraction);
    // Both views parse the same percentage; only the label text differs. The chain keeps two
    // decimals (99.9 gives "99.90%"). The chart uses the fewest decimals that do not round to 100
    // (99.84 gives "99.8%").
    const BranchPercentage chain = BranchPercent(k.fraction, BranchView::Chain, c);
    const BranchPercentage chart = BranchPercent(k.fraction, BranchView::Chart, c);
    EXPECT_DOUBLE_EQ(chain.percent, k.percent);
    EXPECT_DOUBLE_EQ(chart.percent, k.percent);
    EXPECT_EQ(chain.label, QString::fromLatin1(k.chain));
    EXPECT_EQ(chart.label, QString::fromLatin1(k.chart));
  }
  // The chain label uses the user's decimal separator.
  EXPECT_EQ(BranchPercent("0.0213", BranchView::Chain, QLocale(QLocale::German)).label, "0,02%");
  // Large values are rounded to whole numbers with no group separator: 1234.6 gives "1235%".
  EXPECT_EQ(BranchPercent("1234.6", BranchView::Chain, QLocale(QLocale::German)).label, "1235%");
  // A small value keeps its significant digits in the chain label too, here with the German comma:
  // "0,00021%".
  EXPECT_EQ(BranchPercent("2.1E-4", BranchView::Chain, QLocale(QLocale::German)).label, "0,00021%");
}

TEST(SeriesWalk, ChartColoursFollowTheOrdinalAndStayFromTheFifthOn) {
  // A root with six branches; the fourth daughter has two branches of its
  // own, which leave fuchsia in force for the fifth and sixth.
  SeriesFixture f;
  const int r = f.AddNuclide("Am-242m", 95, "141 y");
  std::vector<int> d;
  // Six daughters of the same Z, so the ordinals 0 to 5 of the root's records can be told apart by
  // name.
  for (int k = 0; k < 6; ++k) d.push_back(f.AddNuclide("Np-" + std::to_string(230 + k), 93, "1 d"));
  const int g1 = f.AddNuclide("U-226", 92);
  const int g2 = f.AddNuclide("U-227", 92);
  for (int k = 0; k < 6; ++k) f.AddBranch(r, d[std::size_t(k)], "10", "a");
  f.AddBranch(d[3], g1, "50", "a");
  f.AddBranch(d[3], g2, "50", "a");
  const NuclearData data = f.Build();

  const SeriesRoot root = *SeriesRootOf(data, r);
  EXPECT_EQ(root.a, 242);
  EXPECT_EQ(root.z, 95);
  const SeriesWalk chart = ChartWalk(data, root, kFilterOnThreshold);
  std::vector<std::pair<std::string, BranchColour>> colours;
  for (const SeriesMember& m : chart.members) colours.emplace_back(data.Nuclide(m.nuclide).Name, m.colour);
  using C = BranchColour;
  // The colour is a running value through the whole walk. Ordinals 0, 1, 2 and 3 set red, fuchsia,
  // olive and blue. Higher ordinals keep whatever was set last. Np-233's own two records set red
  // and then fuchsia, and that fuchsia carries over to Np-234 and Np-235.
  EXPECT_EQ(colours, (std::vector<std::pair<std::string, BranchColour>>{{"Am-242m", C::Red},
                                                                        {"Np-230", C::Red},
                                                                        {"Np-231", C::Fuchsia},
                                                                        {"Np-232", C::Olive},
                                                                        {"Np-233", C::Blue},
                                                                        {"U-226", C::Red},
                                                                        {"U-227", C::Fuchsia},
                                                                        {"Np-234", C::Fuchsia},
                                                                        {"Np-235", C::Fuchsia}}));
  // A 10 % branch gives the chart label "10%" with no decimals.
  EXPECT_EQ(chart.members[1].label, "10%");
  EXPECT_EQ(chart.members[1].ordinal, 0);
  // Ordinal is the record's index among its parent's records. Index 8 is Np-235, the root's sixth
  // record.
  EXPECT_EQ(chart.members[8].ordinal, 5);
}

TEST(SeriesWalk, FilteredRecordsStillChooseTheColour) {
  // The second record is filtered out but sets fuchsia; the fifth record
  // keeps the olive of the third.
  SeriesFixture f;
  const int r = f.AddNuclide("Ra-226", 88, "1600 y");
  std::vector<int> d;
  for (int k = 0; k < 5; ++k) d.push_back(f.AddNuclide("Rn-" + std::to_string(218 + k), 86));
  f.AddBranch(r, d[0], "1.0", "a");
  f.AddBranch(r, d[1], "1.0", "a");
  f.AddBranch(r, d[2], "50", "a");
  f.AddBranch(r, d[3], "1.0", "a");
  f.AddBranch(r, d[4], "50", "a");
  const NuclearData data = f.Build();
  // The branches are 1, 1, 50, 1 and 50 %, so with the filter on only the third and fifth are
  // followed.
  const SeriesWalk chart = ChartWalk(data, *SeriesRootOf(data, r), kFilterOnThreshold);
  ASSERT_EQ(chart.members.size(), 3u);
  // The third record has ordinal 2, which sets olive.
  EXPECT_EQ(chart.members[1].colour, BranchColour::Olive);
  // The fourth record (ordinal 3) is filtered out but still sets blue. The fifth (ordinal 4) sets
  // nothing and keeps that blue.
  EXPECT_EQ(chart.members[2].colour, BranchColour::Blue);  // left in force by the filtered fourth
}

TEST(SeriesWalk, ALoopInDamagedDataStopsAtTheDepthGuard) {
  SeriesFixture f;
  const int a = f.AddNuclide("Rn-220", 86, "55.6 s");
  const int b = f.AddNuclide("Po-216", 84, "0.145 s");
  f.AddBranch(a, b, "100", "a");
  f.AddBranch(b, a, "100", "a");  // damaged: back to the parent
  const NuclearData data = f.Build();

  const SeriesWalk chain = ChainWalk(data, a, kFilterOnThreshold);
  // The root plus one member per generation up to the guard gives kMaxSeriesDepth + 1 members. The
  // last one sits exactly at the guard depth.
  EXPECT_EQ(chain.members.size(), std::size_t(kMaxSeriesDepth + 1));
  EXPECT_EQ(chain.members.back().depth, kMaxSeriesDepth);
  EXPECT_TRUE(chain.problem.contains("200 generations")) << chain.problem.toStdString();
  const SeriesWalk chart = ChartWalk(data, *SeriesRootOf(data, a), kFilterOnThreshold);
  EXPECT_EQ(chart.members.size(), std::size_t(kMaxSeriesDepth + 1));
  EXPECT_FALSE(chart.problem.isEmpty());
  const SeriesTextLines text = SeriesTextWalk(data, a);
  ASSERT_EQ(text.lines.size(), 1);
  // Each member has a single record, so everything stays on one line, ten characters per cell.
  EXPECT_EQ(text.lines[0].size(), 10 * (kMaxSeriesDepth + 1));
  EXPECT_FALSE(text.problem.isEmpty());
}

TEST(SeriesWalk, ABranchingLoopStopsAtTheMemberGuard) {
  // Two records from A to B and one back: without a count limit the depth
  // guard alone would leave 2^100 paths to walk.
  SeriesFixture f;
  const int a = f.AddNuclide("Rn-220", 86, "55.6 s");
  const int b = f.AddNuclide("Po-216", 84, "0.145 s");
  // Two records from A to B double the paths at every generation. Here the member count guard
  // stops the walk first.
  f.AddBranch(a, b, "50", "a");
  f.AddBranch(a, b, "50", "a");
  f.AddBranch(b, a, "100", "a");
  const NuclearData data = f.Build();
  const SeriesWalk chain = ChainWalk(data, a, kFilterOnThreshold);
  // The chain stops at exactly kMaxSeriesMembers members and reports a problem.
  EXPECT_EQ(chain.members.size(), std::size_t(kMaxSeriesMembers));
  EXPECT_FALSE(chain.problem.isEmpty());
  const SeriesTextLines text = SeriesTextWalk(data, a);
  EXPECT_FALSE(text.problem.isEmpty());
  // The text walk is bounded by the same member cap, counted in lines.
  EXPECT_LE(text.lines.size(), kMaxSeriesMembers);
}

TEST(SeriesWalk, IndexOutsideTheTableEndsTheWalkWithAReason) {
  SeriesFixture f;
  const int a = f.AddNuclide("Rn-222", 86, "3.8235 d");
  const int b = f.AddNuclide("Po-218", 84, "3.1 m");
  f.AddBranch(a, b, "100", "a");
  f.AddBranch(b, 9999, "100", "a");
  const NuclearData data = f.Build();
  // The walk keeps every member found before the bad index. The problem text starts with "damaged
  // decay data" and is reported by all three walks.
  const SeriesWalk chain = ChainWalk(data, a, kFilterOnThreshold);
  EXPECT_EQ(Names(data, chain), (QStringList{"Rn-222", "Po-218"}));
  EXPECT_TRUE(chain.problem.startsWith("damaged decay data")) << chain.problem.toStdString();
  EXPECT_FALSE(ChartWalk(data, *SeriesRootOf(data, a), kFilterOnThreshold).problem.isEmpty());
  EXPECT_FALSE(SeriesTextWalk(data, a).problem.isEmpty());
}

TEST(SeriesWalk, ChartLeavesOutADaughterWithoutAMassNumber) {
  SeriesFixture f;
  const int a = f.AddNuclide("Rn-222", 86, "3.8235 d");
  const int bad = f.AddNuclide("Po-x", 84, "3.1 m");
  f.AddBranch(a, bad, "100", "a");
  const NuclearData data = f.Build();
  // The chart needs a mass number to place a member, and "Po-x" has none. The chart leaves it out
  // and names it in the problem text.
  const SeriesWalk chart = ChartWalk(data, *SeriesRootOf(data, a), kFilterOnThreshold);
  EXPECT_EQ(chart.members.size(), 1u);
  EXPECT_TRUE(chart.problem.contains("Po-x")) << chart.problem.toStdString();
  EXPECT_EQ(ChainWalk(data, a, kFilterOnThreshold).members.size(), 2u);  // the chain needs no A
}

TEST(SeriesRoot, MassNumberDecidesWhetherASeriesOpens) {
  SeriesFixture f;
  const int ir = f.AddNuclide("Ir-192m2", 77, "241 y");
  const int tc = f.AddNuclide("Tc-99m", 43, "6.01 h");
  const int bad = f.AddNuclide("Xx-abc", 110);
  const NuclearData data = f.Build();
  // The mass number is read from the digits after the hyphen. A metastable suffix such as "m2" or
  // "m" does not change it.
  ASSERT_TRUE(SeriesRootOf(data, ir));
  EXPECT_EQ(SeriesRootOf(data, ir)->a, 192);
  EXPECT_EQ(SeriesRootOf(data, ir)->z, 77);
  EXPECT_EQ(SeriesRootOf(data, tc)->a, 99);
  // "Xx-abc" has no digits, so no root. Index -1 and NuclideCount() are outside the table, so no
  // root either.
  EXPECT_FALSE(SeriesRootOf(data, bad));
  EXPECT_FALSE(SeriesRootOf(data, -1));
  EXPECT_FALSE(SeriesRootOf(data, data.NuclideCount()));
  // The caption is built from the root: the element's name, then " : " and the nuclide's name.
  EXPECT_EQ(SeriesCaption(data, *SeriesRootOf(data, tc)), "Decay Series for Technetium : Tc-99m");
}

TEST(SeriesRealData, Uranium238ChainReachesLead206AndTheTextHoldsEveryMember) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  const int u238 = halvora::testing::RealNuclide("U-238");
  const SeriesWalk chain = ChainWalk(data, u238, kFilterOnThreshold);
  EXPECT_TRUE(chain.problem.isEmpty()) << chain.problem.toStdString();
  const QStringList names = Names(data, chain);
  for (const char* member : {"Th-234", "U-234", "Th-230", "Ra-226", "Rn-222", "Po-218", "Pb-214", "Bi-214", "Po-214",
                             "Pb-210", "Bi-210", "Po-210", "Pb-206"})
    EXPECT_TRUE(names.contains(member)) << member;
  // The chain ends at stable lead 206, the last member visited.
  EXPECT_EQ(names.back(), "Pb-206");

  const SeriesTextLines text = SeriesTextWalk(data, u238);
  EXPECT_TRUE(text.problem.isEmpty());
  const QString copy = SeriesText(text.lines);
  EXPECT_TRUE(copy.startsWith("  U-238   "));
  // Every member the chain shows with the filter off is in the copy, and
  // every cell of the copy is such a member.
  const QStringList all = Names(data, ChainWalk(data, u238, kFilterOffThreshold));
  // The text walk follows every branch that names a daughter, so it is compared with the chain at
  // the filter-off threshold. Every member after the root appears as a "= name " cell.
  for (const QString& name : all.mid(1)) EXPECT_TRUE(copy.contains("= " + name + " ")) << name.toStdString();
  int cells = 0;
  for (const QString& line : text.lines) {
    // Every line is a whole number of ten-character cells.
    EXPECT_EQ(line.size() % 10, 0);
    for (int k = 0; k < line.size(); k += 10) cells += !line.mid(k, 10).trimmed().isEmpty();
  }
  // Counting non-blank cells, repeats included, gives exactly the filter-off member count. So the
  // copy holds no cell beyond those members.
  EXPECT_EQ(cells, all.size());
}

TEST(SeriesRealData, MetastableMassNumbers) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *halvora::testing::RealData();
  // The same metastable parsing as the hand-made test above, checked against the real records.
  EXPECT_EQ(SeriesRootOf(data, halvora::testing::RealNuclide("Ir-192m2"))->a, 192);
  EXPECT_EQ(SeriesRootOf(data, halvora::testing::RealNuclide("Tc-99m"))->a, 99);
  EXPECT_EQ(SeriesRootOf(data, halvora::testing::RealNuclide("Tc-99m"))->z, 43);
}
