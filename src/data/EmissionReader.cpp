/*
 * Locates and reads the emission files. FindEmissionFile tries the exact name, then a
 * case-insensitive scan of the directory. EmissionFile::Open checks that the file size is a whole
 * number of records of the kind. ReadRange and FindFirst read a range of records into the reused
 * buffer_ through ReadRecords, check the label lengths and decode each record. error_ holds the
 * message of the last failure.
 */
#include "data/EmissionReader.h"

#include <algorithm>
#include <cctype>

#include "data/TextField.h"

namespace halvora {

namespace {
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  // Sizes are compared first, so std::equal never reads past b. The cast to unsigned char keeps
  // std::tolower defined for bytes above 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::optional<std::filesystem::path> FindEmissionFile(const std::filesystem::path& dir, EmissionKind kind) {
  const std::string wanted = EmissionFileName(kind);
  std::error_code ec;
  const auto exact = dir / wanted;
  // The error_code overloads do not throw; an unreadable path simply counts as absent.
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  // The scan stops on the first iteration error and returns the first entry that matches.
  // Directory order is unspecified, so with two names differing only in case, either may be
  // returned.
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (SameNameIgnoringCase(it->path().filename().string(), wanted) && it->is_regular_file(ec)) return it->path();
  }
  return std::nullopt;
}

EmissionFile::~EmissionFile() { Close(); }

void EmissionFile::Close() {
  if (file_) std::fclose(file_);
  // Nulling the handle lets a second Close or the destructor run without closing the stream again.
  file_ = nullptr;
}

bool EmissionFile::Open(const std::filesystem::path& dir, EmissionKind kind) {
  Close();
  kind_ = kind;
  recordSize_ = EmissionRecordSize(kind);
  const auto found = FindEmissionFile(dir, kind);
  // path_ is set even when nothing is found, so the message names the file that was expected.
  path_ = found ? *found : dir / EmissionFileName(kind);
  if (!found) {
    error_ = path_.string() + ": the emission file is missing.";
    return false;
  }
  file_ = std::fopen(path_.string().c_str(), "rb");
  if (!file_) {
    error_ = path_.string() + ": the emission file cannot be opened.";
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(path_, ec);
  if (ec) {
    error_ = path_.string() + ": the size of the emission file cannot be read.";
    Close();
    return false;
  }
  // For a 32-byte kind, 320 bytes gives 10 records, while 330 bytes is rejected.
  if (size % std::uintmax_t(recordSize_) != 0) {
    error_ = path_.string() + ": the file size of " + std::to_string(size) + " bytes is not a whole number of " +
             std::to_string(recordSize_) + "-byte records (is it the file of another kind of line?).";
    Close();
    return false;
  }
  recordCount_ = std::int64_t(size / std::uintmax_t(recordSize_));
  error_.clear();
  return true;
}

bool EmissionFile::ReadRecords(std::int32_t first, std::int32_t count, std::vector<std::uint8_t>& buffer) {
  // Summed in 64 bits, so first + count cannot overflow the 32-bit inputs.
  const std::int64_t end = std::int64_t(first) + count;
  if (first < 0 || count < 0 || end > recordCount_) {
    error_ = path_.string() + ": record " + std::to_string(end - 1) + " is past the end of the file (" +
             std::to_string(recordCount_) + " records).";
    return false;
  }
  buffer.resize(std::size_t(count) * std::size_t(recordSize_));
  if (std::fseek(file_, long(first) * recordSize_, SEEK_SET) != 0 ||
      std::fread(buffer.data(), 1, buffer.size(), file_) != buffer.size()) {
    error_ =
        path_.string() + ": records " + std::to_string(first) + " to " + std::to_string(end - 1) + " cannot be read.";
    return false;
  }
  // Alpha records carry no label. For the other kinds, each record's label length byte is checked
  // against kLabelMaxLen before any record of the range is decoded.
  if (kind_ != kAlpha)
    for (std::int32_t r = 0; r < count; ++r)
      if (TextLengthOverflows(buffer.data() + std::size_t(r) * std::size_t(recordSize_) + kEmissionLabelOffset,
                              kLabelMaxLen)) {
        error_ = path_.string() + ", record " + std::to_string(first + r) +
                 ": the length of Label is larger than its field.";
        return false;
      }
  return true;
}

bool EmissionFile::ReadRange(const IndexRange& range, std::vector<EmissionLine>& lines) {
  // Clearing first means a failed read leaves lines empty and a successful one leaves error_
  // empty.
  lines.clear();
  error_.clear();
  if (!file_) return false;
  // An empty range reads nothing and succeeds with no lines.
  if (range.IsEmpty()) return true;
  // End is exclusive: First 5 and End 8 give records 5, 6 and 7.
  const std::int32_t count = range.End - range.First;
  if (!ReadRecords(range.First, count, buffer_)) return false;
  lines.reserve(std::size_t(count));
  for (std::int32_t r = 0; r < count; ++r)
    lines.push_back(DecodeEmission(kind_, buffer_.data() + std::size_t(r) * std::size_t(recordSize_)));
  return true;
}

bool EmissionFile::FindFirst(const IndexRange& range, const std::function<bool(const EmissionLine&)>& match) {
  error_.clear();
  if (!file_ || range.IsEmpty()) return false;
  const std::int32_t count = range.End - range.First;
  // The whole range is read at once, but records are decoded one by one, stopping at the first
  // match.
  if (!ReadRecords(range.First, count, buffer_)) return false;
  for (std::int32_t r = 0; r < count; ++r)
    if (match(DecodeEmission(kind_, buffer_.data() + std::size_t(r) * std::size_t(recordSize_)))) return true;
  return false;
}

EmissionReadResult ReadEmissionLines(const std::filesystem::path& dir, EmissionKind kind,
                                     const NuclideRecord& nuclide) {
  EmissionReadResult result;
  // The file is closed by EmissionFile's destructor on every return.
  EmissionFile file;
  if (!file.Open(dir, kind)) {
    result.error = file.error();
    return result;
  }
  if (!file.ReadRange(nuclide.EmissionRange(kind), result.lines)) result.error = file.error();
  return result;
}

}  // namespace halvora
