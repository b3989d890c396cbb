#include "XrayLabels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "NumberText.h"
#include "SourceError.h"
#include "TextUtil.h"

namespace mkdata {

namespace {

constexpr double kMinShift = 50;          // eV: a group may be offset by this much ...
constexpr double kRelShift = 0.008;       // ... or by this fraction of its energy (W to Cf: up to 0.67 keV)
constexpr double kMinTolerance = 20;      // eV: a matched line lies this close after the shift ...
constexpr double kRelTolerance = 0.0015;  // ... or within this fraction of its energy
constexpr double kMinMargin = 5;          // eV: the next transition must lie this much farther
constexpr double kPartnerShare = 0.003;   // the two lines of a subshell pair lie this close
constexpr double kTieEv = 1;              // eV: lines this much nearer a transition than others are not nearer

double Tolerance(double energy) { return std::max(kMinTolerance, kRelTolerance * energy); }
double MaxShift(double energy) { return std::max(kMinShift, kRelShift * energy); }

double Residual(double e, const std::vector<XrayTransition>& transitions) {
  double best = INFINITY;
  for (const auto& t : transitions) best = std::min(best, std::fabs(e - t.energy));
  return best;
}

// The shift (data minus table) of a group that best aligns its lines.
double GroupShift(const std::vector<XrayLine>& lines, const std::vector<XrayTransition>& transitions) {
  std::set<double> candidates{0.0};
  for (const auto& l : lines)
    for (const auto& t : transitions)
      if (std::fabs(l.energy - t.energy) <= MaxShift(t.energy)) candidates.insert(l.energy - t.energy);
  double bestShift = 0, bestCost = INFINITY;
  for (double shift : candidates) {
    double cost = 0;
    for (const auto& l : lines) {
      // A line farther than its tolerance no longer pulls the shift.
      const double r = std::min(Residual(l.energy - shift, transitions), Tolerance(l.energy));
      cost += (l.intensity + 1e-12) * r * r;
    }
    // Equal costs: the smaller shift, then the lower one (the set is ordered).
    const bool better = cost < bestCost * (1 - 1e-12) ||
                        (std::fabs(cost - bestCost) <= bestCost * 1e-12 && std::fabs(shift) < std::fabs(bestShift));
    if (better) {
      bestCost = cost;
      bestShift = shift;
    }
  }
  return bestShift;
}

// "Kb1" + "Kb3" -> "Kb1,3"; empty when they are not of one family.
std::string Doublet(const std::string& a, const std::string& b) {
  if (a == b) return a;
  if (a.size() < 3 || b.size() < 3 || a.compare(0, 2, b, 0, 2) != 0) return {};
  if (a.find(',') != std::string::npos || b.find(',') != std::string::npos) return {};
  std::string first = a, second = b;
  if (second < first) std::swap(first, second);
  return first + "," + second.substr(2);
}

struct GroupRange {
  char group;
  double lo, hi;
};

std::vector<GroupRange> RangesOf(const std::vector<XrayTransition>& transitions) {
  std::vector<GroupRange> ranges;
  for (const auto& t : transitions) {
    auto it = std::find_if(ranges.begin(), ranges.end(), [&](const GroupRange& r) { return r.group == t.group; });
    if (it == ranges.end())
      ranges.push_back({t.group, t.energy, t.energy});
    else
      it->lo = std::min(it->lo, t.energy), it->hi = std::max(it->hi, t.energy);
  }
  return ranges;
}

// The group a line belongs to: the range it lies in or next to (within
// 200 eV or 5 %), the nearest when several qualify; 0 for none.
char GroupOf(double energy, const std::vector<GroupRange>& ranges) {
  char best = 0;
  double bestDistance = INFINITY;
  const double window = std::max(200.0, 0.05 * energy);
  for (const auto& r : ranges) {
    const double distance = energy < r.lo ? r.lo - energy : energy > r.hi ? energy - r.hi : 0;
    if (distance <= window && distance < bestDistance) {
      best = r.group;
      bestDistance = distance;
    }
  }
  return best;
}

// Screening constants of Moseley's law, used to carry the group ranges of one
// element over to a neighbour that has no table.
double Screening(char group) { return group == 'K' ? 1.0 : group == 'L' ? 7.4 : 20.0; }

}  // namespace

std::vector<std::string> LabelGroup(const std::vector<XrayLine>& lines, const std::vector<XrayTransition>& transitions,
                                    char group) {
  const std::string groupLabel(1, group);
  std::vector<std::string> labels(lines.size(), groupLabel);
  if (transitions.empty()) return labels;
  // Only the K lines are offset as a whole; L and M lines of the decay data
  // are often sums over a family (one "L beta" line), which a shift would
  // pull onto a wrong member.
  const double shift = group == 'K' ? GroupShift(lines, transitions) : 0.0;
  std::vector<double> residual(lines.size(), INFINITY);  // of a labelled line, to its transition
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const double e = lines[i].energy - shift;
    const XrayTransition* first = nullptr;
    const XrayTransition* second = nullptr;
    double r1 = INFINITY, r2 = INFINITY;
    for (const auto& t : transitions) {
      const double r = std::fabs(e - t.energy);
      if (r < r1) {
        second = first, r2 = r1;
        first = &t, r1 = r;
      } else if (r < r2) {
        second = &t, r2 = r;
      }
    }
    const double tolerance = Tolerance(lines[i].energy);
    if (!first || r1 > tolerance) continue;
    if (!second || r2 - r1 >= std::max(kMinMargin, r1)) {
      labels[i] = first->label;
      residual[i] = r1;
    } else if (r2 <= tolerance) {
      const std::string doublet = Doublet(first->label, second->label);
      if (!doublet.empty() && doublet.size() <= 9) {
        labels[i] = doublet;
        residual[i] = r1;
      }
    }
  }

