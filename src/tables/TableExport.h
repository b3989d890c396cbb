#pragma once
// Every table the program shows, as a DataTable of full-precision values for
// CSV files and spreadsheet copies: the nuclide table (whole or one element's
// run), a nuclide's emission lines, the emission search results with their
// matching lines, the members of a decay series, and the density and
// abundance tables. Rows come in the order the screen shows them.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/ReferenceTables.h"
#include "chain/SourceView.h"
#include "data/Records.h"
#include "data/UncertaintyFiles.h"
#include "platform/CsvWriter.h"
#include "search/SearchRules.h"

namespace halvora {

class NuclearData;

// A number of the record files (a 6-byte real) as the shortest decimal that
// the format holds as the same value: 1332.492, not the binary noise of the
// widened value (1332.4920000005513). Empty for NaN and infinities.
QString RecordNumber(double value);

// The half-life text of a record in seconds ("5.2714 y" gives 5.2714 x
// 365.25 x 86400; "~1.5 ms" 0.0015), to 15 significant digits: a qualifier
// before the number is dropped. Nothing for "stable", "?" and any text that is not a number and
// one of the units y, d, h, m, s, ms, us, ns, ps.
std::optional<double> HalfLifeSeconds(const QString& halfLifeText);

// Every nuclide of the table, in table order: name, Z, A, isomer number,
// half-life text, half-life in seconds, abundance, spin-parity, S(n), S(p) and
// the decay branches ("b- 100% Ni-60; ..."). With `uncertainties` an
// uncertainty column stands beside the half-life in seconds, the abundance,
// S(n) and S(p): the size in the value's unit ("+0.3-0.2" when asymmetric),
// "<", ">" or "~" for a limit or approximate value, "#" after a value from
// systematics, empty when the evaluation gives none.
DataTable NuclideDataTable(const NuclearData& data, const EvaluatedUncertainties* uncertainties = nullptr);
// The nuclides of element z, as the nuclide list shows them.
DataTable ElementNuclidesDataTable(const NuclearData& data, int z,
                                   const EvaluatedUncertainties* uncertainties = nullptr);

struct TableResult {
  DataTable table;
  QString error;  // empty, or why the table could not be read (names the file)
};

// The emission lines of one kind of nuclide i, in the order of its page.
// With descendants (source), the lines of the source nuclide i makes, in
// percent per decay of i, with a last column "Emitter".
// With `uncertainties` an uncertainty column follows the energy and the intensity.
TableResult EmissionDataTable(const NuclearData& data, const std::filesystem::path& dataDir, int i, EmissionKind kind,
                              bool sortByEnergy, const SourceView& source = {},
                              const EvaluatedUncertainties* uncertainties = nullptr);

// The nuclides found by an emission search (rows as the found list holds
// them), each with every line of the kind that matches the bounds. With
// descendants, the lines of each nuclide's source in equilibrium, in percent
// per decay of the nuclide, with a last column "Emitter".
TableResult SearchResultsDataTable(const NuclearData& data, const std::filesystem::path& dataDir, EmissionKind kind,
                                   const SearchBounds& bounds, const std::vector<int>& found,
                                   bool withDescendants = false);

// The members of the decay series of nuclide i, in the order of the chain
// view, following the branches whose percentage reaches threshold
// (kFilterOffThreshold: every branch): member, generation, parent, branch
// percentage from the parent, half-life text and seconds. problem: why the
// series is incomplete, or empty.
TableResult SeriesDataTable(const NuclearData& data, int i, int threshold);

// The densities of common substances: group, substance, density in kg/m3.
DataTable DensityDataTable();

// The element abundances, in the order of the table sorted by column.
TableResult AbundanceDataTable(const NuclearData& data, AbundanceColumn column);

}  // namespace halvora
