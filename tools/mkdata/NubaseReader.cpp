#include "NubaseReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "NumberText.h"
#include "SourceError.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

std::string_view Columns(std::string_view line, std::size_t from1, std::size_t to1) {
  if (line.size() < from1) return {};
  return line.substr(from1 - 1, std::min(to1, line.size()) - (from1 - 1));
}

// A number that may carry "#" (estimated from systematics).
std::optional<double> EstimatedNumber(std::string_view text) {
  std::string t;
  for (char c : text)
    if (c != '#' && c != ' ') t += c;
  const auto d = ParseDecimal(t);
  if (!d) return std::nullopt;
  // A number beyond a double ("1e999" in a damaged row) is no number.
  const double value = d->ToDouble();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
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
  row.label = Trim(Columns(line, 12, 17));
  row.halfLife = std::string(Columns(line, 70, 78));
  row.unit = Trim(Columns(line, 79, 80));
  row.halfLifeUncertainty = Trim(Columns(line, 82, 88));
  row.spinParity = std::string(Columns(line, 89, 102));
  const std::string_view decays = Columns(line, 120, 209);
  const std::size_t is = decays.find("IS=");
  if (is != std::string_view::npos) {
    std::string_view rest = decays.substr(is + 3);
    const std::size_t stop = rest.find_first_of(" ;");
    const auto value = ParseDecimal(rest.substr(0, stop));
    if (value) row.abundance = value->ToDouble();
    // "IS=99.9855 78": the uncertainty counts the value's last digit.
    if (value && stop != std::string_view::npos && rest[stop] == ' ') {
      const std::string_view after = rest.substr(stop + 1);
      const auto digits = Integer(after.substr(0, after.find(';')));
      if (digits && *digits > 0) row.abundanceUncertainty = *digits * std::pow(10.0, value->scale);
    }
  }
  return row;
}

namespace {

// Seconds of a NUBASE unit; 0 for an unknown one.
double UnitSeconds(const std::string& unit) {
  static const std::pair<const char*, double> kUnits[] = {
      {"ys", 1e-24},       {"zs", 1e-21},       {"as", 1e-18},
      {"fs", 1e-15},       {"ps", 1e-12},       {"ns", 1e-9},
      {"us", 1e-6},        {"ms", 1e-3},        {"s", 1},
      {"m", 60},           {"h", 3600},         {"d", 86400},
      {"y", 31557600},     {"ky", 31557600e3},  {"My", 31557600e6},
      {"Gy", 31557600e9},  {"Ty", 31557600e12}, {"Py", 31557600e15},
      {"Ey", 31557600e18}, {"Zy", 31557600e21}, {"Yy", 31557600e24}};
  for (const auto& [name, seconds] : kUnits)
    if (unit == name) return seconds;
  return 0;
}

std::optional<double> NumberWithoutMarks(const std::string& text) {
  std::string number;
  for (char c : text)
    if (c != ' ' && c != '#' && c != '<' && c != '>' && c != '~') number += c;
  const auto d = ParseDecimal(number);
  if (!d || !std::isfinite(d->ToDouble())) return std::nullopt;  // beyond a double: no time
  return d->ToDouble();
}

}  // namespace

std::optional<double> NubaseRow::HalfLifeSeconds() const {
  if (Trim(halfLife) == "stbl") return INFINITY;
  const auto value = NumberWithoutMarks(halfLife);
  const double unitSeconds = UnitSeconds(unit);
  if (!value || *value < 0 || unitSeconds == 0 || !std::isfinite(*value * unitSeconds)) return std::nullopt;
  return *value * unitSeconds;
}

