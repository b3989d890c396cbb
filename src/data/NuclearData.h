#pragma once
// The three in-memory tables of the program, filled once by LoadRecordFiles
// and only read afterwards.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Records.h"

namespace halvora {

// A data fault: a record file that cannot be read, or an index that points
// outside a table. The message names the file and the record.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class NuclearData {
 public:
  // Element Z, 1..111. Throws DataError outside that range.
  const ElementRecord& Element(int z) const;
  // Nuclide i, 0..NuclideCount()-1. Throws DataError outside that range.
  const NuclideRecord& Nuclide(int i) const;
  // Decay-branch record i, 0..BranchCount()-1. Throws DataError outside.
  const BranchRecord& Branch(int i) const;

  int NuclideCount() const { return int(nuclides_.size()); }
  int BranchCount() const { return int(branches_.size()); }
  bool IsLoaded() const { return !nuclides_.empty(); }

  const std::vector<NuclideRecord>& Nuclides() const { return nuclides_; }
  const std::vector<BranchRecord>& Branches() const { return branches_; }

  // Replaces the tables (the loader and tests use it). elements holds the
  // records of Z = 1..111 in order.
  void Assign(std::vector<ElementRecord> elements, std::vector<NuclideRecord> nuclides,
              std::vector<BranchRecord> branches);

 private:
  std::vector<ElementRecord> elements_;  // index Z - 1
  std::vector<NuclideRecord> nuclides_;
  std::vector<BranchRecord> branches_;
};

enum class LoadStatus { Ok, MissingFile, Corrupt };

struct LoadResult {
  LoadStatus status = LoadStatus::Ok;
  std::filesystem::path file;  // the file at fault
  std::string message;         // names the file and, where it applies, the record
  bool ok() const { return status == LoadStatus::Ok; }
};

inline constexpr const char* kElementFile = "Table.rec";
inline constexpr const char* kNuclideFile = "Nuclide.rec";
inline constexpr const char* kDaughterFile = "Daughter.rec";

// No record file is larger (the largest real one holds about 2 MB): a larger
// one is refused by its size, before anything is read.
inline constexpr std::uintmax_t kMostRecordFileBytes = std::uintmax_t{256} << 20;

// Checks that Table.rec, Nuclide.rec and Daughter.rec exist in dir (in that
// order, before opening any), then reads them. The nuclide and branch tables
// take their size from their files; Table.rec must hold at least 111 records
// (more are ignored). Every index and text length is checked: a corrupt file
// gives LoadStatus::Corrupt with a message naming the file and the record.
// On any failure `data` is left unchanged.
LoadResult LoadRecordFiles(const std::filesystem::path& dir, NuclearData& data);

// The size of a record file, measured without reading it. Throws DataError
// naming the file when the size cannot be read or is above
// kMostRecordFileBytes.
std::uintmax_t RecordFileSize(const std::filesystem::path& path);

// Why a file that may be absent (a companion) is there but cannot be used:
// a directory or another file that is not a regular one stands in its place,
// or the folder cannot be searched. Empty when it is a regular file or when
// there is nothing under its name.
std::string UnusableFileReason(const std::filesystem::path& path);

// Reads a whole file into memory. Throws DataError naming the file.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

}  // namespace halvora
