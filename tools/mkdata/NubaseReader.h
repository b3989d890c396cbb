#pragma once
// Reader of the NUBASE2020 table (nubase_4.mas20.txt): one row per ground
// state, isomer or level, in fixed columns.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

struct NubaseRow {
  int a = 0, z = 0;
  int state = 0;                     // i of ZZZi: 0 ground state, 1, 2, ... isomers, 8, 9 IAS
  std::optional<double> excitation;  // keV (isomers)
  std::string halfLife;              // columns 70-78 as written, such as " 4.463 " or "stbl"
  std::string unit;                  // columns 79-80, such as "Gy"
  std::string halfLifeUncertainty;   // columns 82-88 as written, in the same unit
  std::string spinParity;            // columns 89-102 as written
  std::optional<double> abundance;   // IS= in percent
  double abundanceUncertainty = 0;   // percent; 0 when none is given
  int line = 0;                      // line number in the file

  // The half-life in seconds (infinity for "stbl"); empty when none is given.
  std::optional<double> HalfLifeSeconds() const;
  // Its uncertainty in seconds; 0 when none is given.
  double HalfLifeUncertaintySeconds() const;
  // "62Mn m": mass number, symbol and state letter as the row writes them.
  std::string label;
};

struct NubaseRow;

// An ENDF state to be found in NUBASE2020.
struct StateToMatch {
  int isomer = 0;                  // ENDF isomer number (0 ground state)
  double excitationKeV = 0;        // 0 when not given
  double halfLife = 0;             // seconds; 0 when not given
  double halfLifeUncertainty = 0;  // seconds; 0 when not given
  bool stable = false;
  double spin = -1;  // J; negative when not given
};

// How a state was found, from the strongest evidence to the weakest.
enum class MatchRule {
  None,               // not found: the ENDF values stand
  GroundState,        // the ground state, half-lives agreeing
  EnergyAndSpin,      // an isomer of that excitation energy whose spin does not disagree
  EnergyAndHalfLife,  // an isomer of that excitation energy and half-life, the spins differ
  HalfLifeAndSpin,    // a state whose half-life and spin agree, the energies differ
  HalfLife,           // a state whose half-life agrees, no spin or energy to compare
  GroundStateAlone,   // the ground state although the half-lives disagree
};

struct StateMatch {
  const NubaseRow* row = nullptr;
  MatchRule rule = MatchRule::None;
};

// Half-lives agree when they lie within a factor 1.5, or within a factor 3
// and three combined uncertainties; "stable" agrees with more than 10^12 years.
bool HalfLivesAgree(const NubaseRow& row, const StateToMatch& state);

// The spins J a NUBASE spin-parity text names: "(3/2+)" {1.5}, "(1,2)-" {1, 2}.
// Empty when the text gives none that can be compared: blank, "low", a bound
// (">3"), or a value from systematics only ("2-#").
std::vector<double> NubaseSpins(std::string_view spinParity);

// Parses one data row (not a comment line). Empty when it is not a row.
std::optional<NubaseRow> ParseNubaseRow(std::string_view line);

class NubaseTable {
 public:
  // Reads the file; throws SourceError naming it when it cannot be read.
  static NubaseTable Read(const std::filesystem::path& path);
  void Add(const NubaseRow& row);

  // The rows of a nuclide (ground state and excited states), in file order.
  const std::vector<NubaseRow>* RowsOf(int z, int a) const;
  // The ground state row.
  const NubaseRow* GroundState(int z, int a) const;
  // Whether any state of element z has a natural abundance.
  bool HasAbundance(int z) const;
  // The mass number of the longest-lived state of element z (ground states
  // and isomers); empty when none of its states has a half-life.
  std::optional<int> LongestLivedMassNumber(int z) const;
  // Finds the ENDF states of one nuclide (all of them, so that no row serves
  // two states). Half-lives agree when they lie within a factor 1.5, or within
  // a factor 3 and three combined uncertainties ("stable" agrees with more
  // than 10^12 years); spins agree when the NUBASE text names the ENDF J, and
  // disagree when it names others firmly (not in brackets). The evidence,
  // strongest first:
  //  1. a ground state takes the NUBASE ground state when the half-lives agree
  //     and the spins do not disagree;
  //  2. an isomer takes the excited state of its excitation energy (within
  //     2 keV or 1 %, 20 keV or 2 % when the spins agree) unless the spins
  //     disagree, preferring an agreeing spin, then an agreeing half-life;
  //     failing that, the state of that energy and half-life;
  //  3. any state takes the one of its half-life and spin, else of its
  //     half-life when a spin cannot be compared (the evaluations order the
  //     states differently, or give rough energies), isomers before ground
  //     states; a ground state whose ENDF half-life has no uncertainty (often a
  //     placeholder) is not moved so;
  //  4. a ground state takes the NUBASE ground state when still free.
  // A state with none of these stays unmatched: a row whose energy, spin and
  // half-life do not support the match is never taken.
  std::vector<StateMatch> Match(int z, int a, const std::vector<StateToMatch>& states) const;

  std::size_t RowCount() const { return count_; }

 private:
  std::map<std::pair<int, int>, std::vector<NubaseRow>> rows_;  // by (Z, A)
  std::size_t count_ = 0;
};

}  // namespace mkdata
