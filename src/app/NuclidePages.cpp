/*
 * Builds the text pages shown for a nuclide: its properties, one emission page per emission kind,
 * and the fixed reference page with the decay-mode legend. Each page starts from a RichPageBuilder
 * whose style setters are chained before each Add. NuclideTitle gives the properties and emission
 * pages the same large name heading. Columns are made from padded text and tabs in a fixed-pitch
 * face. When evaluated uncertainties are given, the number cells widen to kUncertainCellWidth and
 * align on the decimal point, and the headings widen to match.
 */
#include "app/NuclidePages.h"

#include <QStringList>
#include <algorithm>

#include "app/PageFormat.h"
#include "app/UncertaintyCells.h"
#include "chain/SourceLineUncertainties.h"
#include "chain/SourceLines.h"
#include "data/DecayModes.h"
#include "data/EmissionReader.h"
#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "data/UncertaintyNotation.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
// A row of 44 underscores that closes each section of the properties page.
const QString kRule(44, QLatin1Char('_'));

// Name padded right to 9, then the trimmed fraction with " %" right-aligned in 10, then the
// trimmed mode, all tab-separated; e.g. fraction "94.4" gives the cell "    94.4 %".
QString BranchRow(const std::string& name, const std::string& fraction, const std::string& mode) {
  return QStringLiteral("   ") + PadRight(FromRecord(name), 9) + QLatin1Char('\t') +
         PadLeft(FromRecord(Trimmed(fraction)) + QStringLiteral(" %"), 10) + QStringLiteral("     \t") +
         FromRecord(Trimmed(mode));
}

// The row with the fraction's uncertainty: the fraction aligned on its point
// in a wider cell (the stored fraction keeps '.').
QString BranchRow(const std::string& name, const std::string& fraction, const std::string& mode, const Uncertainty& u) {
  const QString value = NotationText(TextWithUncertainty(Trimmed(fraction), u), QLatin1Char('.'));
  // Only the fraction cell and the blanks after it differ from the plain row: two blanks before
  // the tab here, five there.
  return QStringLiteral("   ") + PadRight(FromRecord(name), 9) + QLatin1Char('\t') +
         PointAligned(value + QStringLiteral(" %"), kUncertainCellWidth, kUncertainCellPoint - 2, QLatin1Char('.')) +
         QStringLiteral("  \t") + FromRecord(Trimmed(mode));
}

// The branch heading, its fraction column widened with the cells.
QString BranchHeading(const char* first, bool widened) {
  return QLatin1String(first) + (widened ? QStringLiteral("\t     Fraction (%)     Decay Mode")
                                         : QStringLiteral("\t  Fraction (%)    Decay Mode"));
}

// The base style is Courier 10 black; the name line itself is Times 24 navy bold and is followed
// by a spacer, so the caller's lines start below the title.
RichPageBuilder NuclideTitle(const NuclideRecord& n) {
  RichPageBuilder b({kCourier, 10, colors::Black, true});
  b.Size(24).Face(kTimes).Color(colors::Navy).Bold(true).Add(FromRecord(n.Name));
  b.Spacer();
  return b;
}
}  // namespace

