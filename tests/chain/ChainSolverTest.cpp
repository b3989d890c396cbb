// The decay chain solver against closed formulas, a high-precision reference
// of the whole decay matrix, and facts of the real data.
#include <gtest/gtest.h>

#include <cmath>

#include "ChainReference.h"
#include "chain/ChainSolver.h"
#include "support/Fixtures.h"
#include "support/RealData.h"

namespace halvora {
namespace {

using testing::Fixture;
using testing::RealData;
using testing::RealNuclide;
using testing::ReferencePrecision;
using testing::ReferenceSolve;

constexpr double kYear = 365.25 * 86400;

double RelativeError(double value, long double expected) {
  if (expected == 0) return value == 0 ? 0 : INFINITY;
  return double(std::fabs((long double)value - expected) / std::fabs(expected));
}

TEST(HalfLifeSeconds, ReadsTheTextsOfTheRecords) {
  struct Case {
    const char* text;
    double seconds;  // 0: none
  } cases[] = {{"30.08 y", 30.08 * kYear},
               {"4.463E9 y", 4.463e9 * kYear},
               {"3.8215 d", 3.8215 * 86400},
               {"20 h", 72000},
               {"~10 ms", 0.01},
               {"164.3 us", 164.3e-6},
               {"5 ns", 5e-9},
               {"300 ps", 3e-10},
               {"2 m", 120},
               {"?", 0},
               {"12 parsecs", 0},
               {"abc s", 0}};
  for (const Case& c : cases) {
    const auto s = HalfLifeSeconds(c.text);
    if (c.seconds == 0) {
      EXPECT_FALSE(s) << c.text;
    } else {
      ASSERT_TRUE(s) << c.text;
      EXPECT_NEAR(*s, c.seconds, 1e-14 * c.seconds) << c.text;
    }
  }
  EXPECT_TRUE(std::isinf(*HalfLifeSeconds("stable")));
}

// A -> B with the given half-lives in seconds.
struct TwoMembers {
  ChainNetwork network;
  explicit TwoMembers(const std::string& a, const std::string& b) {
    Fixture f;
    const int pa = f.AddNuclide("Xa-100", 54, a);
    const int pb = f.AddNuclide("Xb-100", 55, b);
    f.AddBranch(pa, pb, "100", "b-");
    data = f.Build();
    network = BuildChainNetwork(data, {pa});
  }
  NuclearData data;
};

TEST(ChainSolver, OneHalfLifeLeavesHalfTheAtoms) {
  TwoMembers chain("8.02 d", "stable");
  const ChainSolution s = ChainSolver(chain.network, {1e20}).Solve(8.02 * 86400);
  EXPECT_NEAR(s.atoms[0], 0.5e20, 1e-13 * 1e20);
  EXPECT_NEAR(s.atoms[1], 0.5e20, 1e-13 * 1e20);
  EXPECT_NEAR(s.decays[0], 0.5e20, 1e-13 * 1e20);
  EXPECT_EQ(s.leftNetwork, 0);
}

// The closed two-member formula N2 = N0 l1 / (l2 - l1) (e^-l1 t - e^-l2 t),
// written with expm1 so that it keeps its digits, and the equal-half-life
// limit N0 l t e^-lt; decays of the daughter from conservation.
TEST(ChainSolver, ParentAndDaughterMatchTheClosedFormula) {
  const char* daughters[] = {"1 s", "1 h", "6.01 h", "6.0100001 h", "6.01 h", "1 y", "1E9 y"};
  const double times[] = {1e-12, 1e-3, 60, 3600 * 6.01, 86400, 30 * 86400, 1e3 * kYear};
  for (const char* d : daughters) {
    TwoMembers chain("6.01 h", d);
    const ChainSolver solver(chain.network, {1});
    const long double l1 = std::log(2.0L) / (6.01L * 3600), l2 = std::log(2.0L) / *HalfLifeSeconds(d);
    for (double t : times) {
      long double expected;
      if (l1 == l2) {
        expected = l1 * t * std::exp(-l1 * t);
      } else {
        const long double gap = std::fabs(l2 - l1);
        expected = l1 / gap * std::exp(-std::min(l1, l2) * t) * -std::expm1(-gap * (long double)t);
      }
      const ChainSolution s = solver.Solve(t);
      EXPECT_LT(RelativeError(s.atoms[1], expected), 1e-12) << d << " at " << t << " s";
      EXPECT_LT(RelativeError(s.atoms[0], std::exp(-l1 * t)), 1e-13) << d << " at " << t << " s";
      // Every atom the parent lost is in the daughter or has decayed from it.
      const long double parentDecays = -std::expm1(-l1 * (long double)t);
      EXPECT_NEAR(s.decays[1], double(parentDecays - expected), 1e-13 * double(parentDecays))
          << d << " at " << t << " s";
    }
  }
}

// A network built to defeat the textbook methods: half-lives from 1 ps to
// 1e16 y (ratio above 1e35), two members with equal half-lives on one path,
// two nearly equal ones, branches that meet again, a fission branch and a
// daughter outside the table.
struct HardNetwork {
  NuclearData data;
  ChainNetwork network;
  int start = -1;
  HardNetwork() {
    Fixture f;
    start = f.AddNuclide("U-240", 92, "1E16 y");
    const int b = f.AddNuclide("Np-240", 93, "1 us");
    const int c = f.AddNuclide("Pu-240", 94, "6561 y");
    const int d = f.AddNuclide("Pu-240m", 94, "6561 y");
    const int e = f.AddNuclide("U-236", 92, "6561.0001 y");
    const int g = f.AddNuclide("Th-232", 90, "300 ps");
    const int h = f.AddNuclide("Ra-228", 88, "5.75 y");
    const int k = f.AddNuclide("Pb-208", 82, "stable");
    f.AddBranch(start, b, "99", "b-");
    f.AddBranch(start, -1, "1", "SF");
    f.AddBranch(b, c, "60", "b-");
    f.AddBranch(b, d, "40", "b-");
    f.AddBranch(c, e, "100", "a");
    f.AddBranch(d, e, "100", "IT");
    f.AddBranch(e, g, "70", "a");
    f.AddBranch(e, h, "29", "a");
    f.AddBranch(g, h, "100", "a");
    f.AddBranch(h, k, "90", "a");
    f.AddBranch(h, -1, "10", "b-");
    data = f.Build();
    network = BuildChainNetwork(data, {start});
  }
};

TEST(ChainSolver, HardNetworkMatchesTheQuadPrecisionReference) {
  const HardNetwork hard;
  ASSERT_EQ(hard.network.Size(), 8);
  std::vector<double> initial(8, 0);
  initial[std::size_t(hard.network.MemberOf(hard.start))] = 1e24;
  const ChainSolver solver(hard.network, initial);
  for (double t : {1e-12, 1e-9, 1e-6, 1e-3, 1.0, 86400.0, kYear, 6561 * kYear, 1e6 * kYear, 1e12 * kYear}) {
    const ChainSolution s = solver.Solve(t);
    const auto ref = ReferenceSolve(hard.network, initial, t, true);
    for (int m = 0; m < 8; ++m) {
      if (ref.atoms[std::size_t(m)] > 1e-30 * 1e24) {
        EXPECT_LT(RelativeError(s.atoms[std::size_t(m)], ref.atoms[std::size_t(m)]), 1e-9)
            << "member " << m << " at " << t << " s: " << s.atoms[std::size_t(m)] << " vs "
            << double(ref.atoms[std::size_t(m)]);
      }
      if (ref.decays[std::size_t(m)] > 1e-30 * 1e24) {
        EXPECT_LT(RelativeError(s.decays[std::size_t(m)], ref.decays[std::size_t(m)]), 1e-9)
            << "decays of member " << m << " at " << t << " s";
      }
    }
    if (ref.leftNetwork > 1e-30 * 1e24) {
      EXPECT_LT(RelativeError(s.leftNetwork, ref.leftNetwork), 1e-9) << t;
    }
  }
}

TEST(ChainNetwork, BranchFractionsAboveHundredAreScaledAndMissingOnesLeave) {
  Fixture f;
  const int a = f.AddNuclide("Ga-74m", 31, "9.5 s");
  const int b = f.AddNuclide("Ga-74", 31, "8.12 m");
  const int c = f.AddNuclide("Ge-74", 32, "stable");
  f.AddBranch(a, b, "75", "IT");
  f.AddBranch(a, c, "35", "b-");
  f.AddBranch(b, c, "90", "b-");
  const NuclearData data = f.Build();
  const ChainNetwork net = BuildChainNetwork(data, {a});
  ASSERT_EQ(net.Size(), 3);
  const ChainMember& m = net.members[std::size_t(net.MemberOf(a))];
  EXPECT_TRUE(m.scaledBranches);
  EXPECT_NEAR(m.daughters[0].fraction + m.daughters[1].fraction, 1.0, 1e-15);
  EXPECT_NEAR(m.leaves, 0, 1e-15);
  EXPECT_NEAR(net.members[std::size_t(net.MemberOf(b))].leaves, 0.1, 1e-15);
  // Atoms are conserved: what does not reach Ge-74 left the network.
  const ChainSolution s = ChainSolver(net, {1e6, 0, 0}).Solve(3600 * 24);
  EXPECT_NEAR(s.atoms[2] + s.leftNetwork, 1e6, 1e-6);
  EXPECT_NEAR(s.leftNetwork, 0.1 * 1e6 * 75 / 110, 1e-3);
}

TEST(ChainNetwork, ParentsBeforeDaughtersAndStartsInTheOrderGiven) {
  Fixture f;
  const int xe = f.AddNuclide("Xe-140", 54, "13.6 s");
  const int cs = f.AddNuclide("Cs-140", 55, "63.7 s");
  const int ba = f.AddNuclide("Ba-140", 56, "12.75 d");
  const int co = f.AddNuclide("Co-60", 27, "5.2714 y");
  const int ni = f.AddNuclide("Ni-60", 28, "stable");
  f.AddBranch(xe, cs, "100", "b-");
  f.AddBranch(cs, ba, "100", "b-");
  f.AddBranch(co, ni, "100", "b-");
  const NuclearData data = f.Build();
  // Cs-140 is also a daughter of Xe-140: it comes after it whatever the order given.
  const ChainNetwork net = BuildChainNetwork(data, {co, cs, xe});
  std::vector<int> order;
  for (const ChainMember& m : net.members) order.push_back(m.nuclide);
  EXPECT_EQ(order, (std::vector<int>{co, ni, xe, cs, ba}));
}

TEST(ChainNetwork, UnknownHalfLifeIsHeldAsStableAndFlagged) {
  Fixture f;
  const int a = f.AddNuclide("Xe-140", 54, "13.6 s");
  const int b = f.AddNuclide("Cs-140", 55, "?");
  const int c = f.AddNuclide("Ba-140", 56, "12.75 d");
  f.AddBranch(a, b, "100", "b-");
  f.AddBranch(b, c, "100", "b-");
  const NuclearData data = f.Build();
  const ChainNetwork net = BuildChainNetwork(data, {a});
  ASSERT_EQ(net.Size(), 2);  // Ba-140 is not reached through a member held as stable
  EXPECT_TRUE(net.members[1].unknownHalfLife);
  EXPECT_EQ(net.members[1].lambda, 0);
  const ChainSolution s = ChainSolver(net, {1, 0}).Solve(1e6);
  EXPECT_NEAR(s.atoms[1], 1, 1e-15);
}

TEST(ChainSolverRealData, SecularEquilibriumOfRadium226After100Days) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const int ra = RealNuclide("Ra-226"), rn = RealNuclide("Rn-222");
  const ChainNetwork net = BuildChainNetwork(data, {ra});
  std::vector<double> initial(std::size_t(net.Size()), 0);
  initial[std::size_t(net.MemberOf(ra))] = 1e20;
  const ChainSolution s = ChainSolver(net, initial).Solve(100 * 86400);
  const auto activity = [&](int nuclide) {
    const int m = net.MemberOf(nuclide);
    return net.members[std::size_t(m)].lambda * s.atoms[std::size_t(m)];
  };
  // Transient equilibrium, closed form: A_Rn / A_Ra = l2 / (l2 - l1) (1 - e^-(l2 - l1) t).
  // After 100 days Rn-222 has grown in to 1.4e-8 of that limit, and the limit
  // itself lies T_Rn / T_Ra = 6.5e-6 above 1: so within 1e-6 of the parent's
  // activity only once the parent's own decay is allowed for.
  const long double l1 = std::log(2.0L) / (1600 * 365.25L), l2 = std::log(2.0L) / 3.8215L;  // per day
  const long double ratio = l2 / (l2 - l1) * -std::expm1(-(l2 - l1) * 100);
  EXPECT_LT(RelativeError(activity(rn) / activity(ra), ratio), 1e-12);
  EXPECT_NEAR(activity(rn) / activity(ra), 1.0, 1e-5);
}

TEST(ChainSolverRealData, Uranium238NetworkConservesAtomsAfter1E10Years) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const int u = RealNuclide("U-238");
  const ChainNetwork net = BuildChainNetwork(data, {u});
  std::vector<double> initial(std::size_t(net.Size()), 0);
  initial[std::size_t(net.MemberOf(u))] = 1e25;
  const ChainSolution s = ChainSolver(net, initial).Solve(1e10 * kYear);
  double total = s.leftNetwork;
  for (double a : s.atoms) total += a;
  EXPECT_NEAR(total / 1e25, 1.0, 1e-12);
  // Pb-206 holds nearly all that decayed, 1 - 2^(-1e10 / 4.463e9); the rest
  // (U-234, Th-230, Ra-226 ... in equilibrium, about T_U234 / T_U238 = 5.5e-5 of
  // the uranium left) is still on its way.
  const double decayed = 1 - std::exp2(-1e10 / 4.463e9);
  const int pb = net.MemberOf(RealNuclide("Pb-206"));
  ASSERT_GE(pb, 0);
  EXPECT_NEAR(s.atoms[std::size_t(pb)] / 1e25, decayed, 3e-5);
  EXPECT_LT(s.atoms[std::size_t(pb)] / 1e25, decayed);
}

