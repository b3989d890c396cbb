#include "app/NuclidePages.h"

#include <QStringList>
#include <algorithm>

#include "app/PageFormat.h"
#include "chain/SourceLines.h"
#include "data/DecayModes.h"
#include "data/EmissionReader.h"
#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {
const QString kTimes = QStringLiteral("Times New Roman");
const QString kCourier = QStringLiteral("Courier New");
const QString kRule(44, QLatin1Char('_'));

QString BranchRow(const std::string& name, const std::string& fraction, const std::string& mode) {
  return QStringLiteral("   ") + PadRight(FromRecord(name), 9) + QLatin1Char('\t') +
         PadLeft(FromRecord(Trimmed(fraction)) + QStringLiteral(" %"), 10) + QStringLiteral("     \t") +
         FromRecord(Trimmed(mode));
}

RichPageBuilder NuclideTitle(const NuclideRecord& n) {
  RichPageBuilder b({kCourier, 10, colors::Black, true});
  b.Size(24).Face(kTimes).Color(colors::Navy).Bold(true).Add(FromRecord(n.Name));
  b.Spacer();
  return b;
}
}  // namespace

RichPage BuildNuclideProperties(const NuclearData& data, int i, QChar sep) {
  const NuclideRecord& n = data.Nuclide(i);
  RichPageBuilder b = NuclideTitle(n);
  b.Face(kCourier).Size(12).Color(colors::Maroon);
  b.Add(QStringLiteral("Atomic Number :\t") + QString::number(n.AtomicNumber)).LabelColour(15);
  b.Size(12);
  if (n.HalfLife == "stable")
    b.Add(QStringLiteral("Half-Life     :\tStable"));
  else
    b.Add(QStringLiteral("Half-Life     :\t") + FromRecord(n.HalfLife));
  b.LabelColour(11);
  if (n.Abundance > 0)
    b.Add(QStringLiteral("Abundance     :\t") + RecordedDigitsText(n.Abundance, sep) + QStringLiteral(" %"))
        .LabelColour(11);
  else
    b.Add(QStringLiteral(" "));
  b.Spacer().Size(12);
  if (n.SpinParity.size() >= 2)
    b.Add(QStringLiteral("Jp :\t\t\t") + FromRecord(n.SpinParity));
  else
    b.Add(QStringLiteral("Jp :"));
  b.LabelColour(4);
  b.Size(12);
  b.Add(n.Sn > 0 ? QStringLiteral("Sn :\t\t\t") + FixedText(n.Sn, 2, sep) + QStringLiteral(" keV")
                 : QStringLiteral("Sn :"))
      .LabelColour(4);
  b.Add(n.Sp > 0 ? QStringLiteral("Sp :\t\t\t") + FixedText(n.Sp, 2, sep) + QStringLiteral(" keV")
                 : QStringLiteral("Sp :"))
      .LabelColour(4);
  b.Size(12).Add(kRule);

  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Possible Parents")).Spacer();
  bool first = true;
  for (int p : ParentBranchesOf(data, i)) {
    const BranchRecord& branch = data.Branch(p);
    if (first) {
      b.Size(12).Color(colors::Maroon).Add(QStringLiteral("   Parent  \t  Fraction (%)    Decay Mode"));
      b.Spacer().Size(12).Color(colors::Black);
      first = false;
    }
    b.Add(BranchRow(branch.ParentName, branch.Fraction, branch.DecayMode));
  }

  b.Size(12).Add(kRule);
  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Decay Products")).Spacer();
  if (n.BranchFirst() > -1 && n.BranchEnd() - 1 >= n.BranchFirst()) {
    b.Size(12).Color(colors::Maroon).Add(QStringLiteral("  Daughter \t  Fraction (%)    Decay Mode"));
    b.Spacer().Size(12).Color(colors::Black);
    for (int r = n.BranchFirst(); r < n.BranchEnd(); ++r) {
      const BranchRecord& branch = data.Branch(r);
      // Fission has fragments, not one daughter: it says so.
      const bool fission = branch.DaughterIndex < 0 && Trimmed(branch.DecayMode) == "SF";
      b.Add(BranchRow(fission ? std::string("fission") : DaughterName(data, r), branch.Fraction, branch.DecayMode));
    }
  }

  b.Size(12).Add(kRule);
  b.Size(12).Color(colors::Navy).Add(QStringLiteral("Emission Products")).Spacer();
  const char* labels[kEmissionKindCount] = {"  Number of Alphas    :\t", "  Number of Betas     :\t",
                                            "  Number of Gammas    :\t", "  Number of X-Rays    :\t"};
  for (const EmissionKind k : kEmissionKinds)
    b.Size(12)
        .Add(QLatin1String(labels[k]) + PadLeft(QString::number(n.EmissionRange(k).StoredCount()), 4))
        .LabelColour(23);
  return b.Take();
}

