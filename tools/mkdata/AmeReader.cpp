/*
 * Reads the fixed-column S(n) and S(p) lines of the AME2020 reaction-energy file into a map keyed
 * by (Z, A). Each line is cut into fields by zero-based offsets. A line whose A, Z or element
 * symbol fails to parse, or that is too short, is skipped as a header. Read throws when no line
 * parsed. Find returns a pointer into the map, or nullptr.
 */
#include "AmeReader.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "NumberText.h"
#include "SourceError.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

// An offset past the end of the line gives an empty view, and a field cut short by the line end
// comes back shorter.
std::string_view Columns(std::string_view line, std::size_t from0, std::size_t width) {
  if (line.size() <= from0) return {};
  return line.substr(from0, width);
}

// An energy field: "2224.5662", "11586#" (estimated), "*" (not calculable).
std::optional<double> Energy(std::string_view field) {
  std::string t = Trim(field);
  if (t.empty() || t == "*") return std::nullopt;
  // "#" stands in for the decimal point of an estimated value, so "11586#" reads as 11586.
  for (char& c : t)
    if (c == '#') c = '.';
  const auto d = ParseDecimal(t);
  if (!d) return std::nullopt;
  // A number beyond a double (a damaged row) is no energy.
  const double value = d->ToDouble();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The uncertainty field of a value field: "1.8662", "400#" (estimated).
halvora::Uncertainty UncertaintyOf(std::string_view valueField, std::string_view field) {
  // A "#" in the value field marks the uncertainty as estimated as well. A zero, missing or "*"
  // uncertainty gives kind None but keeps that mark.
  const bool estimated = valueField.find('#') != std::string_view::npos;
  const auto u = Energy(field);
  if (u && *u > 0) return halvora::Uncertainty::Of(*u, estimated);
  return {halvora::UncertaintyKind::None, estimated, 0, 0};
}

}  // namespace

std::optional<AmeRow> ParseAmeRct2Row(std::string_view line) {
  const auto a = Integer(Columns(line, 1, 3));
  const auto z = Integer(Columns(line, 8, 3));
  const std::string element = Trim(Columns(line, 5, 3));
  // A line shorter than 24 characters cannot reach the end of the S(n) field, which spans columns
  // 12 to 23.
  if (!a || !z || element.empty() || line.size() < 24) return std::nullopt;
  // The symbol must start with a capital letter, or be the lower-case "n" row.
  if (!(element[0] >= 'A' && element[0] <= 'Z') && element[0] != 'n') return std::nullopt;
  AmeRow row;
  row.a = *a;
  row.z = *z;
  // S(n) is at columns 12–23 with its uncertainty at 24–33, and S(p) at 34–45 with its uncertainty
  // at 46–55. The uncertainties are read only when the value itself parsed.
  row.energies.sn = Energy(Columns(line, 12, 12));
  row.energies.sp = Energy(Columns(line, 34, 12));
  if (row.energies.sn) row.energies.snUncertainty = UncertaintyOf(Columns(line, 12, 12), Columns(line, 24, 10));
  if (row.energies.sp) row.energies.spUncertainty = UncertaintyOf(Columns(line, 34, 12), Columns(line, 46, 10));
  return row;
}

AmeTable AmeTable::Read(const std::filesystem::path& path) {
  AmeTable table;
  for (const std::string& line : ReadLines(path)) {
    if (auto row = ParseAmeRct2Row(line)) table.Add(*row);
  }
  if (table.rows_.empty()) throw SourceError(path.string() + ": the file holds no S(n), S(p) rows.");
  return table;
}

const SeparationEnergies* AmeTable::Find(int z, int a) const {
  const auto it = rows_.find({z, a});
  return it == rows_.end() ? nullptr : &it->second;
}

}  // namespace mkdata
