#pragma once
// What the calculator's Graph button hands to a new decay graph window.
#include <QString>

#include "calc/TimeUnit.h"

namespace halvora {

struct DecayGraphRequest {
  double OrigActivity = 0;         // A0 in Bq, > 0
  double DecayDays = 0;            // total decay time in days, > 0
  double HalfLifeDays = 0;         // half-life in days, > 0
  TimeUnit Unit = TimeUnit::Days;  // time axis unit
  QString GraphCaption;            // window caption and graph title
};

}  // namespace halvora
