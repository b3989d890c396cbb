#include "series/SeriesModes.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include "data/TextField.h"
#include "platform/RecordText.h"
#include "platform/SaveTarget.h"
#include "series/SeriesDraw.h"
#include "series/SeriesWalk.h"

namespace halvora {

int DumpSeries(const NuclearData& data, int index, QTextStream& out, QTextStream& err) {
  const QString name = FromRecord(Trimmed(data.Nuclide(index).Name));
  const SeriesTextLines text = SeriesTextWalk(data, index);
  for (const QString& line : text.Lines) out << line << '\n';
  out.flush();
  if (!text.Problem.isEmpty()) {
    err << "halvora: the series of " << name << " is incomplete: " << text.Problem << Qt::endl;
    return 1;
  }
  return 0;
}

int RenderSeries(const NuclearData& data, int index, SeriesViewKind view, const QString& file, QSize client,
                 QTextStream& err) {
  const QString name = FromRecord(Trimmed(data.Nuclide(index).Name));
  SeriesViewState state;
  state.View = view;
  const std::optional<SeriesRoot> root = SeriesRootOf(data, index);
  if (!root) {
    err << "halvora: the name of nuclide \"" << name << "\" has no mass number" << Qt::endl;
    return 1;
  }
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    err << "halvora: drawing needs the graphical application" << Qt::endl;
    return 1;
  }
  state.Root = *root;
  const SeriesScroll ranges = SeriesScrollRanges(state.View, client, state.Root);
  state.HorzPos = 0;
  state.VertPos = InitialVertPos(state.View, ranges);
  SeriesDrawResult drawn;
  const QImage picture = SeriesPicture(client, data, state, &drawn);
  if (const QString problem = SaveTargetProblem(file); !problem.isEmpty()) {
    err << "halvora: cannot write the picture: " << problem << Qt::endl;
    return 1;
  }
  QImageWriter writer(file, "png");
  if (!writer.write(picture)) {
    err << "halvora: cannot write " << QDir::toNativeSeparators(file) << ": " << writer.errorString() << Qt::endl;
    return 1;
  }
  if (!drawn.Problem.isEmpty()) {
    err << "halvora: the series of " << name << " is incomplete: " << drawn.Problem << Qt::endl;
    return 1;
  }
  return 0;
}

}  // namespace halvora