// Without u, both lambdas give an empty Uncertainty and every value prints plainly; widened
// follows u, so branch rows and headings switch to the wider cells together.
RichPage BuildNuclideProperties(const NuclearData& data, int i, QChar sep, const EvaluatedUncertainties* u) {
  const NuclideRecord& n = data.Nuclide(i);
  auto of = [&](NuclideUncertainty which) { return u ? u->Nuclide(i, which) : Uncertainty{}; };
  auto branchOf = [&](int r) { return u ? u->Branch(r) : Uncertainty{}; };
  const bool widened = u != nullptr;
  RichPageBuilder b = NuclideTitle(n);
  b.Face(kCourier).Size(12).Color(colors::Maroon);
  b.Add(QStringLiteral("Atomic Number :\t") + QString::number(n.AtomicNumber)).LabelColour(15);
  b.Size(12);
  // HalfLife is matched against "stable" exactly, without trimming; any other text is shown as
  // stored, with its uncertainty appended when u is given.
  if (n.HalfLife == "stable")
    b.Add(QStringLiteral("Half-Life     :\tStable"));
  else
    b.Add(QStringLiteral("Half-Life     :\t") +
          (u ? FromRecord(TextWithUncertainty(std::string(n.HalfLife), of(kHalfLifeUncertainty)))
             : FromRecord(n.HalfLife)));
  b.LabelColour(11);
  // Only a positive abundance is shown; otherwise a line holding one blank takes its place. With
  // u, the digits are formed with '.' for TextWithUncertainty, and NotationText then puts in sep.
  if (n.Abundance > 0)
    b.Add(QStringLiteral("Abundance     :\t") +
          (u ? NotationText(TextWithUncertainty(RecordedDigitsText(n.Abundance, QLatin1Char('.')).toStdString(),
                                                of(kAbundanceUncertainty)),
                            sep)
             : RecordedDigitsText(n.Abundance, sep)) +
          QStringLiteral(" %"))
        .LabelColour(11);
  else
    b.Add(QStringLiteral(" "));
  b.Spacer().Size(12);
  // A spin-parity shorter than 2 characters counts as absent and leaves the label alone.
  if (n.SpinParity.size() >= 2)
    b.Add(QStringLiteral("Jp :\t\t\t") + FromRecord(n.SpinParity));
  else
    b.Add(QStringLiteral("Jp :"));
  b.LabelColour(4);
  b.Size(12);
  // Separation energies use 2 decimals with or without uncertainty; a value of 0 or below shows
  // only its label.
  auto separation = [&](double value, NuclideUncertainty which) {
    return u ? ValueWithUncertainty(value, of(which), 2, sep) : FixedText(value, 2, sep);
  };
  b.Add(n.Sn > 0 ? QStringLiteral("Sn :\t\t\t") + separation(n.Sn, kSnUncertainty) + QStringLiteral(" keV")
                 : QStringLiteral("Sn :"))
      .LabelColour(4);
  b.Add(n.Sp > 0 ? QStringLiteral("Sp :\t\t\t") + separation(n.Sp, kSpUncertainty) + QStringLiteral(" keV")
                 : QStringLiteral("Sp :"))
      .LabelColour(4);
  b.Size(12).Add(kRule);

  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Possible Parents")).Spacer();
  // The parent heading is added only before the first parent, so a nuclide with no parents shows
  // the section title alone.
  bool first = true;
  // Each p is a branch index, so branchOf(p) gives the uncertainty of that same branch's fraction.
  for (int p : ParentBranchesOf(data, i)) {
    const BranchRecord& branch = data.Branch(p);
    if (first) {
      b.Size(12).Color(colors::Maroon).Add(BranchHeading("   Parent  ", widened));
      b.Spacer().Size(12).Color(colors::Black);
      first = false;
    }
    b.Add(widened ? BranchRow(branch.ParentName, branch.Fraction, branch.DecayMode, branchOf(p))
                  : BranchRow(branch.ParentName, branch.Fraction, branch.DecayMode));
  }

  b.Size(12).Add(kRule);
  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Decay Products")).Spacer();
  // Both tests together require at least one branch: a BranchFirst of -1, or a range such as first
  // 5 and end 5, gives neither heading nor rows.
  if (n.BranchFirst() > -1 && n.BranchEnd() - 1 >= n.BranchFirst()) {
    b.Size(12).Color(colors::Maroon).Add(BranchHeading("  Daughter ", widened));
    b.Spacer().Size(12).Color(colors::Black);
    for (int r = n.BranchFirst(); r < n.BranchEnd(); ++r) {
      const BranchRecord& branch = data.Branch(r);
      // Fission has fragments, not one daughter: it says so.
      const bool fission = branch.DaughterIndex < 0 && Trimmed(branch.DecayMode) == "SF";
      // Every other branch, including one with DaughterIndex below zero and another mode, takes
      // its name from DaughterName.
      const std::string name = fission ? std::string("fission") : DaughterName(data, r);
      b.Add(widened ? BranchRow(name, branch.Fraction, branch.DecayMode, branchOf(r))
                    : BranchRow(name, branch.Fraction, branch.DecayMode));
    }
  }

  b.Size(12).Add(kRule);
  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Emission Products")).Spacer();
  // labels is indexed by EmissionKind, so its order must follow the kinds' values, as kFamilies
  // below must; each count is right-aligned in 4.
  const char* labels[kEmissionKindCount] = {"  Number of Alphas    :\t", "  Number of Betas     :\t",
                                            "  Number of Gammas    :\t", "  Number of X-Rays    :\t"};
  for (const EmissionKind k : kEmissionKinds)
    b.Size(12)
        .Add(QLatin1String(labels[k]) + PadLeft(QString::number(n.EmissionRange(k).StoredCount()), 4))
        .LabelColour(23);
  return b.Take();
}

