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
  int state = 0;                      // i of ZZZi: 0 ground state, 1, 2, ... isomers, 8, 9 IAS
  std::optional<double> excitation;   // keV (isomers)
  std::string halfLife;               // columns 70-78 as written, such as " 4.463 " or "stbl"
  std::string unit;                   // columns 79-80, such as "Gy"
  std::string spinParity;             // columns 89-102 as written
  std::optional<double> abundance;    // IS= in percent
  int line = 0;                       // line number in the file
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

  std::size_t RowCount() const { return count_; }

 private:
  std::map<std::pair<int, int>, std::vector<NubaseRow>> rows_;  // by (Z, A)
  std::size_t count_ = 0;
};

}  // namespace mkdata
