#pragma once
// Element cells and states of the usual periodic-table layout, for fixtures
// of the chart tests.
#include "support/Fixtures.h"

namespace halvora::testing {

// Gives every element of the fixture its usual cell (periods in rows 1..7,
// the inner transition series in rows 8 and 9, columns 4..17) and its state
// (gases, the two liquids, synthetic Tc, Pm and Z >= 93, the rest solid).
void SetPeriodicLayout(Fixture& fixture);

}  // namespace halvora::testing