// Energy gets 2 decimals (3 for X-rays), intensity 4 through NonZeroFixedText, each right-aligned
// in 10; e.g. energy 59.54 gives "     59.54". A zero or negative intensity leaves 10 blanks so
// the later columns stay in place.
QString EmissionLineText(EmissionKind kind, double energy, double intensity, const QString& label, bool sortByEnergy,
                         QChar sep) {
  const QString energyCell = PadLeft(FixedText(energy, kind == kXray ? 3 : 2, sep), 10);
  const QString intensityCell =
      intensity > 0 ? PadLeft(NonZeroFixedText(intensity, 4, sep), 10) : QString(10, QLatin1Char(' '));
  // The sort column comes first, matching the heading pair that sortByEnergy selects.
  QString line =
      sortByEnergy ? energyCell + QLatin1Char('\t') + intensityCell : intensityCell + QLatin1Char('\t') + energyCell;
  // X-ray lines get four extra blanks before the assignment; alpha lines have no label column, as
  // the alpha headings have only two columns.
  if (kind == kXray) line += QStringLiteral("    ");
  if (kind != kAlpha) line += QStringLiteral("\t   ") + label;
  return line;
}

QString EmissionLineText(EmissionKind kind, const EmissionLine& l, const LineUncertainty& u, bool sortByEnergy,
                         QChar sep) {
  // Energy always carries its uncertainty; intensity does only when u.intensity has numbers, else
  // its plain fixed text. Both are aligned on kUncertainCellPoint within kUncertainCellWidth.
  const QString energyCell = PointAligned(ValueWithUncertainty(l.Energy, u.energy, kind == kXray ? 3 : 2, sep),
                                          kUncertainCellWidth, kUncertainCellPoint, sep);
  const QString intensityCell =
      l.Intensity > 0 ? PointAligned(u.intensity.HasNumbers() ? ValueWithUncertainty(l.Intensity, u.intensity, 4, sep)
                                                              : NonZeroFixedText(l.Intensity, 4, sep),
                                     kUncertainCellWidth, kUncertainCellPoint, sep)
                      : QString(kUncertainCellWidth, QLatin1Char(' '));
  QString line =
      sortByEnergy ? energyCell + QLatin1Char('\t') + intensityCell : intensityCell + QLatin1Char('\t') + energyCell;
  if (kind == kXray) line += QStringLiteral("    ");
  if (kind != kAlpha) line += QStringLiteral("\t   ") + FromRecord(l.Label);
  return line;
}

namespace {
// A heading of the emission page widened with the cells: each of the two
// number headings moved over the decimal point and filled out to the cell's
// width, so that the tab after it reaches the same stop as the cells' tabs.
QString WidenedHeading(const char* heading) {
  // Only the first two tab-separated cells are widened; a third cell such as the mode or
  // assignment is kept as is. E.g. "    Energy  " gains three blanks in front and is then filled
  // out to kUncertainCellWidth, and a longer cell is not cut.
  QStringList cells = QString::fromLatin1(heading).split(QLatin1Char('\t'));
  for (int k = 0; k < 2 && k < cells.size(); ++k)
    cells[k] = PadRight(QStringLiteral("   ") + cells[k], kUncertainCellWidth);
  return cells.join(QLatin1Char('\t'));
}
}  // namespace

