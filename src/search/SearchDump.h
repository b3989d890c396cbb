#pragma once
// halvora --dump search alpha|beta|gamma|xray E R P: the emission search over
// every nuclide, without a window, for scripts.
#include <QTextStream>
#include <filesystem>

#include "data/NuclearData.h"
#include "data/Records.h"
#include "search/SearchRules.h"

namespace halvora {

// Prints the nuclides found, one a line: the nuclide's row (NuclideRowText),
// then tab-separated the energy and the intensity of its strongest matching
// line and, with descendants, the nuclide that emits it. The bounds are
// already checked (CheckSearchInput). Returns 0 when the search ran (even
// with nothing found), 1 for a missing emission file or a read failure (the
// message on err).
int DumpSearch(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
               const SearchBounds& bounds, QTextStream& out, QTextStream& err, bool withDescendants = false);

// The same search as CSV: every nuclide found, with each of its lines that
// matches (SearchResultsDataTable). Returns 0 or 1 as DumpSearch does.
int DumpSearchCsv(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
                  const SearchBounds& bounds, QTextStream& out, QTextStream& err, bool withDescendants = false);

}  // namespace halvora
