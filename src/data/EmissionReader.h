#pragma once
// Reading a nuclide's emission lines from the four emission files. Nothing is
// cached: each read opens the file, reads the nuclide's records and closes it.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EmissionRecords.h"
#include "data/Records.h"

namespace halvora {

// The emission file of a kind in dir. The name is matched without regard to
// letter case, so "Xrays.rec" and "XRays.rec" both serve. Empty when absent.
std::optional<std::filesystem::path> FindEmissionFile(const std::filesystem::path& dir, EmissionKind kind);

struct EmissionReadResult {
  std::vector<EmissionLine> lines;  // the records First .. End - 1, in file order
  std::string error;                // empty on success; names the file and the record
  bool ok() const { return error.empty(); }
};

// The lines of one kind of a nuclide. A nuclide without lines of the kind
// gives no lines (the file must still exist and open).
EmissionReadResult ReadEmissionLines(const std::filesystem::path& dir, EmissionKind kind, const NuclideRecord& nuclide);

// An emission file kept open over many reads (the search opens it once per run).
class EmissionFile {
 public:
  EmissionFile() = default;
  ~EmissionFile();
  EmissionFile(const EmissionFile&) = delete;
  EmissionFile& operator=(const EmissionFile&) = delete;

  // Opens the file of the kind in dir. On failure returns false and error() says why.
  bool Open(const std::filesystem::path& dir, EmissionKind kind);
  void Close();
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }
  std::int64_t RecordCount() const { return recordCount_; }

  // Reads the records of range into lines. False on a read failure or a range
  // past the end of the file; error() then names the file and the record.
  bool ReadRange(const IndexRange& range, std::vector<EmissionLine>& lines);

  // Reads the records of range in order until match returns true for one;
  // returns whether one did. A read failure returns false with error() set
  // (error() is empty after every call that succeeded).
  bool FindFirst(const IndexRange& range, const std::function<bool(const EmissionLine&)>& match);

 private:
  bool ReadRecords(std::int32_t first, std::int32_t count, std::vector<std::uint8_t>& buffer);

  std::FILE* file_ = nullptr;
  EmissionKind kind_ = kAlpha;
  int recordSize_ = 0;
  std::int64_t recordCount_ = 0;
  std::filesystem::path path_;
  std::string error_;
  std::vector<std::uint8_t> buffer_;
};

}  // namespace halvora
