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
};

enum class MatchRule {
  None,        // not found
  Natural,     // the ground state, or the isomer of that excitation energy
  ByNumber,    // the isomer of that number (excitation energies differ)
  ByHalfLife,  // another state whose half-life agrees: the two evaluations order the states differently
};

struct StateMatch {
  const NubaseRow* row = nullptr;
  MatchRule rule = MatchRule::None;
};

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
  // The isomer of an ENDF state: the excited state (i = 1..7) nearest in
  // energy within tolerance; failing that the row whose i is the isomer
  // number. `byNumber` says the second rule decided.
  const NubaseRow* Isomer(int z, int a, int isomerNumber, double excitationKeV, bool* byNumber) const;

  // Finds the ENDF states of one nuclide (all of them, so that no row serves
  // two states). Half-lives agree when they lie within a factor 1.5, or within
  // a factor 3 and three combined uncertainties ("stable" agrees with more
  // than 10^12 years). A state takes its natural row (ground state,
  // or isomer by energy, else by number) when the half-lives agree; failing
  // that, another row (not yet taken) whose half-life agrees, the closest,
  // unless it is a ground state whose ENDF half-life has no uncertainty (such
  // values are often placeholders); failing that, its natural row when free.
  std::vector<StateMatch> Match(int z, int a, const std::vector<StateToMatch>& states) const;

  std::size_t RowCount() const { return count_; }

 private:
  std::map<std::pair<int, int>, std::vector<NubaseRow>> rows_;  // by (Z, A)
  std::size_t count_ = 0;
};

}  // namespace mkdata