double NubaseRow::HalfLifeUncertaintySeconds() const {
  // An uncertainty that is no finite time is none: an infinite one would let
  // every half-life agree.
  const auto value = NumberWithoutMarks(halfLifeUncertainty);
  const double seconds = value ? *value * UnitSeconds(unit) : 0.0;
  return std::isfinite(seconds) ? seconds : 0.0;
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

bool NubaseTable::HasAbundance(int z) const {
  for (auto it = rows_.lower_bound({z, 0}); it != rows_.end() && it->first.first == z; ++it)
    for (const auto& r : it->second)
      if (r.abundance) return true;
  return false;
}

std::optional<int> NubaseTable::LongestLivedMassNumber(int z) const {
  std::optional<int> best;
  double longest = 0;
  for (auto it = rows_.lower_bound({z, 0}); it != rows_.end() && it->first.first == z; ++it) {
    for (const auto& r : it->second) {
      const auto t = r.state <= 7 ? r.HalfLifeSeconds() : std::nullopt;
      if (t && *t > longest) {
        longest = *t;
        best = r.a;
      }
    }
  }
  return best;
}

namespace {

constexpr double kHalfLifeFactor = 1.5;            // half-lives this close agree ...
constexpr double kLooseFactor = 3;                 // ... and up to this factor when within 3 sigma
constexpr double kPracticallyStable = 3.15576e19;  // seconds: 10^12 years

double LogRatio(const NubaseRow& row, const StateToMatch& state) {
  const auto t = row.HalfLifeSeconds();
  if (!t || std::isinf(*t) || state.stable) return 0;
  return std::fabs(std::log(*t / state.halfLife));
}

enum class Spin { Unknown, Agree, Disagree };

// A tentative NUBASE spin, "(7-)", that names another J does not disagree:
// the evaluations often assign such states differently.
Spin CompareSpin(const NubaseRow& row, const StateToMatch& state) {
  if (state.spin < 0) return Spin::Unknown;
  const auto spins = NubaseSpins(row.spinParity);
  if (spins.empty()) return Spin::Unknown;
  for (double j : spins)
    if (std::fabs(j - state.spin) < 0.01) return Spin::Agree;
  return row.spinParity.find('(') != std::string::npos ? Spin::Unknown : Spin::Disagree;
}

// Excitation energies: within 2 keV or 1 % they agree; within 20 keV or 2 %
// they agree when the spins do as well (the decay data round some energies).
constexpr double kEnergyClose = 2, kEnergyCloseShare = 0.01;
constexpr double kEnergyNear = 20, kEnergyNearShare = 0.02;

std::optional<double> EnergyDifference(const NubaseRow& row, const StateToMatch& state) {
  if (!row.excitation || !(state.excitationKeV > 0)) return std::nullopt;
  return std::fabs(*row.excitation - state.excitationKeV);
}

}  // namespace

bool HalfLivesAgree(const NubaseRow& row, const StateToMatch& state) {
  const auto t = row.HalfLifeSeconds();
  if (!t) return false;
  // "Stable" and a half-life beyond 10^12 years are the same state.
  const bool rowStable = std::isinf(*t) || *t > kPracticallyStable;
  const bool stateStable = state.stable || state.halfLife > kPracticallyStable;
  if (rowStable || stateStable) return rowStable && stateStable;
  if (!(state.halfLife > 0) || !(*t > 0)) return false;
  const double ratio = *t / state.halfLife;
  if (ratio <= kHalfLifeFactor && ratio >= 1 / kHalfLifeFactor) return true;
  if (ratio > kLooseFactor || ratio < 1 / kLooseFactor) return false;
  const double dt = row.HalfLifeUncertaintySeconds(), dT = state.halfLifeUncertainty;
  const double sigma = std::sqrt(dt * dt + dT * dT);
  return sigma > 0 && std::fabs(*t - state.halfLife) <= 3 * sigma;
}

std::vector<double> NubaseSpins(std::string_view spinParity) {
  std::vector<double> spins;
  const std::string text = Trim(spinParity);
  // A value from systematics, a bound or a range says too little to compare.
  if (text.find_first_of("#<>") != std::string::npos) return spins;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == 'T' && i + 1 < text.size() && text[i + 1] == '=') break;  // isospin follows
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    int n = 0, digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      n = n * 10 + (text[i++] - '0');
      if (++digits > 3) return {};  // no spin has four digits: a damaged text, nothing to compare
    }
    if (i + 1 < text.size() && text[i] == '/' && text[i + 1] == '2') {
      spins.push_back(n / 2.0);
      i += 2;
    } else {
      spins.push_back(n);
    }
  }
  return spins;
}

