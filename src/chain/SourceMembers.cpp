/*
 * Decides which nuclides a source of one parent emits lines from, and how many decays each makes
 * per parent decay. EquilibriumMembers walks the branch table depth first through daughters that
 * decay faster than the parent. It then sums the equilibrium ratio along every path in topological
 * order. AgeMembers builds the parent's chain network instead and divides each member's activity
 * by the parent's after the chain solver runs to the age. SourceMembers picks one of these, or the
 * parent alone, by the view's mode. Both builders keep the parent and drop descendants below
 * kSmallestActivityRatio.
 */
#include "chain/SourceMembers.h"

#include <cmath>
#include <utility>

#include "chain/ChainNetwork.h"
#include "chain/ChainSolver.h"

namespace halvora {

namespace {

// The half-life text becomes ln 2 / T. An unreadable, infinite or non-positive half-life gives 0,
// which the callers treat as not decaying.
double DecayConstant(const NuclideRecord& n) {
  const auto halfLife = HalfLifeSeconds(n.HalfLife);
  if (!halfLife || !std::isfinite(*halfLife) || *halfLife <= 0) return 0;
  return std::log(2.0) / *halfLife;
}

// The daughters of nuclide i inside the table with their fractions, each
// daughter once; the fractions are scaled when they add up to more than 100 %,
// as the chain network scales them.
std::vector<std::pair<int, double>> Daughters(const NuclearData& data, int i) {
  std::vector<std::pair<int, double>> out;
  const IndexRange range = data.Nuclide(i).Branches;
  if (range.IsEmpty()) return out;
  double total = 0;
  // The b < BranchCount test stops a range that runs past the branch table.
  for (int b = range.First; b < range.End && b < data.BranchCount(); ++b) {
    const BranchRecord& branch = data.Branch(b);
    const double f = BranchFraction(branch.Fraction).value_or(0);
    // The total includes branches skipped below, so the scaling sees every fraction. Fractions 0.8
    // and 0.4 total 1.2 and become about 0.667 and 0.333.
    total += f;
    const int d = branch.DaughterIndex;
    // Daughters outside the table, branches back to i itself and zero fractions are skipped.
    if (d < 0 || d >= data.NuclideCount() || d == i || f <= 0) continue;
    bool merged = false;
    // Two branches to the same daughter, for example by different modes, are merged by adding
    // their fractions.
    for (auto& [daughter, fraction] : out)
      if (daughter == d) {
        fraction += f;
        merged = true;
      }
    if (!merged) out.emplace_back(d, f);
  }
  if (total > 1)
    for (auto& daughter : out) daughter.second /= total;
  return out;
}

}  // namespace

std::vector<SourceMember> OwnMembers(int parent) { return {{parent, 1.0}}; }

std::vector<SourceMember> EquilibriumMembers(const NuclearData& data, int parent) {
  if (parent < 0 || parent >= data.NuclideCount()) return {};
  const double lambdaParent = DecayConstant(data.Nuclide(parent));
  // A parent that does not decay cannot bring anything into equilibrium, so it stands alone.
  if (lambdaParent <= 0) return OwnMembers(parent);

  // The members reached through shorter-lived members only, found depth
  // first; their reversed finishing order puts parents before daughters. A
  // daughter already on the walk's stack (a loop in faulty data) is not
  // followed.
  struct Node {
    int nuclide;
    double lambda;
    std::vector<std::pair<int, double>> daughters;  // node index, fraction
    int state = 1;                                  // 1 on the stack, 2 done
  };
  std::vector<Node> nodes;
  std::vector<int> finished;
  auto nodeOf = [&nodes](int nuclide) {
    for (std::size_t k = 0; k < nodes.size(); ++k)
      if (nodes[k].nuclide == nuclide) return int(k);
    return -1;
  };
  nodes.push_back({parent, lambdaParent, {}});
  // Each stack entry holds a node index and the daughters it has yet to visit. They are popped
  // from the back, so branches are followed in reverse table order.
  std::vector<std::pair<int, std::vector<std::pair<int, double>>>> stack;
  stack.emplace_back(0, Daughters(data, parent));
  while (!stack.empty()) {
    auto& [node, pending] = stack.back();
    if (pending.empty()) {
      nodes[std::size_t(node)].state = 2;
      finished.push_back(node);
      stack.pop_back();
      continue;
    }
    const auto [daughter, fraction] = pending.back();
    pending.pop_back();
    // A nuclide reached again by another path gets no new node, only a new edge, so its ratio sums
    // every path.
    int d = nodeOf(daughter);
    if (d < 0) {
      const double lambda = DecayConstant(data.Nuclide(daughter));
      // A daughter no faster than the parent (stable ones have lambda 0) is neither added nor
      // followed, so what lies only below it is never reached.
      if (!(lambda > lambdaParent)) continue;  // lives as long as the parent or longer
      d = int(nodes.size());
      nodes.push_back({daughter, lambda, {}});
      const int from = node;  // the push below may move the stack's storage
      nodes[std::size_t(from)].daughters.emplace_back(d, fraction);
      stack.emplace_back(d, Daughters(data, daughter));
      continue;
    }
    if (nodes[std::size_t(d)].state == 1) continue;  // a loop
    // A finished node still gets the edge. The current node finishes later, so the reversed
    // finishing order still puts it first.
    nodes[std::size_t(node)].daughters.emplace_back(d, fraction);
  }

  // Walking the reversed finishing order means a node's ratio is complete before it is passed on.
  // Each edge adds r * b * l / (l - l_parent). For example, a daughter with l = 24 l_parent
  // reached at b = 0.9 gets 0.9 * 24 / 23, about 0.94.
  std::vector<double> ratio(nodes.size(), 0);
  ratio[0] = 1;
  std::vector<SourceMember> members;
  for (auto it = finished.rbegin(); it != finished.rend(); ++it) {
    const Node& n = nodes[std::size_t(*it)];
    const double r = ratio[std::size_t(*it)];
    for (const auto& [d, fraction] : n.daughters) {
      const double l = nodes[std::size_t(d)].lambda;
      ratio[std::size_t(d)] += r * fraction * l / (l - lambdaParent);
    }
    // The parent (node 0) is always kept. A dropped descendant has still passed its ratio to its
    // daughters above.
    if (*it == 0 || r >= kSmallestActivityRatio) members.push_back({n.nuclide, r});
  }
  return members;
}

std::vector<SourceMember> AgeMembers(const NuclearData& data, int parent, double ageSeconds) {
  if (parent < 0 || parent >= data.NuclideCount()) return {};
  // A non-decaying parent or an age of 0 or less gives the parent alone.
  if (DecayConstant(data.Nuclide(parent)) <= 0 || ageSeconds <= 0) return OwnMembers(parent);
  const ChainNetwork network = BuildChainNetwork(data, {parent});
  std::vector<double> initial(std::size_t(network.Size()), 0);
  const int start = network.MemberOf(parent);
  // One parent atom at time 0 is enough, because the ratios do not depend on the starting amount.
  initial[std::size_t(start)] = 1;
  const ChainSolution solution = ChainSolver(network, initial).Solve(ageSeconds);
  const double parentActivity = network.members[std::size_t(start)].lambda * solution.atoms[std::size_t(start)];
  // A parent activity of 0 or a non-finite one would poison every ratio below, so it gives no
  // members at all.
  if (!(parentActivity > 0) || !std::isfinite(parentActivity)) return {};
  std::vector<SourceMember> members;
  for (int m = 0; m < network.Size(); ++m) {
    // The ratio is A_m / A_parent at the age. For a parent of half-life 1 d and a daughter of 1 h
    // after 10 d, it is near 24 / 23, about 1.04.
    const double r = network.members[std::size_t(m)].lambda * solution.atoms[std::size_t(m)] / parentActivity;
    // The parent is stored with exactly 1, not its computed ratio.
    if (m == start || (std::isfinite(r) && r >= kSmallestActivityRatio))
      members.push_back({network.members[std::size_t(m)].nuclide, m == start ? 1.0 : r});
  }
  return members;
}

std::vector<SourceMember> SourceMembers(const NuclearData& data, int parent, const SourceView& view) {
  switch (view.mode) {
    case SourceMode::Equilibrium:
      return EquilibriumMembers(data, parent);
    case SourceMode::Age:
      return AgeMembers(data, parent, view.ageSeconds);
    case SourceMode::Own:
      break;
  }
  return OwnMembers(parent);
}

}  // namespace halvora
