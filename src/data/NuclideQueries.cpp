/*
 * Answers lookups over the loaded NuclearData by scanning its tables and parsing the text of
 * nuclide names. Every index argument goes through the table accessors, so an out-of-range
 * element, nuclide or branch index throws DataError instead of reading past a table.
 */
#include "data/NuclideQueries.h"

#include <charconv>

#include "data/TextField.h"

namespace halvora {

IndexRange NuclidesOfElement(const NuclearData& data, int z) {
  const ElementRecord& element = data.Element(z);
  const std::string prefix = Trimmed(element.Symbol) + "-";
  IndexRange run{element.FirstNuclide, element.FirstNuclide};
  // A negative FirstNuclide marks an element with no nuclides, and the empty range comes back
  // without the nuclide table being touched.
  if (run.First < 0) return {0, 0};
  int i = run.First;
  while (i < data.NuclideCount() && data.Nuclide(i).Name.compare(0, prefix.size(), prefix) == 0) ++i;
  run.End = i;
  return run;
}

std::vector<int> ParentBranchesOf(const NuclearData& data, int i) {
  std::vector<int> parents;
  const auto& branches = data.Branches();
  // The scan covers every branch record, so each call costs BranchCount comparisons.
  for (int b = 0; b < int(branches.size()); ++b)
    if (branches[std::size_t(b)].DaughterIndex == i) parents.push_back(b);
  return parents;
}

IndexRange DaughterBranchesOf(const NuclearData& data, int i) {
  const IndexRange& r = data.Nuclide(i).Branches;
  // Any empty range comes back as {0, 0}, whatever bounds it has stored.
  if (r.IsEmpty()) return {0, 0};
  return r;
}

std::string DaughterName(const NuclearData& data, int b) {
  const int d = data.Branch(b).DaughterIndex;
  if (d < 0) return "????";
  return data.Nuclide(d).Name;
}

namespace {
std::string_view AfterHyphen(std::string_view name) {
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return {};
  return name.substr(dash + 1);
}
}  // namespace

std::optional<int> MassNumberOf(std::string_view name) {
  const auto dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string mass = Trimmed(name.substr(dash + 1));
  if (!mass.empty() && mass.back() == 'm') mass.pop_back();
  if (mass.size() >= 2 && mass[mass.size() - 2] == 'm') mass.resize(mass.size() - 2);
  if (mass.empty()) return std::nullopt;
  int value = 0;
  const char* begin = mass.data();
  // A leading plus sign is skipped, and the later check rejects the text when nothing follows it.
  if (*begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, mass.data() + mass.size(), value);
  if (ec != std::errc() || ptr != mass.data() + mass.size() || begin == mass.data() + mass.size()) return std::nullopt;
  return value;
}

std::string SymbolOf(std::string_view name) {
  const auto dash = name.find('-');
  return std::string(name.substr(0, dash));
}

bool IsMetastableName(std::string_view name) {
  std::string t;
  // Only spaces are removed, so "Tc- 99m" tests "99m".
  for (char c : AfterHyphen(name))
    if (c != ' ') t += c;
  const std::size_t n = t.size();
  return (n >= 1 && t[n - 1] == 'm') || (n >= 2 && t[n - 2] == 'm');
}

int FindNuclide(const NuclearData& data, std::string_view name) {
  const auto& nuclides = data.Nuclides();
  for (int i = 0; i < int(nuclides.size()); ++i)
    if (Trimmed(nuclides[std::size_t(i)].Name) == name) return i;
  return -1;
}

}  // namespace halvora
