#pragma once
// One fuzz input for the readers of the record files: the thirteen files of a
// data directory, joined by the part marker in the order of kRecordSetFiles
// (data/RecordSetStamp.h).
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "data/RecordSetStamp.h"

namespace halvora::fuzz {

using halvora::kRecordSetFiles;

// Writes the files of the input into the scratch directory and returns it. An
// empty part leaves its file absent.
const std::filesystem::path& WriteRecordSet(const std::uint8_t* data, std::size_t size);

}  // namespace halvora::fuzz
