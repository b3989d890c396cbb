#pragma once
// Spin and parity texts of the nuclide records (at most 16 characters).
#include <string>
#include <string_view>

namespace mkdata {

// From the NUBASE Jpi columns, as the evaluators write it: the first word,
// brackets and "#" kept, the "*" (directly measured) flag dropped; isospin
// ("T=...") and other notes after it left out. Empty when no spin is given.
std::string NubaseSpinParity(std::string_view columns);

// From ENDF SPI and PAR: "7/2+", "0-", "3"; empty when the spin is unknown
// (SPI = -77.777 or negative).
std::string EndfSpinParity(double spi, double par);

}  // namespace mkdata
