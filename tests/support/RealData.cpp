#include "support/RealData.h"

#include "data/NuclideQueries.h"

namespace halvora::testing {

std::filesystem::path RecordDir() { return HALVORA_RECORD_DIR; }

const NuclearData* RealData() {
  static NuclearData data;
  // Loads once per process. A failed load is reported only in the first calling test, and later
  // calls get nullptr.
  static bool loaded = [] {
    const LoadResult r = LoadRecordFiles(RecordDir(), data);
    if (!r.ok()) ADD_FAILURE() << r.message;
    return r.ok();
  }();
  return loaded ? &data : nullptr;
}

// Gives -1 when loading failed, and otherwise FindNuclide's index.
int RealNuclide(const std::string& name) {
  const NuclearData* data = RealData();
  if (!data) return -1;
  const int i = FindNuclide(*data, name);
  EXPECT_GE(i, 0) << name << " is not in the real data";
  return i;
}

}  // namespace halvora::testing
