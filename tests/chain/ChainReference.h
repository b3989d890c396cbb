#pragma once
// An independent reference for the decay chain solver: the exponential of the
// whole decay matrix, computed in extended precision by scaling and squaring
// of its shifted, entrywise non-negative form. No Bateman sums, no divided
// differences: the method shares nothing with the solver.
#include <vector>

#include "chain/ChainNetwork.h"

namespace halvora::testing {

struct ReferenceState {
  std::vector<long double> atoms;   // per member
  std::vector<long double> decays;  // per member (empty without withDecays)
  long double leftNetwork = 0;
};

enum class ReferencePrecision { Quad, Extended };  // __float128 or long double

// The amounts after `seconds` from the initial atoms per member.
ReferenceState ReferenceSolve(const ChainNetwork& network, const std::vector<double>& initialAtoms, double seconds,
                              bool withDecays, ReferencePrecision precision = ReferencePrecision::Quad);

}  // namespace halvora::testing
