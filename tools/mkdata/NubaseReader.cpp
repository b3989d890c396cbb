#include "NubaseReader.h"

#include <cmath>
#include <cstdlib>

#include "SourceError.h"
#include "NumberText.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

std::string_view Columns(std::string_view line, std::size_t from1, std::size_t to1) {
  if (line.size() < from1) return {};
  return line.substr(from1 - 1, std::min(to1, line.size()) - (from1 - 1));
}

std::optional<int> Integer(std::string_view text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  for (char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  return std::atoi(t.c_str());
}

// A number that may carry "#" (estimated from systematics).
std::optional<double> EstimatedNumber(std::string_view text) {
  std::string t;
  for (char c : text)
    if (c != '#' && c != ' ') t += c;
  const auto d = ParseDecimal(t);
  if (!d) return std::nullopt;
  return d->ToDouble();
}

}  // namespace

std::optional<NubaseRow> ParseNubaseRow(std::string_view line) {
  if (line.empty() || line[0] == '#') return std::nullopt;
  const auto a = Integer(Columns(line, 1, 3));
  const auto zi = Integer(Columns(line, 5, 8));
  if (!a || !zi) return std::nullopt;
  NubaseRow row;
  row.a = *a;
  row.z = *zi / 10;
  row.state = *zi % 10;
  row.excitation = EstimatedNumber(Columns(line, 43, 54));
  row.halfLife = std::string(Columns(line, 70, 78));
  row.unit = Trim(Columns(line, 79, 80));
  row.spinParity = std::string(Columns(line, 89, 102));
  const std::string_view decays = Columns(line, 120, 209);
  const std::size_t is = decays.find("IS=");
  if (is != std::string_view::npos) {
    std::string_view rest = decays.substr(is + 3);
    const std::size_t stop = rest.find_first_of(" ;");
    const auto value = ParseDecimal(rest.substr(0, stop));
    if (value) row.abundance = value->ToDouble();
  }
  return row;
}

NubaseTable NubaseTable::Read(const std::filesystem::path& path) {
  NubaseTable table;
  int number = 0;
  for (const std::string& line : ReadLines(path)) {
    ++number;
    auto row = ParseNubaseRow(line);
    if (!row) continue;
    row->line = number;
    table.Add(*row);
  }
  if (table.count_ == 0) throw SourceError(path.string() + ": the file holds no NUBASE rows.");
  return table;
}

void NubaseTable::Add(const NubaseRow& row) {
  rows_[{row.z, row.a}].push_back(row);
  ++count_;
}

const std::vector<NubaseRow>* NubaseTable::RowsOf(int z, int a) const {
  const auto it = rows_.find({z, a});
  return it == rows_.end() ? nullptr : &it->second;
}

const NubaseRow* NubaseTable::GroundState(int z, int a) const {
  const auto* rows = RowsOf(z, a);
  if (!rows) return nullptr;
  for (const auto& r : *rows)
    if (r.state == 0) return &r;
  return nullptr;
}

const NubaseRow* NubaseTable::Isomer(int z, int a, int isomerNumber, double excitationKeV, bool* byNumber) const {
  if (byNumber) *byNumber = false;
  const auto* rows = RowsOf(z, a);
  if (!rows) return nullptr;
  const NubaseRow* best = nullptr;
  double bestDiff = 0;
  if (excitationKeV > 0) {
    const double tolerance = std::max(2.0, 0.01 * excitationKeV);
    for (const auto& r : *rows) {
      if (r.state < 1 || r.state > 7 || !r.excitation) continue;
      const double diff = std::fabs(*r.excitation - excitationKeV);
      if (diff <= tolerance && (!best || diff < bestDiff)) {
        best = &r;
        bestDiff = diff;
      }
    }
  }
  if (best) return best;
  for (const auto& r : *rows) {
    if (r.state == isomerNumber) {
      if (byNumber) *byNumber = true;
      return &r;
    }
  }
  return nullptr;
}

}  // namespace mkdata
