// The record loader and the emission reader over a whole data directory:
// whatever the bytes, a load either fails with a message naming a file, or
// gives tables whose every index points inside its table or file, whose texts
// fit their fields and whose reals are numbers.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "RecordSetInput.h"
#include "data/EmissionReader.h"
#include "data/NuclearData.h"

using namespace halvora;
using halvora::fuzz::Expect;

namespace {

std::string Where(const NuclideRecord& n, int i) { return "nuclide " + std::to_string(i) + " (" + n.Name + ")"; }

void CheckLoadFailure(const LoadResult& result) {
  Expect(!result.message.empty(), "a failed load says why");
  const std::string file = result.file.filename().string();
  Expect(!file.empty() && result.message.find(file) != std::string::npos,
         "the message \"" + result.message + "\" names the file " + file);
}

void CheckTables(const NuclearData& data) {
  const int nuclides = data.NuclideCount();
  const int branches = data.BranchCount();
  for (int z = 1; z <= kElementCount; ++z) {
    const ElementRecord& e = data.Element(z);
    Expect(e.FirstNuclide >= -1 && e.FirstNuclide < nuclides, "element " + std::to_string(z) + " FirstNuclide inside");
  }
  for (int i = 0; i < nuclides; ++i) {
    const NuclideRecord& n = data.Nuclide(i);
    Expect(n.AtomicNumber >= 1 && n.AtomicNumber <= kElementCount, Where(n, i) + ": atomic number 1..111");
    for (double v : {double(n.Abundance), double(n.Sn), double(n.Sp)})
      Expect(std::isfinite(v), Where(n, i) + ": a 6-byte real decodes to a finite number");
    const IndexRange& b = n.Branches;
    if (!b.IsEmpty())
      Expect(b.First >= 0 && b.First < b.End && b.End <= branches, Where(n, i) + ": branch range inside Daughter.rec");
  }
  for (int r = 0; r < branches; ++r) {
    const BranchRecord& b = data.Branch(r);
    Expect(b.DaughterIndex < nuclides, "branch " + std::to_string(r) + ": daughter index inside the nuclide table");
  }
}

// An emission range outside its file is refused (at the latest when it is
// read, with an error naming the file); one inside reads as exactly its
// lines, each with a finite energy and intensity and a label that fits its
// field.
void CheckEmissions(const std::filesystem::path& dir, const NuclearData& data) {
  std::vector<EmissionLine> lines;
  for (const EmissionKind kind : kEmissionKinds) {
    EmissionFile file;
    if (!file.Open(dir, kind)) continue;
    for (int i = 0; i < data.NuclideCount(); ++i) {
      const NuclideRecord& n = data.Nuclide(i);
      const IndexRange& range = n.EmissionRange(kind);
      if (range.IsEmpty()) continue;
      const std::string where = Where(n, i) + ", " + EmissionFileName(kind);
      if (!file.ReadRange(range, lines)) {
        Expect(file.error().find(EmissionFileName(kind)) != std::string::npos,
               where + ": the error \"" + file.error() + "\" names the file");
        continue;
      }
      Expect(range.First >= 0 && range.End <= file.RecordCount(), where + ": a range outside its file is refused");
      Expect(std::int64_t(lines.size()) == std::int64_t(range.End) - range.First, where + ": one line per record");
      for (const EmissionLine& line : lines) {
        Expect(std::isfinite(line.Energy) && std::isfinite(line.Intensity), where + ": finite energy and intensity");
        Expect(line.Label.size() <= std::size_t(kLabelMaxLen), where + ": the label fits its field");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::filesystem::path& dir = fuzz::WriteRecordSet(bytes, size);
  NuclearData data;
  const LoadResult result = LoadRecordFiles(dir, data);
  if (!result.ok()) {
    CheckLoadFailure(result);
    Expect(!data.IsLoaded(), "a failed load leaves the tables empty");
    return 0;
  }
  CheckTables(data);
  CheckEmissions(dir, data);
  return 0;
}
