#pragma once
// What the calculator's Graph button hands to a new decay graph window.
#include <QString>

namespace halvora {

struct DecayGraphRequest {
  double OrigActivity = 0;  // A0 in Bq, > 0
  double DecayDays = 0;     // total decay time in days, > 0
  double HalfLifeDays = 0;  // half-life in days, > 0
  int TimeUnit = 2;         // time axis unit: 1 years, 2 days, 3 hours, 4 minutes, 5 seconds
  QString GraphCaption;     // window caption and graph title
};

}  // namespace halvora
