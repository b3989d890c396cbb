#pragma once
// The amounts of every member of a decay network after a decay time.
//
// The amount of member j from an initial amount of member s is a sum over the
// paths s -> ... -> j of the network: the product of the branch fractions and
// decay constants along the path times the divided difference of exp(-lambda t)
// over the path's decay constants. Every term is positive, so the sum loses no
// digits. Each divided difference is taken over the path's decay constants in
// falling order, scaled by the product of lambda t of all but the smallest (a
// number between 0 and 1: the amount of the last member of a chain of those
// members), so that nothing overflows whatever the spread of half-lives; it is
// computed by the Newton recurrence where the points lie far apart and by a
// Taylor series where they lie close together (equal and nearly equal
// half-lives), never by the textbook Bateman sum. The decays of a member in
// (0, t) are the same sum with one more point at lambda = 0. The paths are
// walked depth first, and a path's table of divided differences over ranges of
// its points reuses the ranges of its parent path that the new member does
// not split.
#include <utility>
#include <vector>

#include "chain/ChainNetwork.h"

namespace halvora {

struct ChainSolution {
  double seconds = 0;
  std::vector<double> atoms;   // per member
  std::vector<double> decays;  // per member, between 0 and t
  double leftNetwork = 0;      // atoms that left the network (fission, daughters outside the table)
};

class ChainSolver {
 public:
  // initialAtoms holds one amount per member of the network (zero for the
  // members that only descend from the others).
  ChainSolver(const ChainNetwork& network, std::vector<double> initialAtoms);

  // The state after `seconds` (>= 0; negative times are taken as 0).
  ChainSolution Solve(double seconds) const;
  // Into an existing solution.
  void Solve(double seconds, ChainSolution& out) const;

  // The atoms of every member at each of the times. Equally spaced times
  // (such as the points of a graph) are carried forward one step at a time by
  // the solution of one step from every member; others are solved one by one.
  std::vector<std::vector<double>> Curve(const std::vector<double>& times) const;

  int Size() const { return size_; }

 private:
  // Adds the path sums of the given starting members and atoms at time t > 0
  // to atoms and (unless null) decayCounts, per member; decays only for the
  // members whose lambda t is below decayCountsBelow.
  void Walk(double t, const std::vector<std::pair<int, double>>& starts, double* atoms, double* decayCounts,
            double decayCountsBelow) const;
  // Fills in the decays that the walk left out from each member's balance;
  // false where a balance would lose digits.
  bool DecaysFromBalance(double t, ChainSolution& out) const;

  int size_ = 0;
  std::vector<double> lambda_;   // per member, then one more 0 for the point of the decays
  std::vector<double> leaves_;   // per member
  std::vector<double> initial_;  // per member
  std::vector<int> edgeStart_;   // per member and one more: its daughters in edges_
  std::vector<ChainEdge> edges_;
  std::vector<double> inverseGap_;  // 1 / (lambda_a - lambda_b), (size_ + 1)^2
  int longestPath_ = 1;             // members on the longest path from a member with atoms
};

}  // namespace halvora
