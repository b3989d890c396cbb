// The emission reader: one emission file and one range of record numbers.
// Input: a kind byte, the range's First and End (4 bytes each, little-endian),
// then the bytes of the file. A range inside the file reads as exactly its
// records, each with a finite energy and intensity and a label whose stored
// length fits its field; any other range fails with an error naming the file.
#include <cmath>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "data/EmissionReader.h"

using namespace halvora;
using halvora::fuzz::Expect;

namespace {
std::int32_t Int32At(const std::uint8_t* p) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= std::uint32_t(p[k]) << (8 * k);
  return std::int32_t(u);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 9) return 0;
  const EmissionKind kind = kEmissionKinds[bytes[0] % kEmissionKindCount];
  const IndexRange range{Int32At(bytes + 1), Int32At(bytes + 5)};
  const std::string_view content(reinterpret_cast<const char*>(bytes + 9), size - 9);

  const std::filesystem::path& dir = fuzz::ScratchDir();
  for (const EmissionKind k : kEmissionKinds) {
    std::error_code ignored;
    std::filesystem::remove(dir / EmissionFileName(k), ignored);
  }
  fuzz::WriteFile(dir / EmissionFileName(kind), content);

  EmissionFile file;
  const int recordSize = EmissionRecordSize(kind);
  const std::string name = EmissionFileName(kind);
  if (!file.Open(dir, kind)) {
    Expect(file.error().find(name) != std::string::npos, "the error \"" + file.error() + "\" names the file");
    Expect(content.size() % std::size_t(recordSize) != 0, "a file of whole records opens: " + file.error());
    return 0;
  }
  Expect(file.RecordCount() == std::int64_t(content.size() / std::size_t(recordSize)), "the record count");

  std::vector<EmissionLine> lines;
  const bool read = file.ReadRange(range, lines);
  if (!read) {
    Expect(file.error().find(name) != std::string::npos, "the error \"" + file.error() + "\" names the file");
    Expect(lines.empty(), "a failed read gives no lines");
    return 0;
  }
  if (range.IsEmpty()) {
    Expect(lines.empty(), "an empty range reads no lines");
    return 0;
  }
  Expect(range.First >= 0 && range.End <= file.RecordCount(), "a range past the file is an error");
  Expect(std::int64_t(lines.size()) == std::int64_t(range.End) - range.First, "one line per record");
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const EmissionLine& line = lines[k];
    Expect(std::isfinite(line.Energy) && std::isfinite(line.Intensity), "a 6-byte real decodes to a finite number");
    Expect(line.Label.size() <= std::size_t(kLabelMaxLen), "the label fits its field");
    if (kind != kAlpha) {
      const std::size_t record = std::size_t(range.First) + k;
      const auto lengthByte = std::uint8_t(content[record * std::size_t(recordSize) + 22]);
      Expect(lengthByte <= kLabelMaxLen, "a record whose label length byte " + std::to_string(lengthByte) +
                                             " is larger than its field reads as an error");
    }
  }
  // The search's reader agrees with the page's.
  bool any = false;
  Expect(!file.FindFirst(range, [&](const EmissionLine&) { return any = true; }) == lines.empty(),
         "FindFirst finds a line exactly when the range has one");
  return 0;
}
