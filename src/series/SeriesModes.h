#pragma once
// The decay series for scripts: the text copy on standard output, and either
// view saved as a PNG picture without a window.
#include <QSize>
#include <QString>
#include <QTextStream>

#include "data/NuclearData.h"
#include "series/SeriesDraw.h"

namespace halvora {

// halvora --dump series NAME: writes the series text of the nuclide, one line
// per row of cells. Returns 0, or 1 for a series cut short by damaged data
// (the message names it).
int DumpSeries(const NuclearData& data, int nuclide, QTextStream& out, QTextStream& err);

// halvora --render series NAME chain|chart FILE.png [WIDTHxHEIGHT]: draws the
// view for a client area of that size at the positions a window starts
// with, and saves it as a PNG of that size. Needs a QGuiApplication.
// Returns 0 or 1.
int RenderSeries(const NuclearData& data, int nuclide, SeriesViewKind view, const QString& file, QSize client,
                 QTextStream& err);

}  // namespace halvora
