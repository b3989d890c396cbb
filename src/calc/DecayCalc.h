#pragma once
// The arithmetic of the decay calculator: half-life texts to days, the final
// activity after a decay time, and the checks of the Graph button. Times are
// held in days, activities in becquerel.
#include <QString>
#include <QStringList>
#include <optional>

#include "calc/DecayGraphRequest.h"
#include "calc/TimeUnit.h"

namespace halvora {

constexpr double kDaysPerYear = 365.25;
constexpr double kHoursPerDay = 24;
constexpr double kMinutesPerDay = 1440;
constexpr double kSecondsPerDay = 86400;
constexpr double kBqPerCi = 3.7e10;

// Items of the calculator's half-life unit list, in the order of TimeUnit.
QStringList TimeUnitItems();  // "Years", "Days", "Hours", "Min", "Sec"

// What a nuclide's half-life text sets up in the calculator.
struct HalfLifeSeed {
  QString numberText;            // the number part, qualifier dropped (shown in the half-life edit)
  bool numberRead = false;       // false: the number part is unreadable and 888 is used
  std::optional<TimeUnit> unit;  // chosen by the unit's last letter; none leaves the list as it is
  double days = 0;               // the half-life in days
};

// True for the texts that carry no half-life: "stable", "?" and "p-unst"
// (particle-unbound), in exact case.
bool HasNoHalfLife(const QString& halfLifeText);

// Converts a half-life text as stored in the records ("30.08 y", "~1.5 ms").
// The number part is the text up to the first blank with a leading non-digit
// qualifier dropped; the unit is told by its last letter (y, d, h, m, s, any
// case), with milli-, micro-, nano- and picoseconds told by the first letter
// of a seconds unit; any other unit leaves the value in days. The value keeps
// the precision of the 6-byte real of the records at every step.
HalfLifeSeed SeedHalfLife(const QString& halfLifeText);

// The half-life in days of a typed value in the given unit; no unit returns `current`.
double TypedHalfLifeDays(double value, std::optional<TimeUnit> unit, double current);

// The texts of the calculator's fields that a calculation reads.
struct DecayFields {
  QString years = QStringLiteral("0");
  QString days = QStringLiteral("0");
  QString hours = QStringLiteral("0");
  QString minutes = QStringLiteral("0");
  QString seconds = QStringLiteral("0");
  QString bq = QStringLiteral("0");
};

inline const QString kFinalOverflowMessage = QStringLiteral("Numerical Overflow in Final Activity Calculation!");

struct DecayResult {
  enum class Status {
    Ok,
    TimeError,      // a time field is unreadable (failedTimeField 0..4: years .. seconds)
    ActivityError,  // the Bq field is unreadable
    Fault           // an arithmetic fault: kFinalOverflowMessage; lines holds what came before it
  };
  Status status = Status::Ok;
  int failedTimeField = -1;
  QStringList lines;  // the result list
  double totalDays = 0;
  double origActivity = 0;
  double finalActivity = 0;
  // The first-order uncertainty of the final activity from the half-life's
  // uncertainty, in Bq: dA = A lambda t dT/T; 0 when the half-life has none.
  double activityUncertainty = 0;
};

// The result list of the calculator for the given fields and half-life:
// the final activity in Bq and Ci, the percentage left (when the original
// activity is not 0) and the total decay time in the largest unit in which it
// is at least 0.5. Division by zero, overflow and invalid operations (a
// half-life of 0, say) are reported as Fault. With the half-life's relative
// uncertainty dT/T (above 0) the line after the activity gives the activity's
// first-order uncertainty from it, "  ± 0.46 Bq  (0.092 %, from the
// half-life)": dA/A = lambda t dT/T, the decay time counted in half-lives
// times ln 2.
DecayResult CalcFinal(const DecayFields& fields, double halfLifeDays, double halfLifeRelativeUncertainty = 0);

// The total decay time in days of the five time fields; on an unreadable
// field returns false and its index (0 years .. 4 seconds) in failedField.
bool DecayTimeDays(const DecayFields& fields, double& days, int& failedField);

// The partner activity texts: Bq -> Ci and Ci -> Bq, 5 significant digits.
// Return false when the result overflows.
bool CiTextOfBq(double bq, QString& ci);
bool BqTextOfCi(double ci, QString& bq);

// The Graph button's checks.
struct GraphCheck {
  enum class Label { None, Time, Activity };  // the red label to show with the error
  bool ok = false;
  QString error;  // the error box text when not ok
  Label label = Label::None;
  DecayGraphRequest request;  // filled when ok
};

// Reads the fields as CalcFinal does and builds the request of a decay graph:
// each unreadable time field gives "Error in Decay Years!" (Days, Hours,
// Minutes, Seconds), an unreadable activity "Error in Original Activity!", a
// decay time or activity not above 0 "No Decay Time or Activity specified!",
// and a half-life not above 0 "Half Life must be greater than zero!". The time
// unit is the largest unit whose field is above 0; the caption names the
// element and the nuclide, or says "Decay of User Specified Element" when the
// element reads "User Selected".
GraphCheck CheckGraphFields(const DecayFields& fields, double halfLifeDays, const QString& elementName,
                            const QString& designation);

}  // namespace halvora
