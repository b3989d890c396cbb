/*
 * Runs the emission search over every nuclide in table order without a window and writes the
 * results to text streams, returning a process exit status. Both entries first open the kind's
 * emission file through OpenSearchFile, which reports a missing or unreadable file on err with the
 * search window's message, its CR breaks turned into LF by Flatten. DumpSearch prints one
 * tab-separated line per nuclide found, while DumpSearchCsv passes the found nuclides to
 * SearchResultsDataTable and prints every matching line as CSV.
 */
#include "search/SearchDump.h"

#include "data/EmissionReader.h"
#include "platform/RecordText.h"
#include "search/SearchRules.h"
#include "tables/TableExport.h"

namespace halvora {

namespace {
// Message texts may hold CR line breaks; a terminal wants LF.
QString Flatten(QString text) {
  // CR LF is replaced first so that it becomes one LF rather than two; "a\r\nb" gives "a\nb".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Opens the emission file of the kind for a search; false with the message
// the search window gives when it is missing or cannot be read.
bool OpenSearchFile(const std::filesystem::path& dataDir, EmissionKind kind, EmissionFile& file, QTextStream& err) {
  // Existence is checked before opening so that a missing file gets the explanatory message rather
  // than the open error.
  if (!FindEmissionFile(dataDir, kind)) {
    err << Flatten(MissingSearchFileMessage(dataDir / EmissionFileName(kind))) << '\n';
    err.flush();
    return false;
  }
  if (!file.Open(dataDir, kind)) {
    err << QString::fromStdString(file.error()) << '\n';
    err.flush();
    return false;
  }
  return true;
}

}  // namespace

int DumpSearch(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
               const SearchBounds& bounds, QTextStream& out, QTextStream& err, bool withDescendants) {
  EmissionFile file;
  if (!OpenSearchFile(dataDir, kind, file, err)) return 1;
  const SearchRunResult result = RunEmissionSearch(data, file, kind, bounds, AllNuclides(data), {}, withDescendants);
  for (std::size_t k = 0; k < result.hits.size(); ++k) {
    const SearchHit& hit = result.hits[k];
    // RunEmissionSearch appends to found and hits together for each nuclide found, so index k of
    // both is the same nuclide.
    out << result.found.value(qsizetype(k)) << '\t' << RecordNumber(hit.energy) << '\t' << RecordNumber(hit.intensity);
    if (withDescendants) out << '\t' << FromRecord(data.Nuclide(hit.emitter).Name);
    out << '\n';
  }
  out.flush();
  // Lines found before a read failure are already flushed to out; the error then goes to err with
  // status 1.
  if (!result.error.empty()) {
    err << QString::fromStdString(result.error) << '\n';
    err.flush();
    return 1;
  }
  return 0;
}

int DumpSearchCsv(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
                  const SearchBounds& bounds, QTextStream& out, QTextStream& err, bool withDescendants) {
  EmissionFile file;
  if (!OpenSearchFile(dataDir, kind, file, err)) return 1;
  const SearchRunResult result = RunEmissionSearch(data, file, kind, bounds, AllNuclides(data), {}, withDescendants);
  // On a read failure no CSV is written at all, only the error.
  if (result.error.empty()) {
    // The file is closed once the search is done, because the table is built from dataDir rather
    // than from this open file.
    file.Close();
    std::vector<int> found;
    for (const SearchHit& hit : result.hits) found.push_back(hit.nuclide);
    const TableResult table = SearchResultsDataTable(data, dataDir, kind, bounds, found, withDescendants);
    if (!table.error.isEmpty()) {
      err << table.error << '\n';
      err.flush();
      return 1;
    }
    out << CsvText(table.table);
  }
  out.flush();
  if (!result.error.empty()) {
    err << QString::fromStdString(result.error) << '\n';
    err.flush();
    return 1;
  }
  return 0;
}

}  // namespace halvora