  // How many lines a label stands for: one per transition, two for a
  // transition to a pair of subshells, two for a doublet.
  auto capacity = [&](const std::string& label) {
    for (const auto& t : transitions)
      if (t.label == label) return t.combined ? 2 : 1;
    return 2;
  };
  auto isCombined = [&](const std::string& label) {
    for (const auto& t : transitions)
      if (t.label == label) return t.combined;
    return false;
  };
  // Lines beyond a label's count keep only the group label, the farthest first.
  std::map<std::string, std::vector<std::size_t>> byLabel;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (labels[i] != groupLabel) byLabel[labels[i]].push_back(i);
  for (auto& [label, members] : byLabel) {
    const std::size_t keep = std::size_t(capacity(label));
    if (members.size() <= keep) continue;
    // The nearest keeps the label; lines about as near (1 eV), the stronger.
    std::stable_sort(members.begin(), members.end(), [&](std::size_t x, std::size_t y) {
      if (std::fabs(residual[x] - residual[y]) > kTieEv) return residual[x] < residual[y];
      return lines[x].intensity > lines[y].intensity;
    });
    for (std::size_t k = keep; k < members.size(); ++k) labels[members[k]] = groupLabel;
    members.resize(keep);
  }
  // A line left with the group label next to the single line of a subshell
  // pair's transition is that pair's other line (Am-241's K-N3 at 117.582 keV
  // beside K-N2, "Kb2", at 117.340 keV).
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (labels[i] != groupLabel) continue;
    std::size_t partner = lines.size();
    double nearest = kPartnerShare * lines[i].energy;
    for (const auto& [label, members] : byLabel) {
      if (members.size() != 1 || !isCombined(label)) continue;
      const double d = std::fabs(lines[members[0]].energy - lines[i].energy);
      if (d <= nearest) {
        nearest = d;
        partner = members[0];
      }
    }
    if (partner == lines.size()) continue;
    labels[i] = labels[partner];
    byLabel[labels[i]].push_back(i);
  }
  return labels;
}