EmissionPage BuildEmissionPage(const NuclearData& data, const std::filesystem::path& dataDir, int i, EmissionKind kind,
                               bool byEnergy, QChar sep, const SourceView& source, const EvaluatedUncertainties* u) {
  // heading titles the page; energyFirst and intensityFirst each hold the two heading lines for
  // that column order.
  struct Family {
    const char* heading;
    const char* energyFirst[2];
    const char* intensityFirst[2];
  };
  // Beta, gamma and X-ray headings carry a third column for the label that EmissionLineText
  // appends; alpha has two.
  static const Family kFamilies[kEmissionKindCount] = {
      {"Alpha Emissions",
       {"    Energy  \t   Intensity ", "     (keV)  \t      (%)    "},
       {"  Intensity \t    Energy   ", "     (%)    \t     (keV)   "}},
      {"Beta Emissions",
       {"  Endpoint   \t  Intensity  \t  Decay ", " Energy (keV)\t     (%)     \t  Mode "},
       {"  Intensity  \t   Endpoint  \t  Decay ", "     (%)     \t Energy (keV)\t  Mode "}},
      {"Gamma Emissions",
       {"    Energy  \t   Intensity \t  Decay ", "     (keV)  \t      (%)    \t  Mode  "},
       {"  Intensity \t    Energy   \t  Decay ", "     (%)    \t     (keV)   \t  Mode  "}},
      {"X-Ray Emissions",
       {"    Energy  \t   Intensity \t Assignment ", "     (keV)  \t      (%)    \t            "},
       {"  Intensity \t    Energy   \t Assignment ", "     (%)    \t     (keV)   \t            "}},
  };
  const Family& f = kFamilies[kind];
  const NuclideRecord& n = data.Nuclide(i);
  // With descendants, the title names the source and states the intensity basis, and the heading
  // lines gain an emitter column.
  const bool withDescendants = source.WithDescendants();
  RichPageBuilder b = NuclideTitle(n);
  b.Face(kCourier).Color(colors::Maroon).Size(12);
  if (withDescendants) {
    b.Add(QLatin1String(f.heading) + QLatin1Char(' ') + SourceViewCaption(source) + QLatin1Char(':'));
    b.Size(10).Add(QStringLiteral("Intensities per 100 decays of ") + FromRecord(n.Name));
  } else {
    b.Add(QLatin1String(f.heading) + QLatin1Char(':'));
  }
  b.Spacer().Size(12);
  const auto& headings = byEnergy ? f.energyFirst : f.intensityFirst;
  const QString heading0 = u ? WidenedHeading(headings[0]) : QLatin1String(headings[0]);
  const QString heading1 = u ? WidenedHeading(headings[1]) : QLatin1String(headings[1]);
  if (withDescendants)
    b.Add(heading0 + QStringLiteral("\t Emitter")).Add(heading1 + QLatin1Char('\t'));
  else
    b.Add(heading0).Add(heading1);
  b.Spacer().Size(12).Color(colors::Black);

  EmissionPage result;
  // The title and headings are already on the builder, so an unreadable file still yields them
  // alongside result.error.
  const std::vector<SourceMember> members = SourceMembers(data, i, source);
  const SourceLinesResult read = ReadSourceLines(dataDir, data, kind, members);
  if (!read.ok()) {
    result.error = QString::fromStdString(read.error);
  } else if (members.empty()) {
    b.Add(QStringLiteral("At this age the source has decayed beyond the range of the arithmetic."));
  } else {
    // The lines are ordered by their text without uncertainties (fixed
    // decimals sort as numbers), and shown with them when asked.
    const LineUncertaintyRead sizes = u ? ReadSourceLineUncertainties(*u, data, kind, members) : LineUncertaintyRead{};
    if (!sizes.ok()) result.error = QString::fromStdString(sizes.error);
    // Uncertainties are used only when there is one per line, since sizes.lines[k] pairs with
    // read.lines[k] by position.
    const bool withSizes = u && sizes.ok() && sizes.lines.size() == read.lines.size();
    std::vector<std::pair<QString, QString>> lines;  // (order, text)
    lines.reserve(read.lines.size());
    for (std::size_t k = 0; k < read.lines.size(); ++k) {
      const SourceLine& l = read.lines[k];
      const QString emitter =
          withDescendants ? QStringLiteral("\t   ") + FromRecord(data.Nuclide(l.emitter).Name) : QString();
      QString plain =
          EmissionLineText(kind, l.line.Energy, l.line.Intensity, FromRecord(l.line.Label), byEnergy, sep) + emitter;
      QString shown = withSizes ? EmissionLineText(kind, l.line, sizes.lines[k], byEnergy, sep) + emitter : QString();
      lines.emplace_back(std::move(plain), std::move(shown));
    }
    // Ascending, case-insensitive compare of the plain text; right-aligned fixed-decimal numbers
    // in the leading cell then compare as numbers, e.g. "     26.34" sorts before "     59.54".
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& c) { return a.first.compare(c.first, Qt::CaseInsensitive) < 0; });
    // Walking backward shows the largest first, so lines with equal plain text come out in reverse
    // of their read order.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) b.Add(withSizes ? it->second : it->first);
  }
  result.page = b.Take();
  return result;
}