// Every network of the real data with a member below 1 us and one above 1e9 y,
// and the largest networks, against the reference at times from 1 ps to 1e12 y.
TEST(ChainSolverRealData, NetworksMatchTheReference) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  std::vector<std::string> names = {"U-238", "Th-232", "U-235", "Np-237", "Ra-226", "Ga-74m", "Cf-252", "Am-242m"};
  // The largest network of the data, found rather than named.
  int largest = 0, largestSize = 0;
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const int size = BuildChainNetwork(data, {i}).Size();
    if (size > largestSize) {
      largestSize = size;
      largest = i;
    }
  }
  names.push_back(data.Nuclide(largest).Name);
  for (const std::string& name : names) {
    const int start = RealNuclide(name);
    const ChainNetwork net = BuildChainNetwork(data, {start});
    std::vector<double> initial(std::size_t(net.Size()), 0);
    initial[std::size_t(net.MemberOf(start))] = 1;
    const ChainSolver solver(net, initial);
    const bool big = net.Size() > 40;
    for (double t : {1e-12, 1e-6, 1.0, 3600.0, 30 * 86400.0, 1e3 * kYear, 1e9 * kYear, 1e12 * kYear}) {
      const ChainSolution s = solver.Solve(t);
      const auto ref =
          ReferenceSolve(net, initial, t, !big, big ? ReferencePrecision::Extended : ReferencePrecision::Quad);
      for (int m = 0; m < net.Size(); ++m) {
        const std::string& member = data.Nuclide(net.members[std::size_t(m)].nuclide).Name;
        if (ref.atoms[std::size_t(m)] > 1e-30) {
          EXPECT_LT(RelativeError(s.atoms[std::size_t(m)], ref.atoms[std::size_t(m)]), 1e-9)
              << name << ": " << member << " at " << t << " s";
        }
        if (!big && ref.decays[std::size_t(m)] > 1e-30) {
          EXPECT_LT(RelativeError(s.decays[std::size_t(m)], ref.decays[std::size_t(m)]), 1e-9)
              << name << ": decays of " << member << " at " << t << " s";
        }
      }
    }
  }
}

