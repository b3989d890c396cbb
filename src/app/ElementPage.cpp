/*
 * Builds two rich-text pages for one element: its property sheet and the list of its nuclides.
 * Both pages feed lines through RichPageBuilder, whose chained setters set the style of the lines
 * added after them. LabelColour takes the number of leading label characters of the line just
 * added. Record fields are text, and a field shorter than two characters counts as absent, so its
 * line is left out. BuildNuclideOverview also returns the nuclide names in page order and the
 * index of the element's first nuclide, so row i of the list is nuclide elementStart + i.
 */
#include "app/ElementPage.h"

#include "app/PageFormat.h"
#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
const QChar kCubed(0x00B3);
const QChar kTimesSign(0x00D7);
const QChar kDegree(0x00B0);  // the degree sign

// An empty field or a lone character means no value, and line() then adds nothing.
bool Present(const std::string& text) { return text.size() >= 2; }
}  // namespace

ElementPage BuildElementPage(const NuclearData& data, int z) {
  const ElementRecord& e = data.Element(z);
  RichPageBuilder b({kTimes, 12, colors::Black, true});
  // labelChars is how many leading characters LabelColour takes, e.g. 20 for "Ionising Potential
  // :".
  auto line = [&](const std::string& value, const QString& label, const QString& unit, int labelChars) {
    if (!Present(value)) return;
    b.Add(label + FromRecord(value) + unit).LabelColour(labelChars);
  };

  b.Size(24).Face(kTimes).Color(colors::Navy).Bold(true).Add(FromRecord(e.Name));
  // The title alone is large, navy and bold. The body returns to black at size 12 after the
  // spacer.
  b.Spacer().Color(colors::Black).Size(12);

  b.Add(QStringLiteral("Atomic Symbol :\t\t") + FromRecord(e.Symbol)).LabelColour(15);
  b.Add(QStringLiteral("Atomic Number :\t\t") + QString::number(z)).LabelColour(15);
  b.Add(QStringLiteral("Atomic Weight :\t\t") + FromRecord(e.AtomicWeight) + QStringLiteral("  a.m.u")).LabelColour(15);
  b.Spacer().Size(12);

  line(e.Density, QStringLiteral("Density : \t\t\t"),
       QStringLiteral("  g/cm") + kCubed + QStringLiteral("      (") + kTimesSign + QStringLiteral("1000 for kg/m") +
           kCubed + QLatin1Char(')'),
       10);
  // A state code outside these four cases leaves stateName null, and the State line is omitted.
  const char* stateName = nullptr;
  switch (e.State) {
    case 'S':
      stateName = "Solid";
      break;
    case 'L':
      stateName = "Liquid";
      break;
    case 'G':
      stateName = "Gas";
      break;
    case 'C':
      stateName = "Synthetic";
      break;
    default:
      break;
  }
  if (stateName) b.Add(QStringLiteral("State :\t\t\t") + QLatin1String(stateName)).LabelColour(7);
  b.Spacer().Size(12);

  line(e.IonisingPotential, QStringLiteral("Ionising Potential :\t\t"), QStringLiteral("  eV"), 20);
  b.Spacer().Size(12);

  const QString degrees = QStringLiteral("  ") + kDegree + QLatin1Char('C');
  line(e.MeltingPoint, QStringLiteral("Melting Point : \t\t"), degrees, 15);
  // A solid without a melting point that still has a boiling point goes
  // straight to the gas: the point is where it sublimes (carbon, arsenic).
  if (e.State == 'S' && !Present(e.MeltingPoint))
    line(e.BoilingPoint, QStringLiteral("Sublimes : \t\t\t"), degrees, 10);
  else
    line(e.BoilingPoint, QStringLiteral("Boiling Point : \t\t"), degrees, 15);
  line(e.CriticalPoint, QStringLiteral("Critical Point : \t\t"), degrees, 17);
  b.Spacer().Size(12);

  line(e.SpecificHeat, QStringLiteral("Specific Heat :\t\t"),
       QStringLiteral("  J/g K      (") + kTimesSign + QStringLiteral("1000 for J/kg K)"), 15);
  line(e.HeatOfFusion, QStringLiteral("Heat of Fusion :\t\t"), QStringLiteral("  kJ/mol "), 16);
  line(e.HeatOfVaporisation, QStringLiteral("Heat of Vaporisation :\t\t"), QStringLiteral("  kJ/mol "), 23);
  b.Spacer().Size(12);

  // The heading appears only when at least one abundance is present, so an element without any
  // gets no empty section.
  if (Present(e.SolarAbundance) || Present(e.SurfaceAbundance) || Present(e.OceanAbundance)) {
    b.Color(colors::Maroon).Add(QStringLiteral("Element Abundance ")).Color(colors::Black);
    line(e.SolarAbundance, QStringLiteral("\tSolar System : \t"), QStringLiteral("  %"), 16);
    line(e.SurfaceAbundance, QStringLiteral("\tEarth's Surface : \t"), QStringLiteral("  mg/kg"), 19);
    line(e.OceanAbundance, QStringLiteral("\tEarth's Ocean : \t"), QStringLiteral("  mg/L"), 16);
  }

  // Two empty lines at size 12 separate the body from the smaller, italic reference block.
  b.Size(12).Add({}).Add({});
  b.Size(8).Bold(false).Italic(true);
  b.Add(QStringLiteral("Reference:"));
  b.Add(QStringLiteral("1. mendeleev, a database of element properties (L. M. Mentel), values mostly from the"));
  b.Add(QStringLiteral("    CRC Handbook of Chemistry and Physics; https://github.com/lmmentel/mendeleev"));
  b.Add(QStringLiteral("    (potassium's heats mended: fusion 2.33, vaporisation 76.9 kJ/mol, from the Handbook)."));
  b.Add(QStringLiteral(
      "2. M. Asplund, N. Grevesse, A. J. Sauval and P. Scott, \"The Chemical Composition of the Sun\","));
  b.Add(QStringLiteral("   Annu. Rev. Astron. Astrophys. 47, 481 (2009): solar-system abundances."));
  b.Add(QStringLiteral("3. Bracketed atomic weights: mass number of the longest-lived isotope, NUBASE2020."));
  b.Add(QStringLiteral("(Values are shown with the digits their sources give)"));

  // The page is returned with the element's name, trimmed.
  return {b.Take(), FromRecord(Trimmed(e.Name))};
}

