#pragma once
// The record files the build made, for benchmarks that need the real tables.
#include <cstdlib>

#include "data/NuclearData.h"
#include "data/Records.h"

namespace halvora::bench {

// The tables of the build's record files; the benchmark ends when they are missing.
inline NuclearData LoadedOrAbort() {
  NuclearData data;
  if (!LoadRecordFiles(HALVORA_RECORD_DIR, data).ok()) std::abort();
  return data;
}

// The nuclide with the most gamma lines (the longest emission page).
inline int MostGammaLines(const NuclearData& data) {
  int best = 0;
  for (int i = 0; i < data.NuclideCount(); ++i)
    if (data.Nuclide(i).EmissionRange(kGamma).StoredCount() > data.Nuclide(best).EmissionRange(kGamma).StoredCount())
      best = i;
  return best;
}

}  // namespace halvora::bench
