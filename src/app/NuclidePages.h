#pragma once
// The nuclide sub-pages: properties, the four emission pages and the
// reference page.
#include <QChar>
#include <QString>
#include <filesystem>

#include "chain/SourceView.h"
#include "data/EmissionRecords.h"
#include "data/NuclearData.h"
#include "data/UncertaintyFiles.h"
#include "platform/RichPage.h"

namespace halvora {

// The properties sub-page of nuclide i: identity, half-life, abundance,
// spin-parity, separation energies, parents, daughters and line counts.
// With `uncertainties` the values carry theirs ("30.04(4) y") and the
// fraction column widens to hold them.
RichPage BuildNuclideProperties(const NuclearData& data, int i, QChar decimalSeparator,
                                const EvaluatedUncertainties* uncertainties = nullptr);

struct EmissionPage {
  RichPage page;
  QString error;  // empty, or why the lines could not be read (names the file)
};

// The lines of one kind of nuclide i, read from the emission file in dataDir,
// ordered by energy or by intensity, strongest or highest first. When the
// file cannot be read the page holds the title and headings and error says why.
// With descendants (source), the lines are those of the source nuclide i
// makes, in percent per decay of i, each with a last column naming its
// emitter, and the heading says which source.
// With `uncertainties` the energy and intensity carry theirs in columns
// widened to kUncertainCellWidth and aligned on the decimal point (the lines
// keep the order they have without them).
EmissionPage BuildEmissionPage(const NuclearData& data, const std::filesystem::path& dataDir, int i, EmissionKind kind,
                               bool sortByEnergy, QChar decimalSeparator, const SourceView& source = {},
                               const EvaluatedUncertainties* uncertainties = nullptr);

// The text of one emission line as the page shows it (cells right-aligned in
// 10 characters, tab-separated).
QString EmissionLineText(EmissionKind kind, double energy, double intensity, const QString& label, bool sortByEnergy,
                         QChar decimalSeparator);
// The same line with the uncertainties of its energy and intensity, in cells
// of kUncertainCellWidth aligned on the decimal point.
QString EmissionLineText(EmissionKind kind, const EmissionLine& line, const LineUncertainty& u, bool sortByEnergy,
                         QChar decimalSeparator);

// The fixed reference page: the sources of the data and the decay-mode legend.
RichPage BuildReferencePage();

// The legend line of a decay-mode code: a tab, a blank, the code padded to 4,
// a tab, "= " and the meaning, filled out to 39 characters.
QString LegendLine(const QString& code, const QString& meaning);

}  // namespace halvora