XrayTable XrayTable::Read(const std::filesystem::path& path, const std::map<std::string, int>& zOfSymbol) {
  const auto lines = ReadLines(path);
  XrayTable table;
  std::size_t cElement = 0, cSiegbahn = 0, cInitial = 0, cFinal = 0, cEnergy = 0;
  bool header = true;
  int number = 0;
  for (const auto& line : lines) {
    ++number;
    if (line.empty()) continue;
    const auto fields = SplitCsv(line);
    if (header) {
      auto column = [&](const char* name) {
        const auto it = std::find(fields.begin(), fields.end(), name);
        if (it == fields.end()) throw SourceError(path.string() + ": the column \"" + name + "\" is missing.");
        return std::size_t(it - fields.begin());
      };
      cElement = column("element");
      cSiegbahn = column("siegbahn_symbol");
      cInitial = column("initial_level");
      cFinal = column("final_level");
      cEnergy = column("emission_energy");
      header = false;
      continue;
    }
    const std::size_t need = std::max({cElement, cSiegbahn, cInitial, cFinal, cEnergy});
    if (fields.size() <= need)
      throw SourceError(path.string() + ", line " + std::to_string(number) + ": too few fields.");
    const auto z = zOfSymbol.find(Trim(fields[cElement]));
    const auto energy = ParseDecimal(fields[cEnergy]);
    const std::string initial = Trim(fields[cInitial]);
    if (z == zOfSymbol.end() || !energy || initial.empty())
      throw SourceError(path.string() + ", line " + std::to_string(number) + ": the line cannot be read.");
    const bool combined = fields[cFinal].find(',') != std::string::npos;
    table.Add(z->second, {energy->ToDouble(), Trim(fields[cSiegbahn]), initial[0], combined});
  }
  if (table.byZ_.empty()) throw SourceError(path.string() + ": the file holds no transitions.");
  for (auto& [z, transitions] : table.byZ_)
    std::stable_sort(transitions.begin(), transitions.end(),
                     [](const XrayTransition& a, const XrayTransition& b) { return a.energy < b.energy; });
  return table;
}

const std::vector<XrayTransition>* XrayTable::Of(int z) const {
  const auto it = byZ_.find(z);
  return it == byZ_.end() ? nullptr : &it->second;
}

std::vector<std::string> XrayTable::Label(int z, const std::vector<XrayLine>& lines, bool* tableless) const {
  if (tableless) *tableless = false;
  std::vector<std::string> labels(lines.size());
  const std::vector<XrayTransition>* own = Of(z);
  std::vector<GroupRange> ranges;
  if (own) {
    ranges = RangesOf(*own);
  } else if (!byZ_.empty()) {
    // The nearest element with a table, its ranges scaled by Moseley's law.
    if (tableless) *tableless = true;
    int nearest = byZ_.begin()->first;
    for (const auto& [tz, t] : byZ_)
      if (std::abs(tz - z) < std::abs(nearest - z)) nearest = tz;
    for (GroupRange r : RangesOf(byZ_.at(nearest))) {
      const double s = Screening(r.group);
      const double f = std::pow((z - s) / (nearest - s), 2);
      ranges.push_back({r.group, r.lo * f, r.hi * f});
    }
  }
  std::map<char, std::vector<std::size_t>> members;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::fabs(lines[i].energy - kAnnihilationEv) <= kAnnihilationWindowEv) {
      labels[i] = kAnnihilationLabel;
      continue;
    }
    const char group = GroupOf(lines[i].energy, ranges);
    if (group) members[group].push_back(i);
  }
  for (const auto& [group, indices] : members) {
    std::vector<XrayLine> groupLines;
    for (std::size_t i : indices) groupLines.push_back(lines[i]);
    std::vector<XrayTransition> transitions;
    if (own)
      for (const auto& t : *own)
        if (t.group == group) transitions.push_back(t);
    const auto groupLabels = LabelGroup(groupLines, transitions, group);
    for (std::size_t k = 0; k < indices.size(); ++k) labels[indices[k]] = groupLabels[k];
  }
  return labels;
}

}  // namespace mkdata
