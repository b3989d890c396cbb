#pragma once
// Writing the whole set of record files as one: every file is written and
// checked in a staging folder inside the output folder first, and only a
// complete, checked set replaces the files there, so that a failure on the
// way (a full disk, a file that does not check) leaves the old set whole
// instead of new files beside old ones.
#include <filesystem>

#include "Builder.h"

namespace mkdata {

// Throws WriteError naming the file at fault; the output folder then holds
// what it held before.
void WriteDataSet(const BuiltData& data, const std::filesystem::path& out);

}  // namespace mkdata