QString EmissionLineText(EmissionKind kind, double energy, double intensity, const QString& label, bool sortByEnergy,
                         QChar sep) {
  const QString energyCell = PadLeft(FixedText(energy, kind == kXray ? 3 : 2, sep), 10);
  const QString intensityCell =
      intensity > 0 ? PadLeft(NonZeroFixedText(intensity, 4, sep), 10) : QString(10, QLatin1Char(' '));
  QString line =
      sortByEnergy ? energyCell + QLatin1Char('\t') + intensityCell : intensityCell + QLatin1Char('\t') + energyCell;
  if (kind == kXray) line += QStringLiteral("    ");
  if (kind != kAlpha) line += QStringLiteral("\t   ") + label;
  return line;
}

EmissionPage BuildEmissionPage(const NuclearData& data, const std::filesystem::path& dataDir, int i, EmissionKind kind,
                               bool byEnergy, QChar sep, const SourceView& source) {
  struct Family {
    const char* heading;
    const char* energyFirst[2];
    const char* intensityFirst[2];
  };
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
  if (withDescendants)
    b.Add(QLatin1String(headings[0]) + QStringLiteral("\t Emitter"))
        .Add(QLatin1String(headings[1]) + QLatin1Char('\t'));
  else
    b.Add(QLatin1String(headings[0])).Add(QLatin1String(headings[1]));
  b.Spacer().Size(12).Color(colors::Black);

  EmissionPage result;
  const std::vector<SourceMember> members = SourceMembers(data, i, source);
  const SourceLinesResult read = ReadSourceLines(dataDir, data, kind, members);
  if (!read.ok()) {
    result.error = QString::fromStdString(read.error);
  } else if (members.empty()) {
    b.Add(QStringLiteral("At this age the source has decayed beyond the range of the arithmetic."));
  } else {
    QStringList lines;
    lines.reserve(qsizetype(read.lines.size()));
    for (const SourceLine& l : read.lines) {
      QString text = EmissionLineText(kind, l.line.Energy, l.line.Intensity, FromRecord(l.line.Label), byEnergy, sep);
      if (withDescendants) text += QStringLiteral("\t   ") + FromRecord(data.Nuclide(l.emitter).Name);
      lines.append(text);
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const QString& a, const QString& c) { return a.compare(c, Qt::CaseInsensitive) < 0; });
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) b.Add(*it);
  }
  result.page = b.Take();
  return result;
}

QString LegendLine(const QString& code, const QString& meaning) {
  return PadRight(QStringLiteral("\t ") + PadRight(code, 4) + QStringLiteral("\t= ") + meaning, 39);
}

RichPage BuildReferencePage() {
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
  for (const DecayModeInfo& mode : DecayModes())
    if (mode.inLegend) b.Add(LegendLine(QLatin1String(mode.code), QLatin1String(mode.meaning)));
  return b.Take();
}

}  // namespace halvora
