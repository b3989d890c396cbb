/*
 * Runs the series for scripts without a window: DumpSeries writes the text walk line by line, and
 * RenderSeries draws one view at a window's starting positions and saves it as a PNG. Both print
 * what went wrong to the error stream and return 1, otherwise 0.
 */
#include "series/SeriesModes.h"

#include <QDir>
#include <QGuiApplication>

#include "data/TextField.h"
#include "platform/RecordText.h"
#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "series/SeriesDraw.h"
#include "series/SeriesWalk.h"

namespace halvora {

int DumpSeries(const NuclearData& data, int index, QTextStream& out, QTextStream& err) {
  const QString name = FromRecord(Trimmed(data.Nuclide(index).Name));
  const SeriesTextLines text = SeriesTextWalk(data, index);
  for (const QString& line : text.lines) out << line << '\n';
  out.flush();
  // The lines are written and flushed first, so an incomplete series still yields its text before
  // the status reports the problem.
  if (!text.problem.isEmpty()) {
    err << "halvora: the series of " << name << " is incomplete: " << text.problem << Qt::endl;
    return 1;
  }
  return 0;
}

int RenderSeries(const NuclearData& data, int index, SeriesViewKind view, const QString& file, QSize client,
                 QTextStream& err) {
  const QString name = FromRecord(Trimmed(data.Nuclide(index).Name));
  SeriesViewState state;
  state.view = view;
  const std::optional<SeriesRoot> root = SeriesRootOf(data, index);
  if (!root) {
    err << "halvora: the name of nuclide \"" << name << "\" has no mass number" << Qt::endl;
    return 1;
  }
  // The drawing needs fonts and painting, so only a QGuiApplication instance goes on to draw.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    err << "halvora: drawing needs the graphical application" << Qt::endl;
    return 1;
  }
  state.root = *root;
  const SeriesScroll ranges = SeriesScrollRanges(state.view, client, state.root);
  state.horzPos = 0;
  state.vertPos = InitialVertPos(state.view, ranges);
  SeriesDrawResult drawn;
  const QImage picture = SeriesPicture(client, data, state, &drawn);
  if (const QString problem = SaveTargetProblem(file); !problem.isEmpty()) {
    err << "halvora: cannot write the picture: " << problem << Qt::endl;
    return 1;
  }
  if (const QString reason = WritePngFile(file, picture); !reason.isEmpty()) {
    err << "halvora: cannot write " << QDir::toNativeSeparators(file) << ": " << reason << Qt::endl;
    return 1;
  }
  // The picture is saved even for an incomplete series; only after it is written does the walk's
  // problem turn the status to 1.
  if (!drawn.problem.isEmpty()) {
    err << "halvora: the series of " << name << " is incomplete: " << drawn.problem << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace halvora
