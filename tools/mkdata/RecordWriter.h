#pragma once
// Writing the seven record files through the program's own encoders, and
// checking the written files with the program's own loader and reader.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Builder.h"

namespace mkdata {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Encodes every record and writes the files into dir (each file is written
// beside its final name and then renamed over it). Throws WriteError naming
// the record and field that does not fit, or the file that cannot be written.
void WriteRecordFiles(const BuiltData& data, const std::filesystem::path& dir);

// Loads the files of dir as the program does and checks every index and
// range against the tables and files. Returns an empty string when all hold,
// else the first fault found.
std::string VerifyRecordFiles(const std::filesystem::path& dir, const BuiltData& data);

// Writes bytes to a temporary name beside path and renames it over path, so
// that a failed write never leaves half a file. Throws WriteError.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace mkdata