std::vector<StateMatch> NubaseTable::Match(int z, int a, const std::vector<StateToMatch>& states) const {
  std::vector<StateMatch> result(states.size());
  const auto* rows = RowsOf(z, a);
  if (!rows) return result;
  std::vector<const NubaseRow*> taken;
  auto isTaken = [&](const NubaseRow* r) { return std::find(taken.begin(), taken.end(), r) != taken.end(); };
  auto take = [&](std::size_t s, const NubaseRow* r, MatchRule rule) {
    result[s] = {r, rule};
    taken.push_back(r);
  };
  const NubaseRow* ground = GroundState(z, a);

  // 1. Ground states whose half-lives agree and whose spins do not disagree.
  for (std::size_t s = 0; s < states.size(); ++s)
    if (states[s].isomer == 0 && ground && !isTaken(ground) && HalfLivesAgree(*ground, states[s]) &&
        CompareSpin(*ground, states[s]) != Spin::Disagree)
      take(s, ground, MatchRule::GroundState);

  // 2. Isomers by excitation energy: with the spin, then with the half-life.
  for (const MatchRule rule : {MatchRule::EnergyAndSpin, MatchRule::EnergyAndHalfLife}) {
    for (std::size_t s = 0; s < states.size(); ++s) {
      if (states[s].isomer == 0 || result[s].row) continue;
      // Among supported rows: an agreeing spin first, then an agreeing
      // half-life, then the nearest energy (NUBASE gives some isomers the same
      // estimated energy: Ag-122m's (1-) and (9-) states at 80# keV).
      const NubaseRow* best = nullptr;
      std::tuple<bool, bool, double> bestKey;
      for (const auto& r : *rows) {
        if (r.state < 1 || r.state > 7 || isTaken(&r)) continue;
        const auto diff = EnergyDifference(r, states[s]);
        if (!diff) continue;
        const double e = states[s].excitationKeV;
        const bool close = *diff <= std::max(kEnergyClose, kEnergyCloseShare * e);
        const bool near = *diff <= std::max(kEnergyNear, kEnergyNearShare * e);
        const Spin spin = CompareSpin(r, states[s]);
        const bool supported = rule == MatchRule::EnergyAndSpin
                                   ? (close && spin != Spin::Disagree) || (near && spin == Spin::Agree)
                                   : close && HalfLivesAgree(r, states[s]);
        const std::tuple<bool, bool, double> key{spin != Spin::Agree, !HalfLivesAgree(r, states[s]), *diff};
        if (supported && (!best || key < bestKey)) {
          best = &r;
          bestKey = key;
        }
      }
      if (best) take(s, best, rule);
    }
  }

  // 3. Any state by its half-life: with the spin, then where spins cannot be
  // compared; isomers first, so that a ground state leaves NUBASE's ground
  // state only for a row no isomer needs.
  for (const MatchRule rule : {MatchRule::HalfLifeAndSpin, MatchRule::HalfLife}) {
    for (std::size_t k = 0; k < 2 * states.size(); ++k) {
      const std::size_t s = k % states.size();
      if ((k < states.size()) != (states[s].isomer != 0)) continue;
      if (result[s].row) continue;
      if (states[s].isomer == 0 && !(states[s].halfLifeUncertainty > 0)) continue;
      const NubaseRow* best = nullptr;
      for (const auto& r : *rows) {
        if (r.state > 7 || isTaken(&r) || !HalfLivesAgree(r, states[s])) continue;
        const Spin spin = CompareSpin(r, states[s]);
        if (spin != (rule == MatchRule::HalfLifeAndSpin ? Spin::Agree : Spin::Unknown)) continue;
        if (!best || LogRatio(r, states[s]) < LogRatio(*best, states[s])) best = &r;
      }
      if (best) take(s, best, rule);
    }
  }

  // 4. Ground states keep the NUBASE ground state when no other state took it.
  for (std::size_t s = 0; s < states.size(); ++s)
    if (states[s].isomer == 0 && !result[s].row && ground && !isTaken(ground))
      take(s, ground, MatchRule::GroundStateAlone);
  return result;
}

}  // namespace mkdata
