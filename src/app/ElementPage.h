#pragma once
// The element properties page and the element's nuclide overview.
#include <QChar>
#include <QStringList>

#include "data/NuclearData.h"
#include "platform/RichPage.h"

namespace halvora {

struct ElementPage {
  RichPage page;
  QString currentElement;  // the trimmed element name
};

// The properties page of element z (1..111): name, symbol, number, weight,
// density, state, ionising potential, phase points, heats, abundances and
// the reference block. Properties shorter than 2 characters are left out.
ElementPage BuildElementPage(const NuclearData& data, int z);

struct NuclideOverview {
  RichPage page;             // the "NUCLIDE LIST" text
  QStringList nuclideNames;  // rows of the nuclide list, in table order
  int elementStart = 0;      // FirstNuclide of the element: row r is nuclide elementStart + r
};

// The overview of element z's nuclides: half-life and abundance per nuclide,
// stable ones in red. Abundances use the given decimal separator.
NuclideOverview BuildNuclideOverview(const NuclearData& data, int z, QChar decimalSeparator);

}  // namespace halvora
