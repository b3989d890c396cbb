// The companion record files beside a loaded set: NuclideValues.rec and the
// uncertainty files of the branches and of each emission file. A load either
// fails with a message naming the file, or gives one entry per record of the
// file it goes with, every number valid; reading the line uncertainties of a
// range inside its emission file gives exactly its records.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "RecordSetInput.h"
#include "data/EmissionReader.h"
#include "data/NuclideValues.h"
#include "data/UncertaintyFiles.h"

using namespace halvora;
using halvora::fuzz::Expect;

namespace {

// A failed load must name the file at fault by its bare file name inside its message; an empty
// name never passes.
void CheckFailure(const LoadResult& result) {
  const std::string file = result.file.filename().string();
  Expect(!file.empty() && result.message.find(file) != std::string::npos,
         "the message \"" + result.message + "\" names the file " + file);
}

void CheckUncertainty(const Uncertainty& u, const std::string& where) {
  // The kind, taken as an integer, must lie within the kind count, so a value read from raw bytes
  // outside it is caught.
  Expect(int(u.kind) >= 0 && int(u.kind) < kUncertaintyKindCount, where + ": a known kind");
  Expect(std::isfinite(u.plus) && u.plus >= 0 && std::isfinite(u.minus) && u.minus >= 0,
         where + ": the sizes are finite and not negative");
}

// Value records must follow the nuclide table one for one and in order. Each must carry its
// nuclide's name, a mass that is NaN or strictly between 0 and 400, and an excitation that is NaN
// or finite and not negative.
void CheckValues(const NuclearData& data, const NuclideValues& values) {
  Expect(int(values.Records().size()) == data.NuclideCount(), "one value record per nuclide");
  for (int i = 0; i < data.NuclideCount(); ++i) {
    const NuclideValueRecord& v = values.Records()[std::size_t(i)];
    const std::string where = "NuclideValues.rec record " + std::to_string(i);
    Expect(v.Name == std::string(data.Nuclide(i).Name), where + ": the name of its nuclide");
    Expect(std::isnan(v.GroundStateMass) || (v.GroundStateMass > 0 && v.GroundStateMass < 400), where + ": mass");
    Expect(std::isnan(v.Excitation) || (v.Excitation >= 0 && std::isfinite(v.Excitation)), where + ": excitation");
    for (const Uncertainty& u : v.Uncertainties) CheckUncertainty(u, where);
  }
}

// Checks every branch uncertainty. Then, for each emission kind with a line companion, it reads
// the range of each nuclide that has lines. A failed read must name the companion file and give
// nothing. A good read must lie inside the emission file and give one entry per record.
void CheckUncertainties(const std::filesystem::path& dir, const NuclearData& data, const EvaluatedUncertainties& u) {
  for (int r = 0; r < data.BranchCount(); ++r) CheckUncertainty(u.Branch(r), "branch " + std::to_string(r));
  for (const EmissionKind kind : kEmissionKinds) {
    if (!u.HasLines(kind)) continue;
    EmissionFile lines;
    Expect(lines.Open(dir, kind), "a line companion is taken only beside its emission file");
    for (int i = 0; i < data.NuclideCount(); ++i) {
      const IndexRange& range = data.Nuclide(i).EmissionRange(kind);
      if (range.IsEmpty()) continue;
      const LineUncertaintyRead read = u.ReadLines(kind, range);
      const std::string where = std::string(EmissionUncertaintyFileName(kind)) + ", nuclide " + std::to_string(i);
      if (!read.ok()) {
        Expect(read.error.find(EmissionUncertaintyFileName(kind)) != std::string::npos,
               where + ": the error \"" + read.error + "\" names the file");
        Expect(read.lines.empty(), where + ": a failed read gives no lines");
        continue;
      }
      Expect(range.End <= lines.RecordCount(), where + ": a range past the emission file reads as an error");
      // Both ends are widened to 64 bits before subtracting, so End minus First cannot overflow.
      Expect(std::int64_t(read.lines.size()) == std::int64_t(range.End) - range.First, where + ": one per line");
      for (const LineUncertainty& l : read.lines) {
        CheckUncertainty(l.energy, where);
        CheckUncertainty(l.intensity, where);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::filesystem::path& dir = fuzz::WriteRecordSet(bytes, size);
  NuclearData data;
  // Inputs whose main record set does not load are of no use to the companion checks and end here.
  if (!LoadRecordFiles(dir, data).ok()) return 0;

  NuclideValues values;
  const LoadResult valueLoad = LoadNuclideValues(dir, data, values);
  // The two companion loads are independent: the result of the values load does not decide whether
  // the uncertainties are tried.
  if (valueLoad.ok()) {
    CheckValues(data, values);
  } else {
    CheckFailure(valueLoad);
    Expect(!values.IsLoaded() && !values.Unavailable().empty(), "unavailable values say why");
  }

  EvaluatedUncertainties uncertainties;
  const LoadResult uncertaintyLoad = LoadUncertainties(dir, data, uncertainties);
  if (uncertaintyLoad.ok()) {
    CheckUncertainties(dir, data, uncertainties);
  } else {
    CheckFailure(uncertaintyLoad);
    Expect(uncertainties.IsEmpty(), "a failed load leaves nothing");
  }
  return 0;
}
