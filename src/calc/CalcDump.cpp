#include "calc/CalcDump.h"

#include <QRegularExpression>

#include "calc/DateInterval.h"
#include "calc/DecayCalc.h"

namespace halvora {

namespace {

const char* const kTimeFieldNames[5] = {"years", "days", "hours", "minutes", "seconds"};

struct DecayArgs {
  double halfLifeDays = 0;
  DecayFields fields;
  QString warning;
};

// Reads HALFLIFE A0 [Y D H M S]. On failure sets the error text and the
// exit status (1 no half-life, 2 bad arguments).
bool ReadDecayArgs(const QStringList& args, DecayArgs& a, QString& error, int& status) {
  if (args.size() < 2 || args.size() > 7) {
    error = QStringLiteral("expected a half-life, an activity in Bq and up to five decay time fields");
    status = 2;
    return false;
  }
  const QString& halfLife = args[0];
  if (HasNoHalfLife(halfLife)) {
    error = QStringLiteral("half-life \"%1\": nothing decays").arg(halfLife);
    status = 1;
    return false;
  }
  const HalfLifeSeed seed = SeedHalfLife(halfLife);
  if (!seed.numberRead)
    a.warning = QStringLiteral("cannot read the number of half-life \"%1\"; 888 days used, as the calculator does")
                    .arg(halfLife);
  a.halfLifeDays = seed.days;
  a.fields.bq = args[1];
  QString* times[5] = {&a.fields.years, &a.fields.days, &a.fields.hours, &a.fields.minutes, &a.fields.seconds};
  for (int i = 0; i < 5; ++i) *times[i] = i + 2 < args.size() ? args[i + 2] : QStringLiteral("0");
  return true;
}

QString FieldText(const DecayFields& f, int field) {
  const QString* times[5] = {&f.years, &f.days, &f.hours, &f.minutes, &f.seconds};
  return *times[field];
}

}  // namespace

int DumpDecay(const NuclearData&, const QStringList& args, QTextStream& out, QTextStream& err) {
  DecayArgs a;
  QString error;
  int status = 0;
  if (!ReadDecayArgs(args, a, error, status)) {
    err << "halvora: " << error << '\n';
    if (status == 2) err << kDumpDecayUsage << '\n';
    return status;
  }
  if (!a.warning.isEmpty()) err << "halvora: " << a.warning << '\n';
  const DecayResult r = CalcFinal(a.fields, a.halfLifeDays);
  switch (r.status) {
    case DecayResult::Status::TimeError:
      err << "halvora: cannot read the decay " << kTimeFieldNames[r.failedTimeField] << " \""
          << FieldText(a.fields, r.failedTimeField) << "\"\n"
          << kDumpDecayUsage << '\n';
      return 2;
    case DecayResult::Status::ActivityError:
      err << "halvora: cannot read the activity \"" << a.fields.bq << "\"\n" << kDumpDecayUsage << '\n';
      return 2;
    default:
      break;
  }
  for (const QString& line : r.lines) out << line << '\n';
  out.flush();
  if (r.status == DecayResult::Status::Fault) {
    err << "halvora: " << kFinalOverflowMessage << '\n';
    return 1;
  }
  return 0;
}

int DumpDatesIn(bool dayFirst, QChar separator, const QStringList& args, QTextStream& out, QTextStream& err) {
  static const QRegularExpression kSeparators(QStringLiteral("[/.\\-]"));
  const QString order = dayFirst ? QStringLiteral("d/m/y") : QStringLiteral("m/d/y");
  const auto usage = [&](const QString& problem) {
    err << "halvora: " << problem << '\n'
        << kDumpDatesUsage << "  (dates as " << order << ", in the order of the system's date format)\n";
    return 2;
  };
  if (args.size() != 2) return usage(QStringLiteral("expected two dates"));
  const QStringList start = args[0].split(kSeparators);
  const QStringList end = args[1].split(kSeparators);
  if (start.size() != 3) return usage(QStringLiteral("the starting date \"%1\" is not %2").arg(args[0], order));
  if (end.size() != 3) return usage(QStringLiteral("the final date \"%1\" is not %2").arg(args[1], order));
  const DateFields fields{start[0], start[1], start[2], end[0], end[1], end[2]};
  const DateInterval interval = CalcDateInterval(fields, dayFirst);
  if (!interval.ok) {
    err << "halvora: " << interval.error << '\n';
    return 1;
  }
  for (const QString& line : IntervalLines(interval, dayFirst, separator)) out << line << '\n';
  out.flush();
  return 0;
}

int DumpDates(const NuclearData&, const QStringList& args, QTextStream& out, QTextStream& err) {
  return DumpDatesIn(SystemDayFirst(), SystemDateSeparator(), args, out, err);
}

bool DecayGraphRequestFromArgs(const QStringList& args, DecayGraphRequest& request, QString& error) {
  DecayArgs a;
  int status = 0;
  if (!ReadDecayArgs(args, a, error, status)) {
    if (status == 2) error += QStringLiteral("\nusage: halvora --render decay-graph HALFLIFE A0 [Y D H M S]");
    return false;
  }
  const GraphCheck check = CheckGraphFields(a.fields, a.halfLifeDays, QStringLiteral("User Selected"), QString());
  if (!check.ok) {
    error = check.error;
    return false;
  }
  request = check.request;
  return true;
}

}  // namespace halvora
