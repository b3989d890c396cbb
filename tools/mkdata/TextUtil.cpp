/*
 * Provides the low-level text helpers the source readers use: trimming, splitting CSV and plain
 * separated lines, reading a file into lines, and parsing unsigned integers. ReadLines is the only
 * helper that touches the filesystem; it reports every failure as a SourceError naming the path.
 */
#include "TextUtil.h"

#include <cstdlib>
#include <fstream>

#include "SourceError.h"

namespace mkdata {

std::string Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<std::string> SplitCsv(std::string_view line) {
  // The result starts with one field, so an empty line gives one empty field and "a,,b" gives
  // three fields.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // Inside quotes a doubled quote adds one literal quote and skips its second character; a
      // single quote closes the quoted part.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> Split(std::string_view line, char separator) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == separator)
      fields.emplace_back();
    else if (c != '\r')
      fields.back() += c;
  }
  return fields;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload keeps a filesystem failure from throwing its own exception, so a
  // missing path is reported as a SourceError.
  if (!std::filesystem::is_regular_file(path, ec)) throw SourceError(path.string() + ": the file is missing.");
  std::ifstream in(path);
  if (!in) throw SourceError(path.string() + ": the file cannot be opened.");
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The trailing '\r' of a CRLF line is removed here, since getline splits only on '\n'.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  // bad() separates a read failure from the normal end of file, which sets only eof and fail.
  if (in.bad()) throw SourceError(path.string() + ": the file cannot be read.");
  return lines;
}

std::optional<int> Integer(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  // Only digits are accepted, so a sign, as in "-3" or "+3", gives no value.
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return std::atoi(t.c_str());
}

}  // namespace mkdata