// A curve of equal steps is carried forward by products of one step's
// solution; it must agree with solving every time on its own.
TEST(ChainSolverRealData, CurveOfEqualStepsAgreesWithSingleSolutions) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  const int u = RealNuclide("U-238");
  const ChainNetwork net = BuildChainNetwork(data, {u});
  std::vector<double> initial(std::size_t(net.Size()), 0);
  initial[std::size_t(net.MemberOf(u))] = 1;
  const ChainSolver solver(net, initial);
  for (double end : {1.0, 30 * 86400.0, 1e10 * kYear}) {
    std::vector<double> times;
    for (int k = 0; k < 500; ++k) times.push_back(end * k / 499);
    const auto curve = solver.Curve(times);
    ASSERT_EQ(curve.size(), times.size());
    for (std::size_t k = 0; k < times.size(); k += 37) {
      const ChainSolution s = solver.Solve(times[k]);
      for (int m = 0; m < net.Size(); ++m)
        if (s.atoms[std::size_t(m)] > 1e-30) {
          EXPECT_LT(RelativeError(curve[k][std::size_t(m)], s.atoms[std::size_t(m)]), 1e-10)
              << data.Nuclide(net.members[std::size_t(m)].nuclide).Name << " at " << times[k] << " s";
        }
    }
  }
}