// Nine characters precede the meaning ("\t ", the code padded to 4, "\t= "), so a meaning of up to
// 30 characters is filled out to 39; a longer one is not cut. E.g. code "SF" becomes "SF  ".
QString LegendLine(const QString& code, const QString& meaning) {
  return PadRight(QStringLiteral("\t ") + PadRight(code, 4) + QStringLiteral("\t= ") + meaning, 39);
}

RichPage BuildReferencePage() {
  // Fixed text in Times; each size-6 empty Add gives a small gap between blocks.
  RichPageBuilder b({kTimes, 10, colors::Black, true});
  b.Size(18).Face(kTimes).Color(colors::Maroon).Bold(true).Add(QStringLiteral("Nuclide Reference Source:"));
  b.Size(6).Add({});
  b.Color(colors::Black).Size(10).Add(QStringLiteral("All nuclide data was extracted from the:"));
  b.Color(colors::Navy).Size(12);
  b.Add(QStringLiteral("   \"ENDF/B-VIII.1 Radioactive Decay Sublibrary\" (ENDF-6 format)"));
  b.Add(QStringLiteral("    National Nuclear Data Center,"));
  b.Add(QStringLiteral("    Brookhaven National Laboratory,"));
  b.Add(QStringLiteral("    Upton, NY 11973-5000"));
  b.Add(QStringLiteral("    https://www.nndc.bnl.gov/"));
  b.Add({});
  b.Color(colors::Black)
      .Size(10)
      .Add(QStringLiteral("The ENDF/B-VIII.1 decay files were retrieved from the WorldWideWeb site of:"));
  b.Color(colors::Navy).Size(12);
  b.Add(QStringLiteral("   \"NNDC Evaluated Nuclear Data File (ENDF) Library\""));
  b.Add(QStringLiteral("    https://www.nndc.bnl.gov/endf-b8.1/"));
  b.Add({});
  b.Color(colors::Black)
      .Size(10)
      .Add(QStringLiteral("The ENDF/B-VIII.1 release information and the companion evaluations:"));
  b.Color(colors::Navy).Size(12);
  b.Add(QStringLiteral("    https://www.nndc.bnl.gov/endf-b8.1/"));
  b.Add(QStringLiteral("    Stated the decay sublibrary was released on 30 August 2024"));
  b.Add(QStringLiteral("    Half-lives, abundances, spins: NUBASE2020 (Kondev et al., March 2021)"));
  b.Add(QStringLiteral("    Separation energies: AME2020 (Huang, Wang et al., March 2021)"));
  b.Add(QStringLiteral("    https://www-nds.iaea.org/amdc/"));
  b.Add({});
  b.Color(colors::Black).Size(12);
  b.Add(QStringLiteral("The text-based ENDF-6, NUBASE2020 and AME2020 files were converted into the record files,"));
  b.Add(QStringLiteral("for use in this Halvora application."));
  b.Size(6).Add({}).Add({});
  b.Size(18).Face(kTimes).Color(colors::Maroon).Bold(true).Add(QStringLiteral("Decay Modes"));
  b.Size(6).Add({});
  b.Size(12).Color(colors::Navy);
  // Only modes flagged inLegend get a line, in the order DecayModes returns them.
  for (const DecayModeInfo& mode : DecayModes())
    if (mode.inLegend) b.Add(LegendLine(QLatin1String(mode.code), QLatin1String(mode.meaning)));
  return b.Take();
}

}  // namespace halvora
