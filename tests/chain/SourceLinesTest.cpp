// The lines of a source with its descendants, against values compiled
// independently (the evaluated intensities per decay of the parent), the
// transient-equilibrium factor and the textbook Bateman sum worked out here
// from the records' half-lives.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chain/ChainNetwork.h"
#include "chain/SourceLines.h"
#include "data/NuclideQueries.h"
#include "support/RealData.h"

namespace halvora {
namespace {

using testing::RealData;
using testing::RealNuclide;
using testing::RecordDir;

std::vector<SourceLine> Lines(const std::string& parent, EmissionKind kind, const SourceView& view) {
  const SourceLinesResult r =
      ReadSourceLines(RecordDir(), *RealData(), kind, SourceMembers(*RealData(), RealNuclide(parent), view));
  EXPECT_TRUE(r.ok()) << r.error;
  return r.lines;
}

SourceView Equilibrium() { return *SourceViewFromText(QStringLiteral("equilibrium")); }
SourceView Age(const char* text) { return *SourceViewFromText(QString::fromLatin1(text)); }

// The line of the emitter closest to the energy; fails when it has none within 0.5 keV.
SourceLine LineOf(const std::vector<SourceLine>& lines, const std::string& emitter, double energy) {
  const int e = RealNuclide(emitter);
  const SourceLine* best = nullptr;
  for (const SourceLine& l : lines)
    if (l.emitter == e && (!best || std::fabs(l.line.Energy - energy) < std::fabs(best->line.Energy - energy)))
      best = &l;
  if (!best || std::fabs(best->line.Energy - energy) > 0.5) {
    ADD_FAILURE() << "no line of " << emitter << " at " << energy << " keV";
    return {};
  }
  return *best;
}

bool HasEmitter(const std::vector<SourceMember>& members, const std::string& name) {
  for (const SourceMember& m : members)
    if (m.nuclide == RealNuclide(name)) return true;
  return false;
}

double HalfLife(const std::string& name) { return *HalfLifeSeconds(RealData()->Nuclide(RealNuclide(name)).HalfLife); }

TEST(SourceView, ReadsEquilibriumAndAges) {
  EXPECT_EQ(SourceViewFromText(QStringLiteral("Equilibrium"))->mode, SourceMode::Equilibrium);
  EXPECT_EQ(SourceViewFromText(QStringLiteral("own"))->mode, SourceMode::Own);
  const auto age = SourceViewFromText(QStringLiteral(" 30 d "));
  ASSERT_TRUE(age);
  EXPECT_EQ(age->mode, SourceMode::Age);
  EXPECT_DOUBLE_EQ(age->ageSeconds, 30 * 86400.0);
  EXPECT_EQ(SourceViewText(*age), QStringLiteral("30 d"));
  EXPECT_EQ(SourceViewCaption(*age), QStringLiteral("at Source Age 30 d"));
  for (const char* bad : {"", "30", "-1 d", "30 weeks", "2E30 y", "equilibria"})
    EXPECT_FALSE(SourceViewFromText(QLatin1String(bad))) << bad;
}

TEST(SourceLines, OwnLinesAreTheNuclidesAlone) {
  REQUIRE_REAL_DATA();
  const std::vector<SourceLine> lines = Lines("Cs-137", kGamma, SourceView{});
  for (const SourceLine& l : lines) EXPECT_EQ(l.emitter, RealNuclide("Cs-137"));
  for (const SourceLine& l : lines) EXPECT_GT(std::fabs(l.line.Energy - 661.657), 1.0);
  // Age 0: the source is still pure parent.
  EXPECT_EQ(SourceMembers(*RealData(), RealNuclide("Ra-226"), Age("0 s")).size(), 1u);
}

TEST(SourceLines, EquilibriumGivesTheIntensitiesPerDecayOfTheParent) {
  REQUIRE_REAL_DATA();
  struct Case {
    const char* parent;
    EmissionKind kind;
    const char* emitter;
    double energy, percent, tolerance;
  } cases[] = {
      {"Cs-137", kGamma, "Ba-137m", 661.657, 85.1, 0.15},  // 0.947 x 89.9
      {"Th-232", kGamma, "Tl-208", 2614.5, 35.9, 0.2},     // 0.3594 x 99.75
      {"Ra-226", kGamma, "Bi-214", 609.3, 45.5, 0.5},      // secular: Bi-214's own intensity
      {"Ra-226", kAlpha, "Po-214", 7686.8, 100.0, 0.1},    // through Po-218 -> Pb-214 and At-218
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    const SourceLine line = LineOf(Lines(c.parent, c.kind, Equilibrium()), c.emitter, c.energy);
    EXPECT_NEAR(line.line.Intensity, c.percent, c.tolerance);
  }
}

TEST(SourceLines, TransientEquilibriumOfMo99) {
  REQUIRE_REAL_DATA();
  const double tMo = HalfLife("Mo-99"), tTc = HalfLife("Tc-99m");
  const double factor = tMo / (tMo - tTc);  // l_Tc / (l_Tc - l_Mo)
  EXPECT_NEAR(factor, 1.10, 0.005);
  double branch = 0;  // Mo-99 -> Tc-99m, from the records
  const NuclideRecord& mo = RealData()->Nuclide(RealNuclide("Mo-99"));
  for (int b = mo.Branches.First; b < mo.Branches.End; ++b)
    if (RealData()->Branch(b).DaughterIndex == RealNuclide("Tc-99m"))
      branch += *BranchFraction(RealData()->Branch(b).Fraction);
  ASSERT_GT(branch, 0.8);
  const double own = LineOf(Lines("Tc-99m", kGamma, SourceView{}), "Tc-99m", 140.511).line.Intensity;
  const double scaled = LineOf(Lines("Mo-99", kGamma, Equilibrium()), "Tc-99m", 140.511).line.Intensity;
  EXPECT_NEAR(scaled, own * branch * factor, 1e-4 * scaled);
}

TEST(SourceLines, EquilibriumLeavesOutMembersThatLiveLongerThanTheParent) {
  REQUIRE_REAL_DATA();
  // Rn-222 -> ... -> Pb-210 (22 y): Pb-210 and what lies below it never catch up.
  const auto rn = SourceMembers(*RealData(), RealNuclide("Rn-222"), Equilibrium());
  EXPECT_TRUE(HasEmitter(rn, "Bi-214"));
  for (const char* absent : {"Pb-210", "Bi-210", "Po-210"}) EXPECT_FALSE(HasEmitter(rn, absent)) << absent;
  const auto mo = SourceMembers(*RealData(), RealNuclide("Mo-99"), Equilibrium());
  EXPECT_TRUE(HasEmitter(mo, "Tc-99m"));
  EXPECT_FALSE(HasEmitter(mo, "Tc-99"));
  // A stable nuclide is a source of nothing but itself.
  EXPECT_EQ(SourceMembers(*RealData(), RealNuclide("Pb-208"), Equilibrium()).size(), 1u);
}

// A_n(t) / A_1(t) of a chain 1 -> 2 -> ... -> n of pure 1 at age 0 (all
// branches 1), by the textbook Bateman sum.
long double BatemanActivityRatio(const std::vector<long double>& lambda, long double t) {
  long double sum = 0;
  for (std::size_t i = 0; i < lambda.size(); ++i) {
    long double denominator = 1;
    for (std::size_t j = 0; j < lambda.size(); ++j)
      if (j != i) denominator *= lambda[j] - lambda[i];
    sum += std::exp(-lambda[i] * t) / denominator;
  }
  long double product = 1;
  for (std::size_t i = 1; i < lambda.size(); ++i) product *= lambda[i];
  return product * sum / std::exp(-lambda[0] * t);
}

TEST(SourceLines, AgeFollowsTheBatemanSolution) {
  REQUIRE_REAL_DATA();
  // Ra-226 at 1 d: Rn-222 grows in, three short-lived steps follow it.
  std::vector<long double> lambda;
  for (const char* n : {"Ra-226", "Rn-222", "Po-218", "Pb-214", "Bi-214"})
    lambda.push_back(std::log(2.0L) / HalfLife(n));
  long double equilibrium = 1;
  for (std::size_t i = 1; i < lambda.size(); ++i) equilibrium *= lambda[i] / (lambda[i] - lambda[0]);
  const double expected = double(BatemanActivityRatio(lambda, 86400) / equilibrium);
  EXPECT_NEAR(expected, 0.158, 0.002);
  const double atAge = LineOf(Lines("Ra-226", kGamma, Age("1 d")), "Bi-214", 609.3).line.Intensity;
  const double atEquilibrium = LineOf(Lines("Ra-226", kGamma, Equilibrium()), "Bi-214", 609.3).line.Intensity;
  EXPECT_NEAR(atAge / atEquilibrium, expected, 1e-4);
}

TEST(SourceLines, AnOldSourceReachesEquilibrium) {
  REQUIRE_REAL_DATA();
  // Th-232's longest-lived descendant is Ra-228 (5.75 y): after 500 y every
  // ratio is its equilibrium value, whatever the branchings in between.
  for (const char* parent : {"Th-232", "Cs-137", "Mo-99"}) {
    SCOPED_TRACE(parent);
    const auto eq = SourceMembers(*RealData(), RealNuclide(parent), Equilibrium());
    const auto old =
        SourceMembers(*RealData(), RealNuclide(parent), Age(std::string(parent) == "Mo-99" ? "300 d" : "500 y"));
    for (const SourceMember& e : eq) {
      bool seen = false;
      for (const SourceMember& o : old)
        if (o.nuclide == e.nuclide) {
          seen = true;
          EXPECT_NEAR(o.activityRatio, e.activityRatio, 1e-6 * e.activityRatio) << RealData()->Nuclide(e.nuclide).Name;
        }
      EXPECT_TRUE(seen) << RealData()->Nuclide(e.nuclide).Name;
    }
  }
  // A source older than the range of double holds no parent to count per.
  EXPECT_TRUE(SourceMembers(*RealData(), RealNuclide("Tc-99m"), Age("1E6 y")).empty());
}

}  // namespace
}  // namespace halvora

