#pragma once
// Assignment labels of X-ray lines: the Siegbahn label ("Ka1", "Kb1", "La1")
// of the tabulated transition a line of the decay data stands for.
//
// The decay data compute part of their X-ray energies from binding energies,
// so whole groups of lines can sit 20-45 eV (in heavy elements up to a few
// hundred eV, about 0.3 %) off the tabulated ones, and plain nearest-energy
// matching then takes Ka1 for Ka2. Lines are therefore matched within each
// K, L or M group of the emitting element, the K lines after a common shift
// (at most 50 eV or 0.5 %) that best aligns the group's intensity-weighted
// lines with the table.
// A line that still lies between two transitions gets the doublet label when
// both are of one family ("Kb1,3"), else the group label ("K", "L").
// A label stands for one line per transition: a transition to a pair of
// subshells (Kb2 is K-N2,3) labels both of its lines, the decay data giving
// K-N2 and K-N3 apart (up to a few hundred eV in the heaviest elements); any
// further line nearest the same transition gets the group label.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mkdata {

struct XrayTransition {
  double energy = 0;      // eV
  std::string label;      // Siegbahn, such as "Ka1" or "Lb2,15"
  char group = 'K';       // shell of the initial vacancy: 'K', 'L', 'M', ...
  bool combined = false;  // the final level is a pair of subshells ("K-N2,3"): it stands for two lines
};

// One X-ray line of the decay data.
struct XrayLine {
  double energy = 0;     // eV
  double intensity = 0;  // weight for the alignment
};

// The labels of lines of one group against the transitions of that group.
std::vector<std::string> LabelGroup(const std::vector<XrayLine>& lines, const std::vector<XrayTransition>& transitions,
                                    char group);

class XrayTable {
 public:
  // Reads xraydb-transitions.csv; element symbols map to Z through zOfSymbol.
  // Throws SourceError naming the file when it is missing or unreadable.
  static XrayTable Read(const std::filesystem::path& path, const std::map<std::string, int>& zOfSymbol);
  void Add(int z, const XrayTransition& t) { byZ_[z].push_back(t); }
  const std::vector<XrayTransition>* Of(int z) const;
  std::size_t ElementCount() const { return byZ_.size(); }

  // Labels of the X-ray lines emitted by element z, in the order given.
  // Lines at 511 keV are "annih."; a line outside every group of the element
  // gets an empty label. `tableless` is set when the element has no
  // transitions of its own (groups are then estimated from the nearest
  // element that has them, and lines get group labels only).
  std::vector<std::string> Label(int z, const std::vector<XrayLine>& lines, bool* tableless = nullptr) const;

 private:
  std::map<int, std::vector<XrayTransition>> byZ_;
};

// Annihilation radiation (511 keV, within 1 keV) and its label.
constexpr const char* kAnnihilationLabel = "annih.";
constexpr double kAnnihilationEv = 511e3;
constexpr double kAnnihilationWindowEv = 1e3;

}  // namespace mkdata
