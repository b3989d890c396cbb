#pragma once
// The element records from the element tables: mendeleev (names, weights,
// densities, heats, crust and sea abundances, phase transitions, first
// ionisation energies) and Asplund 2009 (solar-system abundances).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "NumberText.h"
#include "data/Records.h"

namespace mkdata {

class Report;

constexpr int kPropertyWidth = 10;

// A source number (as exported, possibly with binary noise such as
// 4.22199999999998) written in at most `width` characters with the digits the
// source gives; `shortened` when digits had to be dropped.
std::string PropertyText(double value, int width, bool* shortened);

// A temperature in kelvin written in degrees Celsius with the decimal places
// of the kelvin text (trailing zeros of the fraction dropped: 1560.15 K is
// 1287 C, 234.321 K is -38.829 C).
std::string CelsiusText(const std::string& kelvinText, int width, bool* shortened);

// The state at 25 degrees C from the melting and boiling points (kelvin):
// 'S' when it melts above 25 C (or has only a sublimation point above it),
// 'G' when it boils at or below 25 C, 'L' between; ' ' when neither is known.
char StateAt25C(std::optional<double> meltingK, std::optional<double> boilingK);

// Potassium's heats of fusion and vaporisation as the mendeleev table gives
// them (fusion 102.5, vaporisation 2.33 kJ/mol) are swapped and the
// vaporisation value lost: the mended texts (fusion 2.33, vaporisation 76.9
// kJ/mol, the CRC Handbook's value) for those source texts; empty for any other
// element or texts (a corrected source is left as it is).
struct HeatTexts {
  std::string fusion, vaporisation;
  bool operator==(const HeatTexts&) const = default;
};
std::optional<HeatTexts> MendedHeats(const std::string& symbol, const HeatTexts& source);

// Periodic-table cell: column from 0 (group - 1; Ce-Lu and Th-Lr in columns
// 4..17 of rows 8 and 9), row from 1 (the period).
void TableCell(int z, int period, std::optional<int> group, std::uint8_t& column, std::uint8_t& row);

// Solar-system abundances in percent of atoms from log eps values (H = 12):
// index Z - 1; empty where no value is given.
std::vector<std::optional<double>> SolarPercent(const std::vector<std::optional<double>>& logEps);

// Reads the four element files of `dir` and fills the records of Z = 1..count
// (FirstNuclide is left for the caller). Throws SourceError for a missing or
// unreadable file; notes shortened and missing values in the report.
std::vector<halvora::ElementRecord> ReadElementRecords(const std::filesystem::path& dir, int count, Report& report);

}  // namespace mkdata
