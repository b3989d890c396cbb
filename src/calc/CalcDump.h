#pragma once
// Command-line modes of the decay calculation:
//   halvora --dump decay HALFLIFE A0 [Y D H M S]
//   halvora --dump dates D1 D2
//   halvora --render decay-graph FILE.png HALFLIFE A0 [Y D H M S]
// The command line reads the words; these take what it read.
#include <QChar>
#include <QString>
#include <QTextStream>

#include "calc/DateInterval.h"
#include "calc/DecayCalc.h"
#include "calc/DecayGraphRequest.h"

namespace halvora {

// A half-life text as stored in the records ("30.08 y"), an original
// activity and the decay time fields as the calculator reads them.
struct DecayArguments {
  QString halfLifeText;
  double halfLifeDays = 0;
  DecayFields fields;  // activity in Bq and the five time fields; missing ones "0"
};

// Prints the calculator's result lines. Returns 0 done, 1 an arithmetic
// fault, 2 an unreadable activity or time field (with the field named).
int DumpDecay(const DecayArguments& arguments, QTextStream& out, QTextStream& err);

// Prints the interval between two dates, with the field order and the
// separator of the output given. Returns 0 done, 2 a date that is not one
// (the dialog's message).
int DumpDates(bool dayFirst, QChar separator, const DateFields& dates, QTextStream& out, QTextStream& err);

// The decay graph of the arguments, checked as the calculator's Graph button
// checks it, with the caption "Decay of User Specified Element". Returns
// false with the error text when the values do not make a graph.
bool MakeDecayGraphRequest(const DecayArguments& arguments, DecayGraphRequest& request, QString& error);

}  // namespace halvora