namespace halvora {
namespace {

// Every nuclide of the data in the two source modes: the parent first with
// ratio 1, every ratio finite and above the cut, each member once.
TEST(SourceLines, EveryNuclideAsASource) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  int withDescendants = 0;
  for (const char* text : {"equilibrium", "1 d"}) {
    const SourceView view = *SourceViewFromText(QLatin1String(text));
    for (int i = 0; i < data.NuclideCount(); ++i) {
      const std::vector<SourceMember> members = SourceMembers(data, i, view);
      if (members.empty()) continue;  // decayed beyond the range of double at 1 d
      ASSERT_EQ(members[0].nuclide, i) << data.Nuclide(i).Name;
      ASSERT_EQ(members[0].activityRatio, 1.0);
      std::vector<bool> seen(std::size_t(data.NuclideCount()), false);
      for (const SourceMember& m : members) {
        ASSERT_FALSE(seen[std::size_t(m.nuclide)]) << data.Nuclide(i).Name << " " << data.Nuclide(m.nuclide).Name;
        seen[std::size_t(m.nuclide)] = true;
        ASSERT_TRUE(std::isfinite(m.activityRatio) && m.activityRatio >= kSmallestActivityRatio)
            << text << " " << data.Nuclide(i).Name << " " << data.Nuclide(m.nuclide).Name << " " << m.activityRatio;
      }
      withDescendants += members.size() > 1;
    }
  }
  EXPECT_GT(withDescendants, 1000);
}

}  // namespace
}  // namespace halvora
