#pragma once
// What the calculator's Graph button hands to a new decay graph window.
#include <QString>

#include "calc/TimeUnit.h"

namespace halvora {

struct DecayGraphRequest {
  double initialActivity = 0;          // A0 in Bq, > 0
  double decayDays = 0;                // total decay time in days, > 0
  double halfLifeDays = 0;             // half-life in days, > 0
  TimeUnit timeUnit = TimeUnit::Days;  // time axis unit
  QString caption;                     // window caption and graph title
};

}  // namespace halvora