// Every network of the data, from each nuclide, against the reference in long
// double at three times.
TEST(ChainSolverRealData, EveryNetworkMatchesTheReference) {
  REQUIRE_REAL_DATA();
  const NuclearData& data = *RealData();
  int checked = 0;
  for (int start = 0; start < data.NuclideCount(); ++start) {
    const ChainNetwork net = BuildChainNetwork(data, {start});
    if (net.Size() < 2) continue;
    std::vector<double> initial(std::size_t(net.Size()), 0);
    initial[0] = 1;
    const ChainSolver solver(net, initial);
    for (double t : {1e-3, 86400.0, 1e9 * kYear}) {
      const ChainSolution s = solver.Solve(t);
      const auto ref = ReferenceSolve(net, initial, t, false, ReferencePrecision::Extended);
      for (int m = 0; m < net.Size(); ++m)
        if (ref.atoms[std::size_t(m)] > 1e-30 &&
            RelativeError(s.atoms[std::size_t(m)], ref.atoms[std::size_t(m)]) > 1e-9) {
          ADD_FAILURE() << data.Nuclide(start).Name << ": " << data.Nuclide(net.members[std::size_t(m)].nuclide).Name
                        << " at " << t << " s: " << s.atoms[std::size_t(m)] << " vs "
                        << double(ref.atoms[std::size_t(m)]);
        }
    }
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace halvora