NuclideOverview BuildNuclideOverview(const NuclearData& data, int z, QChar sep) {
  NuclideOverview result;
  // Courier is fixed-width, so the blanks padded below keep the columns under the header line.
  RichPageBuilder b({kCourier, 10, colors::Black, true});
  b.Face(kTimes).Size(18).Color(colors::Navy).Bold(true).Add(QStringLiteral("NUCLIDE LIST"));
  b.Spacer();
  b.Face(kCourier).Size(12).Color(colors::Maroon).Add(QStringLiteral(" Nuclide       Half-Life      Abundance"));
  b.Spacer().Color(colors::Black).Size(12);

  const IndexRange run = NuclidesOfElement(data, z);
  // For an element without nuclides the loop adds no rows, and nuclideNames stays empty.
  result.elementStart = run.First;
  for (int i = run.First; i < run.End; ++i) {
    const NuclideRecord& n = data.Nuclide(i);
    const QString name = FromRecord(n.Name);
    result.nuclideNames.append(name);
    // The name follows one blank and is cut to 9 characters, then padded to 12, so the half-life
    // column always starts at index 12.
    const QString namePart = PadRight((QLatin1Char(' ') + name).left(9), 12);
    QString halfLife = FromRecord(Trimmed(n.HalfLife));
    QColor color = colors::Black;
    // Only the exact trimmed text "stable" counts as stable. It is shown in red as "Stable" behind
    // five blanks.
    if (halfLife == QLatin1String("stable")) {
      color = colors::Red;
      halfLife = QStringLiteral("     Stable");
    } else {
      // Aligns the half-life's first blank, the one before the unit, at index 9. Example: "12.3 y"
      // has its blank at 4, so it gets 5 leading blanks. Text without a blank gets 10 blanks. A
      // number of 9 or more characters gets none.
      const int blank = int(halfLife.indexOf(QLatin1Char(' ')));
      const int lead = blank < 0 ? 10 : std::max(0, 9 - blank);
      halfLife = QString(lead, QLatin1Char(' ')) + halfLife;
    }
    // An abundance is shown only when positive, with sep as its decimal separator, right-aligned
    // in 16 characters. Zero leaves the column empty.
    const QString abundance =
        n.Abundance > 0 ? PadLeft(RecordedDigitsText(n.Abundance, sep) + QStringLiteral(" %"), 16) : QString();
    b.Color(color).Add(namePart + halfLife + abundance);
  }
  result.page = b.Take();
  return result;
}

}  // namespace halvora
