// The data builder's NUBASE2020 row reader: every number a row gives is
// finite, and the spins of a spin-parity text are spins.
#include <cmath>
#include <string>

#include "FuzzSupport.h"
#include "NubaseReader.h"

using halvora::fuzz::Expect;

namespace {

void CheckRow(const mkdata::NubaseRow& row) {
  const std::string where = "the row \"" + row.label + "\"";
  Expect(row.a >= 0 && row.z >= 0 && row.state >= 0 && row.state <= 9, where + ": A, Z and the state");
  Expect(!row.excitation || std::isfinite(*row.excitation), where + ": a finite excitation energy");
  Expect(!row.abundance || std::isfinite(*row.abundance), where + ": a finite abundance");
  Expect(std::isfinite(row.abundanceUncertainty) && row.abundanceUncertainty >= 0, where + ": abundance uncertainty");
  // An infinite half-life passes only as +infinity on a row whose half-life text holds "stbl"; a
  // NaN fails both branches.
  if (const auto t = row.HalfLifeSeconds())
    Expect(std::isfinite(*t) ? *t >= 0 : (*t > 0 && row.halfLife.find("stbl") != std::string::npos),
           where + ": a half-life is a time, infinite only when stable");
  const double u = row.HalfLifeUncertaintySeconds();
  Expect(std::isfinite(u), where + ": a half-life uncertainty is finite (it is used squared)");
  // Twice a spin must be whole: 2.5 gives 5 and passes, while 0.3 gives 0.6 and fails.
  for (double spin : mkdata::NubaseSpins(row.spinParity))
    Expect(std::isfinite(spin) && spin >= 0 && std::fmod(spin * 2, 1) == 0, where + ": spins are half-integers");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  mkdata::NubaseTable table;
  for (std::size_t from = 0; from < text.size();) {
    // With no newline left, find gives npos and min turns it into the text's end, so a last line
    // without a newline is still read; from = end + 1 then ends the loop.
    const std::size_t end = std::min(text.find('\n', from), text.size());
    // Lines the reader refuses are skipped and never reach the table.
    if (const auto row = mkdata::ParseNubaseRow(text.substr(from, end - from))) {
      CheckRow(*row);
      table.Add(*row);
    }
    from = end + 1;
  }
  for (int z = 0; z < 120; ++z) {
    // Every mass the table calls longest-lived for an element must have rows under that element
    // and mass.
    if (const auto a = table.LongestLivedMassNumber(z)) Expect(table.RowsOf(z, *a) != nullptr, "a mass of the table");
  }
  return 0;
}
