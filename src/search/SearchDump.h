#pragma once
// halvora --dump search alpha|beta|gamma|xray E R P: the emission search over
// every nuclide, without a window, for scripts.
#include <QStringList>
#include <QTextStream>
#include <filesystem>

#include "data/NuclearData.h"

namespace halvora {

// Prints the rows found, one a line, as the found list shows them. Returns 0
// when the search ran (even with nothing found), 1 for bad input, a missing
// emission file or a read failure (the message on err), 2 for bad arguments
// (a usage line on err).
int DumpSearch(const NuclearData& data, const std::filesystem::path& dataDir, const QStringList& args, QTextStream& out,
               QTextStream& err);

}  // namespace halvora
