#pragma once
// Command-line modes of the decay calculation:
//   halvora --dump decay HALFLIFE A0 [Y D H M S]
//   halvora --dump dates D1 D2
//   halvora --render decay-graph HALFLIFE A0 [Y D H M S]
#include <QChar>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "calc/DecayGraphRequest.h"
#include "data/NuclearData.h"

namespace halvora {

// Prints the calculator's result lines for a half-life text as stored in the
// records ("30.08 y"), an original activity in Bq and the decay time fields
// (missing ones are 0). Returns 0 done, 1 arithmetic fault or no half-life,
// 2 bad arguments (with a usage line). The data are not used.
int DumpDecay(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err);

// Prints the interval between two dates given as d/m/y or m/d/y, in the
// order of the system's short date format ('/', '.' or '-' between the
// fields). Returns 0 done, 1 a date error (the dialog's message), 2 bad
// arguments. The data are not used.
int DumpDates(const NuclearData& data, const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the field order and the separator of the output given.
int DumpDatesIn(bool dayFirst, QChar separator, const QStringList& args, QTextStream& out, QTextStream& err);

// The decay graph of HALFLIFE A0 [Y D H M S], checked as the calculator's
// Graph button checks it, with the caption "Decay of User Specified Element".
// Returns false with the error text (for standard error) when the words do
// not make a graph.
bool DecayGraphRequestFromArgs(const QStringList& args, DecayGraphRequest& request, QString& error);

inline const QString kDumpDecayUsage = QStringLiteral("usage: halvora --dump decay HALFLIFE A0 [Y D H M S]");
inline const QString kDumpDatesUsage = QStringLiteral("usage: halvora --dump dates D1 D2");

}  // namespace halvora
