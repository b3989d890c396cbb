// The record-set stamp (RecordSet.stamp): a stamp that reads gives plain,
// distinct file names whose sizes and checksums are the numbers of their
// lines and that write back to the same stamp; one that does not read is
// refused naming the stamp and a line of it. Checked against a folder that
// holds none of the files it lists, it is either refused the same way or
// passes (absent files are left to the loaders).
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "data/RecordSetStamp.h"

using halvora::fuzz::Expect;

namespace {
// The lines of a text as the stamp reader splits them (CR before LF dropped).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const std::string stampName = halvora::kRecordSetStampFile;
  std::vector<halvora::StampedFile> files;
  try {
    files = halvora::StampFromText(text, stampName);
  } catch (const halvora::DataError& e) {
    const std::string message = e.what();
    Expect(message.rfind(stampName, 0) == 0, "a refused stamp is named: " + message);
    Expect(std::all_of(message.begin(), message.end(), [](char c) { return c >= ' ' && c <= '~'; }),
           "the message quotes no raw bytes of the stamp");
    return 0;
  }
  Expect(!text.empty(), "an empty stamp is refused");
  // Every entry is the line it came from, with numbers equal to their text.
  std::vector<std::string> entryLines;
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t k = 1; k < lines.size(); ++k)
    if (!lines[k].empty()) entryLines.push_back(lines[k]);
  Expect(entryLines.size() == files.size(), "one entry for every line after the first that is not empty");
  std::set<std::string> names;
  for (std::size_t k = 0; k < files.size(); ++k) {
    const halvora::StampedFile& f = files[k];
    Expect(!f.name.empty() && f.name.find_first_of("/\\ ") == std::string::npos && f.name != "." && f.name != "..",
           "a plain file name: " + f.name);
    Expect(names.insert(f.name).second, "no name twice: " + f.name);
    const std::string& line = entryLines[k];
    const std::size_t a = line.find(' '), b = line.rfind(' ');
    Expect(line.substr(0, a) == f.name, "the name is the line's first word");
    const std::string sizeText = line.substr(a + 1, b - a - 1), crcText = line.substr(b + 1);
    Expect(sizeText.find_first_not_of("0123456789") == std::string::npos &&
               std::strtoull(sizeText.c_str(), nullptr, 10) == f.size,
           "the size equals its text " + sizeText);
    Expect(crcText.size() == 8 && crcText.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos &&
               std::strtoul(crcText.c_str(), nullptr, 16) == f.crc,
           "the checksum equals its text " + crcText);
  }
  // Written back, the stamp reads as the same entries.
  const std::vector<halvora::StampedFile> again = halvora::StampFromText(halvora::StampText(files), stampName);
  Expect(again.size() == files.size(), "the stamp written back has as many entries");
  for (std::size_t k = 0; k < files.size(); ++k)
    Expect(again[k].name == files[k].name && again[k].size == files[k].size && again[k].crc == files[k].crc,
           "the stamp written back reads the same: " + files[k].name);

  // In a folder of nothing else the stamp passes: each file it lists is absent.
  const std::filesystem::path dir = halvora::fuzz::ScratchDir() / "stamp";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  halvora::fuzz::WriteFile(dir / halvora::kRecordSetStampFile, text);
  const halvora::LoadResult checked = halvora::CheckRecordSetStamp(dir);
  const bool listsItself = names.count(stampName) > 0;
  Expect(checked.ok() || listsItself, "a stamp of absent files passes: " + checked.message);
  return 0;
}
