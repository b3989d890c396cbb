/*
 * Parses half-life and branching-fraction text from nuclear data and turns the nuclides reachable
 * from a list of starts into a ChainNetwork. BuildChainNetwork walks daughters depth first on an
 * explicit stack. On a nuclide's first visit it fills a Node with the decay constant, the merged
 * and scaled branches and the fraction that leaves the network. It cuts any branch that closes a
 * loop and records the finishing order. Reversing that order gives members with parents before
 * daughters. memberOf_ maps each nuclide index to its member position, or to -1 for a nuclide not
 * reached.
 */
#include "chain/ChainNetwork.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace halvora {

namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Accepts one leading '+', which from_chars refuses, and rejects empty text, trailing characters
// and infinite or NaN results. For example, " +1.5e3 " gives 1500 and "12abc" gives none; a
// leading '-' passes through to the callers.
std::optional<double> Number(std::string_view s) {
  s = Trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

// Splits at the first blank into a number and a unit, and drops a leading ~, < or > so that a
// bound counts as the value. For example, "~12.3 h" gives 12.3 * 3600 = 44280 s and "stable" gives
// infinity. A zero or negative number, no blank, or a unit outside the table gives none.
std::optional<double> HalfLifeSeconds(std::string_view text) {
  text = Trimmed(text);
  if (text == "stable") return std::numeric_limits<double>::infinity();
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  std::string_view number = text.substr(0, blank);
  if (!number.empty() && (number.front() == '~' || number.front() == '<' || number.front() == '>'))
    number.remove_prefix(1);
  const std::string_view unit = Trimmed(text.substr(blank));
  const auto value = Number(number);
  if (!value || *value <= 0) return std::nullopt;
  const std::optional<double> seconds = SecondsPerUnit(unit);
  if (!seconds) return std::nullopt;
  return *value * *seconds;
}

std::optional<double> SecondsPerUnit(std::string_view unit) {
  struct Unit {
    std::string_view name;
    double seconds;
  };
  static constexpr Unit kUnits[] = {{"y", kChainSecondsPerYear},
                                    {"d", kChainSecondsPerDay},
                                    {"h", 3600},
                                    {"m", 60},
                                    {"s", 1},
                                    {"ms", 1e-3},
                                    {"us", 1e-6},
                                    {"ns", 1e-9},
                                    {"ps", 1e-12}};
  // Units match exactly and case-sensitively, so "m" is minutes and "ms" is milliseconds.
  for (const Unit& u : kUnits)
    if (unit == u.name) return u.seconds;
  return std::nullopt;
}

std::optional<double> BranchFraction(std::string_view text) {
  const auto value = Number(text);
  if (!value || *value < 0) return std::nullopt;
  // Percent to fraction: "25" gives 0.25, and values above 100 are not capped here.
  return *value / 100;
}

int ChainNetwork::MemberOf(int nuclide) const {
  if (nuclide < 0 || nuclide >= int(memberOf_.size())) return -1;
  return memberOf_[std::size_t(nuclide)];
}

long ChainNetwork::PathCount(int member) const {
  // Members are in topological order: count from the ends backwards.
  std::vector<long> count(members.size(), 1);
  // count[m] is 1 for the path that stops at m plus the counts of its daughters, which sit at
  // higher positions and are already final. For example, with A to B, A to C and B to C, C is 1, B
  // is 2 and A is 4.
  for (int m = Size() - 1; m >= 0; --m)
    for (const ChainEdge& e : members[std::size_t(m)].daughters)
      count[std::size_t(m)] += count[std::size_t(e.daughter)];
  return member >= 0 && member < Size() ? count[std::size_t(member)] : 0;
}

ChainNetwork BuildChainNetwork(const NuclearData& data, const std::vector<int>& starts) {
  const int n = data.NuclideCount();
  struct Node {
    double lambda = 0;
    bool unknown = false;
    bool scaled = false;
    double leaves = 0;
    std::vector<std::pair<int, double>> daughters;  // nuclide, fraction
  };
  std::vector<int> state(std::size_t(n), 0);  // 0 unseen, 1 on the stack, 2 done
  std::vector<Node> nodes(static_cast<std::size_t>(n));
  std::vector<int> postOrder;

  auto describe = [&](int i) {
    Node& node = nodes[std::size_t(i)];
    const NuclideRecord& rec = data.Nuclide(i);
    const auto halfLife = HalfLifeSeconds(rec.HalfLife);
    // An unreadable half-life sets unknown. It and a stable one give lambda 0 and an early return,
    // leaving no daughters and leaves at 0.
    node.unknown = !halfLife;
    node.lambda = halfLife && std::isfinite(*halfLife) ? std::log(2.0) / *halfLife : 0;
    if (node.lambda <= 0 || !std::isfinite(node.lambda)) {
      node.lambda = 0;
      return;
    }
    double total = 0, inside = 0;
    const IndexRange range = rec.Branches;
    if (!range.IsEmpty()) {
      for (int b = range.First; b < range.End && b < data.BranchCount(); ++b) {
        const BranchRecord& branch = data.Branch(b);
        const double f = BranchFraction(branch.Fraction).value_or(0);
        total += f;
        const int d = branch.DaughterIndex;
        // Branches to the nuclide itself or to an index outside the data still add to total but
        // not to inside, so their share ends in leaves.
        if (d < 0 || d >= n || d == i || f <= 0) continue;
        inside += f;
        bool merged = false;
        for (auto& [daughter, fraction] : node.daughters)
          if (daughter == d) {
            fraction += f;
            merged = true;
          }
        // Several branches to one daughter are summed into one edge.
        if (!merged) node.daughters.emplace_back(d, f);
      }
    }
    const double scale = total > 1 ? 1 / total : 1;
    node.scaled = total > 1;
    for (auto& daughter : node.daughters) daughter.second *= scale;
    // Example: branches of 60 and 60 percent give total 1.2, each is scaled to 0.5 and leaves is
    // 0. Branches of 50 and 20 percent, with the 20 going to itself, give leaves 0.5. max keeps
    // rounding from pushing leaves below 0.
    node.leaves = std::max(0.0, 1 - inside * scale);
  };

  // Depth-first walk without recursion; a daughter that is already on the
  // stack (a loop in faulty data) is not followed again. The starts are
  // walked last to first, so that the reversed finishing order lists them
  // (and their descendants) in the order given where the network allows.
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    const int s = *it;
    if (s < 0 || s >= n || state[std::size_t(s)] != 0) continue;
    std::vector<std::pair<int, std::size_t>> stack;
    describe(s);
    state[std::size_t(s)] = 1;
    stack.emplace_back(s, 0);
    while (!stack.empty()) {
      // i and next refer into the stack, which emplace_back may reallocate, so neither is used
      // after a push in the same pass.
      auto& [i, next] = stack.back();
      Node& node = nodes[std::size_t(i)];
      if (next < node.daughters.size()) {
        const int d = node.daughters[next++].first;
        if (state[std::size_t(d)] == 0) {
          describe(d);
          state[std::size_t(d)] = 1;
          stack.emplace_back(d, 0);
        } else if (state[std::size_t(d)] == 1) {
          // A loop: the branch leaves the network instead.
          --next;
          node.leaves += node.daughters[next].second;
          node.daughters.erase(node.daughters.begin() + std::ptrdiff_t(next));
        }
      } else {
        state[std::size_t(i)] = 2;
        postOrder.push_back(i);
        stack.pop_back();
      }
    }
  }

  ChainNetwork network;
  network.memberOf_.assign(std::size_t(n), -1);
  // A daughter finishes before any parent that reaches it, so the reversed finishing order puts
  // parents before daughters, which is the order PathCount relies on.
  for (std::size_t k = postOrder.size(); k-- > 0;) {
    network.memberOf_[std::size_t(postOrder[k])] = int(network.members.size());
    network.members.emplace_back().nuclide = postOrder[k];
  }
  for (ChainMember& m : network.members) {
    const Node& node = nodes[std::size_t(m.nuclide)];
    m.lambda = node.lambda;
    m.unknownHalfLife = node.unknown;
    m.scaledBranches = node.scaled;
    m.leaves = node.leaves;
    // Every daughter kept in a node was visited, so its memberOf_ entry is a member position, not
    // -1.
    for (const auto& [d, f] : node.daughters) m.daughters.push_back({network.memberOf_[std::size_t(d)], f});
  }
  return network;
}

}  // namespace halvora
