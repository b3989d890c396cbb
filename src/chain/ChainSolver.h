#pragma once
// The amounts of every member of a decay network after a decay time.
//
// The amount of member j from an initial amount of member s is a sum over the
// paths s -> ... -> j of the network: the product of the branch fractions and
// decay constants along the path times the divided difference of exp(-lambda t)
// over the path's decay constants. Every term is positive, so the sum loses no
// digits; each divided difference is computed on the sorted points by the
// Newton recurrence where the points lie far apart and by a Taylor series
// around their centre where they lie close together (equal and nearly equal
// half-lives), never by the textbook Bateman sum. The decays of a member in
// (0, t) are the same sum with one more point at 0.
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
  // Into an existing solution (no allocation once it has the right size).
  void Solve(double seconds, ChainSolution& out) const;

  int Size() const { return size_; }

 private:
  struct PathTerm {
    int target = 0;          // member whose amount the path ends in
    int length = 0;          // members on the path
    int offset = 0;          // first of its members in points_, sorted by falling decay constant
    long double weight = 0;  // initial atoms times the products of fractions and decay constants
  };
  void AddPaths(int source, double atoms);

  int size_ = 0;
  std::vector<double> lambda_;  // per member, then one more 0 for the point of the decays
  std::vector<double> leaves_;  // per member
  std::vector<PathTerm> terms_;
  std::vector<int> points_;              // member indices of every path, sorted
  std::vector<long double> inverseGap_;  // 1 / (lambda_a - lambda_b), (size_ + 1)^2
  int longestPath_ = 0;
};

// Divided difference of exp over the points y[0] <= y[1] <= ... <= y[n - 1],
// computed as the solver does (for tests and the reference).
long double DividedDifferenceOfExp(const std::vector<long double>& sortedPoints);

}  // namespace halvora
