#pragma once
// The decay network of an inventory: every nuclide reached from the starting
// nuclides along decay branches whose daughter is in the table, in an order in
// which every parent stands before its daughters.
#include <optional>
#include <string_view>
#include <vector>

#include "data/NuclearData.h"

namespace halvora {

constexpr double kChainSecondsPerDay = 86400;
constexpr double kChainSecondsPerYear = 365.25 * kChainSecondsPerDay;

// A half-life text of the records ("4.463E9 y", "~10 ms", "stable") in
// seconds: +infinity for "stable"; empty for "?" and for any text whose number
// or unit cannot be read. A leading qualifier (~, <, >) is dropped; the units
// are y (365.25 d), d, h, m, s, ms, us, ns and ps.
std::optional<double> HalfLifeSeconds(std::string_view text);

// Seconds in one unit of the half-life texts ("y", "d", "h", "m", "s", "ms",
// "us", "ns", "ps"; exact case); none for anything else.
std::optional<double> SecondsPerUnit(std::string_view unit);

// A branch fraction text in percent ("100", "1.2E-4") as a fraction of 1;
// empty when it cannot be read or is negative.
std::optional<double> BranchFraction(std::string_view text);

struct ChainEdge {
  int daughter = 0;     // member index
  double fraction = 0;  // of the parent's decays, after scaling
};

struct ChainMember {
  int nuclide = -1;              // index in the nuclide table
  double lambda = 0;             // decay constant, 1/s; 0 for stable members
  bool unknownHalfLife = false;  // "?" or unreadable: held as stable
  bool scaledBranches = false;   // the branch fractions added up to more than 100 % and were scaled
  double leaves =
      0;  // fraction of the decays that leaves the network (fission, daughters outside the table, missing fractions)
  std::vector<ChainEdge> daughters;  // each daughter once, fractions of repeated branches added
};

class ChainNetwork {
 public:
  std::vector<ChainMember> members;  // parents before daughters

  // Member index of nuclide i, or -1.
  int MemberOf(int nuclide) const;
  int Size() const { return int(members.size()); }
  // The number of distinct paths from each member to each member it reaches,
  // counting the empty path: the work of one solution.
  long PathCount(int member) const;

 private:
  friend ChainNetwork BuildChainNetwork(const NuclearData&, const std::vector<int>&);
  std::vector<int> memberOf_;  // by nuclide index, -1 when not a member
};

// The network of the given starting nuclides (indices into the nuclide table;
// repeated and invalid indices are ignored).
ChainNetwork BuildChainNetwork(const NuclearData& data, const std::vector<int>& starts);

}  // namespace halvora
