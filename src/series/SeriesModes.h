#pragma once
// The decay series for scripts: the text copy on standard output, and either
// view saved as a PNG picture without a window.
#include <QStringList>
#include <QTextStream>

#include "data/NuclearData.h"

namespace halvora {

// halvora --dump series NAME: writes the series text of nuclide NAME, one
// line per row of cells. args = {NAME}. Returns 0, 1 (unknown name, or a
// series cut short by damaged data; the message names it) or 2 (usage).
int DumpSeries(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err);

// halvora --render series NAME chain|chart FILE.png [WIDTHxHEIGHT]: draws the
// view for a client area of that size (default 575 x 470) at the positions a
// window starts with, and saves it as a PNG of that size.
// args = {NAME, VIEW, FILE[, SIZE]}. Needs a QGuiApplication. Returns 0, 1 or 2.
int RenderSeries(const NuclearData& data, const QStringList& args, QTextStream& err);

}  // namespace halvora
