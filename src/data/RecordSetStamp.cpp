/*
 * Writes and checks the stamp of a record set. StampOf takes each named file's size and CRC-32,
 * StampText writes them under a fixed header line as "name size crc" lines, and StampFromText
 * parses that text back, checking every field. CheckRecordSetStamp reads a folder's stamp and
 * compares each stamped file that is present, size first and checksum second. It turns any
 * DataError into a Corrupt result naming the file at fault, and LoadRecordSet runs it before
 * LoadRecordFiles so a mixed set is refused before any record is loaded.
 */
#include "data/RecordSetStamp.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include "data/EmissionReader.h"

namespace halvora {

namespace {
// StampText writes this as the first line, and StampFromText requires it exactly, after dropping a
// trailing CR.
constexpr const char* kStampHeader = "Halvora record set: file, bytes, CRC-32";
// A stamp lists a dozen files; anything much larger is not a stamp.
constexpr std::uintmax_t kMostStampBytes = 64 << 10;
constexpr const char* kMixAdvice =
    " The files of the folder come from different builds: build the record files again, or copy the whole set "
    "together.";

// Eight lowercase digits with leading zeros, e.g. 0x1a2b gives "00001a2b", the exact form
// StampFromText demands; nine chars leave room for the NUL.
std::string Hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", unsigned(value));
  return text;
}

// Where a stamped file is: the emission files are found whatever the case
// of their names, as their reader finds them. Empty when absent.
std::filesystem::path PresentFile(const std::filesystem::path& dir, const std::string& name) {
  // An emission file is looked up through FindEmissionFile, and value_or turns "not found" into
  // the empty path; any other name must exist as written, and an error from exists also counts as
  // absent.
  for (const EmissionKind kind : kEmissionKinds)
    if (name == EmissionFileName(kind)) return FindEmissionFile(dir, kind).value_or(std::filesystem::path{});
  std::error_code ec;
  const std::filesystem::path path = dir / name;
  return std::filesystem::exists(path, ec) ? path : std::filesystem::path{};
}

// Text of the stamp as a message quotes it: bytes that are not printable
// ASCII as '?', and no more than 40 of them.
std::string Shown(const std::string& text) {
  // A 50-byte text shows as its first 40 bytes plus "..."; bytes of 0x80 and above become '?'
  // whether char is signed or not.
  std::string shown = text.substr(0, 40);
  for (char& c : shown)
    if (c < ' ' || c > '~') c = '?';
  return text.size() > 40 ? shown + "..." : shown;
}

// A file name of printable ASCII without a folder in it (nor a NUL byte,
// which would end the name the system sees).
bool IsPlainName(const std::string& name) {
  // Length 1 to 64; the character test also rejects spaces, control bytes and bytes of 0x80 and
  // above, whatever the signedness of char.
  return !name.empty() && name.size() <= 64 && name != "." && name != ".." &&
         std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 127 && c != '/' && c != '\\'; });
}
}  // namespace

std::uint32_t FileCrc32(const std::filesystem::path& path) {
  // Only its throw is wanted; the size it returns is discarded.
  RecordFileSize(path);  // refuses a file larger than any record file before reading it
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw DataError(path.string() + ": the file cannot be opened (" + std::strerror(errno) + ").");
  constexpr std::size_t kChunk = std::size_t{64} << 10;
  // The buffer starts uninitialised; crc32 reads only the `got` bytes that fread has just filled.
  const auto buffer = std::make_unique_for_overwrite<unsigned char[]>(kChunk);
  // zlib's initial value; feeding the chunks in order yields the same CRC-32 as one call over the
  // whole file.
  uLong crc = crc32(0L, Z_NULL, 0);
  std::size_t got = 0;
  while ((got = std::fread(buffer.get(), 1, kChunk, file.get())) > 0) crc = crc32(crc, buffer.get(), uInt(got));
  // fread returns 0 both at end of file and on error, so ferror tells a failed read apart from a
  // complete one.
  if (std::ferror(file.get())) throw DataError(path.string() + ": the file cannot be read.");
  return std::uint32_t(crc);
}

std::vector<StampedFile> StampOf(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  std::vector<StampedFile> files;
  for (const std::string& name : names) {
    const std::filesystem::path path = dir / name;
    files.push_back({name, RecordFileSize(path), FileCrc32(path)});
  }
  return files;
}

// E.g. {"Gammas.rec", 1200, 0xabc} gives the line "Gammas.rec 1200 00000abc", which StampFromText
// reads back to the same entry.
std::string StampText(const std::vector<StampedFile>& files) {
  std::string text = std::string(kStampHeader) + "\n";
  for (const StampedFile& f : files) text += f.name + " " + std::to_string(f.size) + " " + Hex8(f.crc) + "\n";
  return text;
}

