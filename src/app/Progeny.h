#pragma once
// The progeny export: every decay branch with the daughter its decay mode
// predicts beside the daughter the data record.
#include <QString>
#include <QStringList>
#include <functional>

#include "data/NuclearData.h"

namespace halvora {

// The daughter a mode predicts for a parent of element z with mass number a:
// "Sym-A", or "????" when the mode has no rule or leads outside the elements.
QString PredictedDaughter(const NuclearData& data, int z, int a, const QString& mode);

// The export lines, element by element; progress(percent) is called before
// each element with (Z x 100) div 111.
QStringList ProgenyLines(const NuclearData& data, const std::function<void(int)>& progress = {});

// Writes the lines with CR LF line ends, replacing the file atomically.
// Returns an empty string, or a message naming the file.
QString WriteProgenyFile(const QString& path, const QStringList& lines);

}  // namespace halvora
