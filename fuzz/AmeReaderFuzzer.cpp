// The data builder's AME2020 reader of separation energies: a row gives
// finite energies with finite, non-negative uncertainties.
#include <cmath>
#include <string>

#include "AmeReader.h"
#include "FuzzSupport.h"

using halvora::fuzz::Expect;

namespace {
// An absent energy must carry the None kind of uncertainty. A present one must be finite, with
// both sides of its uncertainty finite and not negative.
void CheckEnergy(const std::optional<double>& e, const halvora::Uncertainty& u, const std::string& what) {
  if (!e) {
    Expect(u.kind == halvora::UncertaintyKind::None, what + ": no uncertainty without a value");
    return;
  }
  Expect(std::isfinite(*e), what + " is finite");
  Expect(std::isfinite(u.plus) && u.plus >= 0 && std::isfinite(u.minus) && u.minus >= 0,
         what + ": a finite uncertainty that is not negative");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  for (std::size_t from = 0; from < text.size();) {
    // For the last line, find gives npos, which is clamped to the text's size; from then passes
    // size and the loop ends. Lines the reader refuses are skipped.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    if (const auto row = mkdata::ParseAmeRct2Row(text.substr(from, end - from))) {
      CheckEnergy(row->energies.sn, row->energies.snUncertainty, "S(n)");
      CheckEnergy(row->energies.sp, row->energies.spUncertainty, "S(p)");
    }
    from = end + 1;
  }
  return 0;
}