std::vector<StampedFile> StampFromText(const std::string& text, const std::string& fileName) {
  std::vector<StampedFile> files;
  std::set<std::string> seen;
  std::size_t start = 0;
  // Each pass takes one line; after a final '\n' start equals the text size, so no empty line
  // follows it.
  for (int lineNumber = 1; start < text.size(); ++lineNumber) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto fault = [&](const std::string& why) {
      return DataError(fileName + ", line " + std::to_string(lineNumber) + ": " + why);
    };
    if (lineNumber == 1) {
      if (line != kStampHeader)
        throw fault("this is not a record-set stamp (the first line is not \"" + std::string(kStampHeader) + "\").");
      continue;
    }
    if (line.empty()) continue;
    // a is the first space and b the second; the test below demands exactly two spaces, so three
    // fields. A doubled space leaves an empty field, which the name or size check then rejects.
    const std::size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
    if (b == std::string::npos || line.find(' ', b + 1) != std::string::npos)
      throw fault("a file line holds a name, a size and a checksum, separated by single spaces.");
    StampedFile f{line.substr(0, a), 0, 0};
    const std::string size = line.substr(a + 1, b - a - 1), crc = line.substr(b + 1);
    if (!IsPlainName(f.name)) throw fault("\"" + Shown(f.name) + "\" is not a plain file name.");
    if (!seen.insert(f.name).second) throw fault(f.name + " is listed twice.");
    // Decimal into uintmax_t: a value too large fails with result_out_of_range, and ptr must reach
    // the end so "12x" is refused.
    const auto sized = std::from_chars(size.data(), size.data() + size.size(), f.size);
    if (size.empty() || sized.ec != std::errc{} || sized.ptr != size.data() + size.size())
      throw fault("the size \"" + Shown(size) + "\" of " + f.name + " is not a whole number of bytes.");
    // Base 16 accepts either case; the length must be exactly eight, so "abc" is refused even
    // though it parses.
    const auto summed = std::from_chars(crc.data(), crc.data() + crc.size(), f.crc, 16);
    if (crc.size() != 8 || summed.ec != std::errc{} || summed.ptr != crc.data() + crc.size())
      throw fault("the checksum \"" + Shown(crc) + "\" of " + f.name + " is not eight hexadecimal digits.");
    files.push_back(f);
  }
  // Only the empty text skips the loop, since any other text takes its first line through the
  // header check; without this it would return an empty stamp.
  if (text.empty()) throw DataError(fileName + ": the file is empty, where a record-set stamp should be.");
  return files;
}

// A missing stamp gives the default result, which the header documents as Ok; any other error from
// status is raised inside the try so that it becomes Corrupt.
LoadResult CheckRecordSetStamp(const std::filesystem::path& dir) {
  const std::filesystem::path stampPath = dir / kRecordSetStampFile;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(stampPath, ec);
  if (status.type() == std::filesystem::file_type::not_found) return {};
  // The file a Corrupt result names: the stamp itself until a stamped file is examined, then that
  // file.
  std::filesystem::path current = stampPath;
  try {
    if (ec) throw DataError(stampPath.string() + ": the file cannot be reached (" + ec.message() + ").");
    if (status.type() != std::filesystem::file_type::regular)
      throw DataError(stampPath.string() + ": this is not a regular file.");
    // The size is checked before ReadWholeFile, so an oversized file is never read into memory.
    const std::uintmax_t bytes = std::filesystem::file_size(stampPath, ec);
    if (ec || bytes > kMostStampBytes)
      throw DataError(stampPath.string() + ": the file is not a record-set stamp (" +
                      (ec ? ec.message() : std::to_string(bytes) + " bytes") + ").");
    const std::vector<std::uint8_t> raw = ReadWholeFile(stampPath);
    const std::vector<StampedFile> stamp = StampFromText(std::string(raw.begin(), raw.end()), stampPath.string());
    for (const StampedFile& f : stamp) {
      const std::filesystem::path path = PresentFile(dir, f.name);
      if (path.empty()) continue;
      current = path;
      // Size is compared first, so a file of the wrong size is refused without being read for its
      // CRC.
      const std::uintmax_t size = RecordFileSize(path);
      if (size != f.size)
        throw DataError(path.string() + ": the file does not belong to the record set of " + kRecordSetStampFile +
                        ": it holds " + std::to_string(size) + " bytes where the stamp gives " +
                        std::to_string(f.size) + "." + kMixAdvice);
      const std::uint32_t crc = FileCrc32(path);
      if (crc != f.crc)
        throw DataError(path.string() + ": the file does not belong to the record set of " + kRecordSetStampFile +
                        ": its CRC-32 is " + Hex8(crc) + " where the stamp gives " + Hex8(f.crc) + "." + kMixAdvice);
    }
    return {};
  } catch (const DataError& e) {
    return {LoadStatus::Corrupt, current, e.what()};
  } catch (const std::bad_alloc&) {
    return {LoadStatus::Corrupt, current, current.string() + ": not enough memory to read the file."};
  }
}

LoadResult LoadRecordSet(const std::filesystem::path& dir, NuclearData& data) {
  const LoadResult stamped = CheckRecordSetStamp(dir);
  if (!stamped.ok()) return stamped;
  return LoadRecordFiles(dir, data);
}

}  // namespace halvora
