#pragma once
// The data builder proper: reads the source data and makes the records of the
// seven files.
#include <array>
#include <filesystem>
#include <vector>

#include "data/EmissionRecords.h"
#include "data/NuclideValues.h"
#include "data/Records.h"
#include "data/UncertaintyFiles.h"

namespace mkdata {

class Report;

// The source files under the data directory.
struct SourcePaths {
  std::filesystem::path endfDir;      // endf-b-viii.1-decay/
  std::filesystem::path nubase;       // nubase2020/nubase_4.mas20.txt
  std::filesystem::path ameRct2;      // ame2020/rct2.mas20.txt
  std::filesystem::path elementsDir;  // elements/
  std::filesystem::path xray;         // xray/xraydb-transitions.csv
};

SourcePaths SourcePathsUnder(const std::filesystem::path& source);

// Throws SourceError naming the first source file or directory that is missing.
void CheckSources(const SourcePaths& paths);

struct BuiltData {
  std::vector<halvora::ElementRecord> elements;  // Z = 1..111
  std::vector<halvora::NuclideRecord> nuclides;
  std::vector<halvora::BranchRecord> branches;
  std::array<std::vector<halvora::EmissionLine>, halvora::kEmissionKindCount> lines;
  std::vector<halvora::NuclideValueRecord> values;  // NuclideValues.rec, one per nuclide, with their uncertainties
  std::vector<halvora::Uncertainty> branchUncertainties;  // one per branch record
  std::array<std::vector<halvora::LineUncertainty>, halvora::kEmissionKindCount> lineUncertainties;  // one per line
};

// Builds every record. Throws SourceError for a missing or unreadable source;
// with keepGoing, an ENDF-6 file that cannot be read is left out and listed
// in the report instead.
BuiltData BuildData(const SourcePaths& paths, Report& report, bool keepGoing = false);

}  // namespace mkdata
