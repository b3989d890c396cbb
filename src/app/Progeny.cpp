/*
 * Builds and saves a tab-separated export that sets beside each decay branch both the daughter its
 * decay mode predicts and the daughter the data record. ProgenyLines walks elements 1 to
 * kElementCount, then each element's nuclides and their branches, calling PredictedDaughter, which
 * applies the mode's deltaZ and deltaA to the parent. WriteProgenyFile takes those lines, checks
 * the target first, and writes all the bytes in one call.
 */
#include "app/Progeny.h"

#include <QDir>
#include <QFileInfo>

#include "data/DecayModes.h"
#include "data/NuclideQueries.h"
#include "data/TextField.h"
#include "platform/RecordText.h"
#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"

namespace halvora {

QString PredictedDaughter(const NuclearData& data, int z, int a, const QString& mode) {
  const DecayModeInfo* rule = FindDecayMode(ToRecord(mode));
  if (!rule || !rule->predictsDaughter) return QStringLiteral("????");
  const int dz = z + rule->deltaZ;
  if (dz < 1 || dz > kElementCount) return QStringLiteral("????");
  // E.g. z 92, a 238 with deltaZ -2 and deltaA -4 gives element 90's trimmed symbol, "-" and
  // "234".
  return FromRecord(Trimmed(data.Element(dz).Symbol)) + QLatin1Char('-') + QString::number(a + rule->deltaA);
}

QStringList ProgenyLines(const NuclearData& data, const std::function<void(int)>& progress) {
  QStringList lines;
  for (int z = 1; z <= kElementCount; ++z) {
    // Integer percent of elements reached, so the last element reports 100.
    if (progress) progress(z * 100 / kElementCount);
    const IndexRange run = NuclidesOfElement(data, z);
    for (int i = run.First; i < run.End; ++i) {
      const NuclideRecord& n = data.Nuclide(i);
      const std::optional<int> a = MassNumberOf(n.Name);
      // A nuclide with no branches adds no lines.
      if (n.Branches.IsEmpty()) continue;
      for (int r = n.BranchFirst(); r < n.BranchEnd(); ++r) {
        const BranchRecord& branch = data.Branch(r);
        const QString mode = FromRecord(Trimmed(branch.DecayMode));
        QString predicted = QStringLiteral("????");
        if (!a)
          lines.append(QStringLiteral("Error: Find A of ") + FromRecord(branch.ParentName));
        else
          predicted = PredictedDaughter(data, z, *a, mode);
        // Columns: parent, fraction, mode, predicted daughter, recorded daughter.
        lines.append(QStringList{FromRecord(branch.ParentName), FromRecord(Trimmed(branch.Fraction)), mode, predicted,
                                 FromRecord(DaughterName(data, r))}
                         .join(QLatin1Char('\t')));
      }
    }
  }
  return lines;
}

QString WriteProgenyFile(const QString& path, const QStringList& lines) {
  // The target is checked before any bytes are built; a problem returns at once with nothing
  // written.
  if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
    return QStringLiteral("the progeny list was not written: %1").arg(problem);
  QByteArray bytes;
  for (const QString& line : lines) bytes += QByteArray::fromStdString(ToRecord(line)) + "\r\n";
  if (const QString reason = WriteWholeFile(path, bytes); !reason.isEmpty())
    return QStringLiteral("%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
  return {};
}

}  // namespace halvora
