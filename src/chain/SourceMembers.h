#pragma once
// The members of a source: a parent nuclide and the descendants whose lines
// it emits, each with its activity per decay of the parent.
#include <vector>

#include "chain/SourceView.h"
#include "data/NuclearData.h"

namespace halvora {

// Descendants below this activity per decay of the parent are left out of a
// source: their lines would be below 1E-10 % per decay.
constexpr double kSmallestActivityRatio = 1e-12;

struct SourceMember {
  int nuclide = -1;
  double activityRatio = 0;  // decays of this member per decay of the parent
};

// The parent alone, with ratio 1.
std::vector<SourceMember> OwnMembers(int parent);

// The long-time limit of a pure source of the parent: every descendant
// reached only through members shorter-lived than the parent, with the sum
// over its paths of the products of b l / (l - l_parent) over the path's
// members (b the branch fraction into the member, l the decay constants). A
// member that lives as long as the parent or longer, and what lies only
// below it, is left out: it never comes into equilibrium. A parent that does
// not decay (stable, unknown half-life) is alone. The parent comes first,
// then its descendants, parents before daughters.
std::vector<SourceMember> EquilibriumMembers(const NuclearData& data, int parent);

// A source that was pure parent at age 0, after ageSeconds: every member of
// the parent's decay network with A_member(t) / A_parent(t) from the chain
// solver. Empty when the parent has decayed beyond the range of double (its
// activity is 0 at that age) or does not decay; the parent alone at age 0.
std::vector<SourceMember> AgeMembers(const NuclearData& data, int parent, double ageSeconds);

// The members for a view (Own, Equilibrium or Age).
std::vector<SourceMember> SourceMembers(const NuclearData& data, int parent, const SourceView& view);

}  // namespace halvora
