/*
 * Runs the calculator's decay, date and graph checks for the command line and maps their outcomes
 * to exit codes and messages on err. DumpDecay first rejects any time field or activity that reads
 * as a number beyond a double's range, then runs CalcFinal. It prints the result lines even when
 * the result is an arithmetic fault, and reports the fault after them.
 */
#include "calc/CalcDump.h"

#include <cmath>

#include "platform/NumberFormat.h"

namespace halvora {

namespace {

// The order is the one FieldText and failedTimeField index: 0 years through 4 seconds.
const char* const kTimeFieldNames[5] = {"years", "days", "hours", "minutes", "seconds"};

QString FieldText(const DecayFields& f, int field) {
  const QString* times[5] = {&f.years, &f.days, &f.hours, &f.minutes, &f.seconds};
  return *times[field];
}

}  // namespace

int DumpDecay(const DecayArguments& a, QTextStream& out, QTextStream& err) {
  // A typed number beyond the range of a double is a bad argument, as the
  // decay graph takes it; the window reads it as an overflow of the result.
  for (int field = 0; field < 5; ++field) {
    // A text that does not read as a number passes this loop; CalcFinal reports it with the field
    // named.
    const std::optional<double> value = ParseNumber(FieldText(a.fields, field));
    if (value && !std::isfinite(*value)) {
      err << "halvora: cannot read the decay " << kTimeFieldNames[field] << " \"" << FieldText(a.fields, field)
          << "\": the number is too large\n";
      return 2;
    }
  }
  if (const std::optional<double> bq = ParseNumber(a.fields.bq); bq && !std::isfinite(*bq)) {
    err << "halvora: cannot read the activity \"" << a.fields.bq << "\": the number is too large\n";
    return 2;
  }
  const DecayResult r = CalcFinal(a.fields, a.halfLifeDays);
  switch (r.status) {
    case DecayResult::Status::TimeError:
      err << "halvora: cannot read the decay " << kTimeFieldNames[r.failedTimeField] << " \""
          << FieldText(a.fields, r.failedTimeField) << "\"\n";
      return 2;
    case DecayResult::Status::ActivityError:
      err << "halvora: cannot read the activity \"" << a.fields.bq << "\"\n";
      return 2;
    default:
      break;
  }
  // On a fault the lines are still printed and flushed before the message, and the exit code is 1.
  for (const QString& line : r.lines) out << line << '\n';
  out.flush();
  if (r.status == DecayResult::Status::Fault) {
    err << "halvora: " << kFinalOverflowMessage << '\n';
    return 1;
  }
  return 0;
}

int DumpDates(bool dayFirst, QChar separator, const DateFields& dates, QTextStream& out, QTextStream& err) {
  const DateInterval interval = CalcDateInterval(dates, dayFirst);
  if (!interval.ok) {
    err << "halvora: " << interval.error << '\n';
    return 2;
  }
  for (const QString& line : IntervalLines(interval, dayFirst, separator)) out << line << '\n';
  out.flush();
  return 0;
}

// request is left untouched when the check fails.
bool MakeDecayGraphRequest(const DecayArguments& a, DecayGraphRequest& request, QString& error) {
  const GraphCheck check = CheckGraphFields(a.fields, a.halfLifeDays, QStringLiteral("User Selected"), QString());
  if (!check.ok) {
    error = check.error;
    return false;
  }
  request = check.request;
  return true;
}

}  // namespace halvora
