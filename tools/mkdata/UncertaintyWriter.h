#pragma once
// Writing the uncertainty companions of Daughter.rec and the emission files.
#include <filesystem>

namespace mkdata {

struct BuiltData;

// Writes DaughterUncertainties.rec and the four line companions into dir
// (each beside its final name, then renamed) and checks them with the
// program's loader against the written record files. Throws WriteError
// naming the file or the fault.
void WriteUncertaintyFiles(const BuiltData& data, const std::filesystem::path& dir);

}  // namespace mkdata
