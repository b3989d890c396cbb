#pragma once
// Small hand-made data sets for tests, written through the program's own
// encoders. Elements 1..111 carry their real symbols and names; nuclides,
// branches and emission lines are added by the test.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/Records.h"

namespace halvora::testing {

struct Fixture {
  Fixture();  // 111 elements with real symbols and names, no nuclides

  std::vector<ElementRecord> elements;  // index Z - 1
  std::vector<NuclideRecord> nuclides;

  struct Branch {
    int parent;
    BranchRecord rec;
  };
  std::vector<Branch> branches;  // grouped by parent when built

  struct Line {
    int nuclide;
    EmissionKind kind;
    EmissionLine line;
  };
  std::vector<Line> lines;

  // Appends a nuclide; the first nuclide of an element becomes its FirstNuclide.
  int AddNuclide(const std::string& name, int z, const std::string& halfLife = "stable");
  // Adds a decay branch; daughter -1 for a daughter not in the table.
  void AddBranch(int parent, int daughter, const std::string& fraction, const std::string& mode);
  void AddLine(int nuclide, EmissionKind kind, double energy, double intensity, const std::string& label = {});

  // Branch records grouped by parent in nuclide order, emission lines grouped
  // by nuclide; every nuclide's ranges set to match (First = End = -1 when empty).
  void Finish();

  // The tables in memory (calls Finish).
  NuclearData Build();
  // Writes the seven record files into dir (calls Finish).
  void Write(const std::filesystem::path& dir);

  std::vector<BranchRecord> branchRecords;                   // after Finish
  std::array<std::vector<EmissionLine>, 4> emissionRecords;  // after Finish
};

// A fresh empty directory under the system's temporary directory, removed
// with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes raw bytes to a file (for corrupt-file tests).
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace halvora::testing
