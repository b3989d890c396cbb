#pragma once
// Small text helpers of the readers.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

std::string Trim(std::string_view text);

// A whole number of digits only, blanks around it allowed; none for anything else.
std::optional<int> Integer(std::string_view text);

// Splits one CSV line: commas separate fields, double quotes enclose fields
// that hold commas ("" is a quote inside them).
std::vector<std::string> SplitCsv(std::string_view line);

// Splits on a single character, keeping empty fields.
std::vector<std::string> Split(std::string_view line, char separator);

// The lines of a text file (line ends "\n" or "\r\n" removed). Throws
// SourceError naming the file when it is missing or cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

}  // namespace mkdata
