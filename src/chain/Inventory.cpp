/*
 * Converts source amounts given in activity, atom, mole or mass units into atoms, then builds the
 * decay network those nuclides start and a ChainSolver over it. InventoryCalculation owns the
 * network, the atoms per member at time 0 and the solver. At() turns one solution into table rows
 * of atoms, activity, mass, share and decays, and ActivityCurve() scales many solutions into
 * activities. When uncertainties are asked for, At() also re-solves the network with each member's
 * half-life moved up and down.
 */
#include "chain/Inventory.h"

#include <QRegularExpression>
#include <cmath>

#include "chain/ChainNetwork.h"
#include "data/UncertaintyFiles.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

struct UnitInfo {
  const char* name;
  // The activity units convert to Bq, and mg, ug and ng to grams; atoms, mol and g carry 1 because
  // EntryAtoms converts them itself.
  double factor;  // Bq, g, atoms or mol per unit
};
// The order must match AmountUnit, since Info() and AmountUnitFromText index this table by the
// enum's value.
constexpr UnitInfo kUnits[] = {{"Bq", 1},      {"kBq", 1e3},   {"MBq", 1e6},   {"GBq", 1e9}, {"TBq", 1e12},
                               {"Ci", 3.7e10}, {"mCi", 3.7e7}, {"uCi", 3.7e4}, {"nCi", 37},  {"atoms", 1},
                               {"mol", 1},     {"g", 1},       {"mg", 1e-3},   {"ug", 1e-6}, {"ng", 1e-9}};

const UnitInfo& Info(AmountUnit unit) { return kUnits[int(unit)]; }

}  // namespace

const QStringList& AmountUnitNames() {
  static const QStringList names = [] {
    QStringList n;
    for (const UnitInfo& u : kUnits) n << QLatin1String(u.name);
    return n;
  }();
  return names;
}

std::optional<AmountUnit> AmountUnitFromText(const QString& text) {
  QString t = text.trimmed();
  // Both the micro sign and the Greek mu become "u", so "µCi" matches "uCi".
  t.replace(QChar(0x00B5), QLatin1Char('u')).replace(QChar(0x03BC), QLatin1Char('u'));
  const QStringList& names = AmountUnitNames();
  for (int k = 0; k < names.size(); ++k)
    if (t.compare(names[k], Qt::CaseInsensitive) == 0) return AmountUnit(k);
  return std::nullopt;
}

// Relies on the enum order: Bq through nCi come first, and g through ng last.
bool IsActivityUnit(AmountUnit unit) { return unit <= AmountUnit::nCi; }
bool IsMassUnit(AmountUnit unit) { return unit >= AmountUnit::g; }

std::optional<double> DecayTimeSeconds(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-zA-Z]+)\\s*$"));
  const QRegularExpressionMatch m = pattern.match(text);
  // The text must be one number and one run of letters, with optional spaces around them, such as
  // "20 h" or "1.5e3 d".
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = m.captured(1).toDouble(&ok);
  // A leading "-" passes the pattern and is refused here.
  if (!ok || !std::isfinite(value) || value < 0) return std::nullopt;
  // Lowercasing lets "20 H" read as hours, and also turns "MS" into "ms".
  const std::string unit = m.captured(2).toLower().toStdString();
  const std::optional<double> perUnit = SecondsPerUnit(unit);
  if (!perUnit) return std::nullopt;
  const double seconds = value * *perUnit;
  // A finite value times a finite factor can still overflow, for example "1e300 y"; that infinity
  // is refused.
  if (!std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

double EntryAtoms(const NuclearData& data, const NuclideValues& values, const InventoryEntry& entry) {
  if (entry.nuclide < 0 || entry.nuclide >= data.NuclideCount())
    throw InventoryError(QStringLiteral("no nuclide is given"));
  const QString name = FromRecord(data.Nuclide(entry.nuclide).Name);
  // The check on the amount comes after the index check, so the error text can name the nuclide.
  if (!std::isfinite(entry.amount) || entry.amount < 0)
    throw InventoryError(QStringLiteral("the amount of %1 must be a number not below 0").arg(name));
  const double amount = entry.amount * Info(entry.unit).factor;
  if (IsActivityUnit(entry.unit)) {
    const auto halfLife = HalfLifeSeconds(data.Nuclide(entry.nuclide).HalfLife);
    // A non-finite or unreadable half-life means the nuclide is held stable, and an activity
    // cannot be turned into atoms for it.
    if (!halfLife || !std::isfinite(*halfLife))
      throw InventoryError(
          QStringLiteral("%1 does not decay (half-life \"%2\"): give its amount in atoms, mol or grams")
              .arg(name, FromRecord(data.Nuclide(entry.nuclide).HalfLife)));
    // Atoms are A / lambda. Example: 1 MBq with a half-life of 3600 s has lambda = 1.925e-4 /s,
    // which gives about 5.19e9 atoms.
    return amount / (std::log(2.0) / *halfLife);
  }
  if (entry.unit == AmountUnit::Atoms) return amount;
  if (entry.unit == AmountUnit::Mol) return amount * kAvogadro;
  if (!values.IsLoaded())
    throw InventoryError(
        QStringLiteral("mass units are unavailable: %1").arg(QString::fromStdString(values.Unavailable())));
  const double mass = values.AtomicMass(entry.nuclide);
  if (!std::isfinite(mass)) throw InventoryError(QStringLiteral("the atomic mass of %1 is not known").arg(name));
  // Grams divided by the atomic mass give moles, and moles times Avogadro's number give atoms.
  return amount / mass * kAvogadro;
}

InventoryCalculation::InventoryCalculation(const NuclearData& data, const NuclideValues& values,
                                           const std::vector<InventoryEntry>& entries)
    : data_(data), values_(values) {
  if (entries.empty()) throw InventoryError(QStringLiteral("the inventory holds no nuclide"));
  std::vector<double> atoms;
  std::vector<int> starts;
  for (const InventoryEntry& e : entries) {
    // Every entry is converted before the network is built, so a bad entry throws before any
    // solver work is done.
    atoms.push_back(EntryAtoms(data, values, e));
    starts.push_back(e.nuclide);
  }
  network_ = BuildChainNetwork(data, starts);
  initial_.assign(std::size_t(network_.Size()), 0);
  fromActivity_.assign(std::size_t(network_.Size()), 0);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const std::size_t m = std::size_t(network_.MemberOf(entries[k].nuclide));
    // Two entries of the same nuclide land on one member, and their atoms add up.
    initial_[m] += atoms[k];
    // Only atoms that came from an activity depend on lambda, so only they are rescaled when the
    // uncertainty code moves a half-life.
    if (IsActivityUnit(entries[k].unit)) fromActivity_[m] += atoms[k];
    initialAtoms_ += atoms[k];
  }
  relativeUncertainty_.assign(std::size_t(network_.Size()), 0);
  if (values.HasUncertainties())
    for (int m = 0; m < network_.Size(); ++m) {
      const int nuclide = network_.members[std::size_t(m)].nuclide;
      relativeUncertainty_[std::size_t(m)] =
          RelativeHalfLifeUncertainty(std::string(data.Nuclide(nuclide).HalfLife),
                                      values.Records()[std::size_t(nuclide)].Uncertainties[kHalfLifeUncertainty]);
    }
  // The solver is built last, from the filled network_ and initial_.
  solver_ = std::make_unique<ChainSolver>(network_, initial_);
}

std::vector<double> InventoryCalculation::ActivityUncertainties(double seconds) const {
  const std::size_t n = std::size_t(network_.Size());
  std::vector<double> variance(n, 0);
  for (std::size_t j = 0; j < n; ++j) {
    const double r = relativeUncertainty_[j], lambda = network_.members[j].lambda;
    // The negated tests also skip NaN values. r >= 1 is skipped because T (1 - r) would not be
    // positive.
    if (!(r > 0) || !(lambda > 0) || r >= 1) continue;
    // The activities with T_j (1 + r) and T_j (1 - r); half their difference.
    std::vector<double> activity[2];
    for (int side = 0; side < 2; ++side) {
      ChainNetwork moved = network_;
      // lambda / (1 + r) is the decay constant of the half-life T (1 + r).
      const double movedLambda = lambda / (side == 0 ? 1 + r : 1 - r);
      moved.members[j].lambda = movedLambda;
      std::vector<double> initial = initial_;
      // The given activity is held fixed: atoms = A / lambda scale by lambda / movedLambda. With r
      // = 0.1 on the upper side, the part given as an activity grows by 10%.
      initial[j] += fromActivity_[j] * (lambda / movedLambda - 1);  // the same activity given
      const ChainSolution s = ChainSolver(moved, initial).Solve(seconds);
      activity[side].resize(n);
      for (std::size_t i = 0; i < n; ++i) activity[side][i] = moved.members[i].lambda * s.atoms[i];
    }
    for (std::size_t i = 0; i < n; ++i) {
      const double d = (activity[0][i] - activity[1][i]) / 2;
      // Non-finite differences are dropped, so one failing solve does not make every member NaN.
      if (std::isfinite(d)) variance[i] += d * d;
    }
  }
  // Taking the root turns the summed variances into standard deviations in Bq.
  for (double& v : variance) v = std::sqrt(v);
  return variance;
}

InventoryState InventoryCalculation::At(double seconds) const {
  const ChainSolution s = solver_->Solve(seconds);
  InventoryState state;
  state.seconds = s.seconds;
  state.leftNetwork = s.leftNetwork;
  for (int m = 0; m < network_.Size(); ++m) {
    const ChainMember& member = network_.members[std::size_t(m)];
    const NuclideRecord& rec = data_.Nuclide(member.nuclide);
    InventoryRow row;
    row.member = m;
    row.nuclide = member.nuclide;
    row.name = FromRecord(rec.Name);
    row.halfLife = FromRecord(rec.HalfLife);
    row.unknownHalfLife = member.unknownHalfLife;
    row.lambda = member.lambda;
    row.atoms = s.atoms[std::size_t(m)];
    row.activity = member.lambda * row.atoms;
    // If the atomic mass is unknown (NaN), the mass becomes NaN as well.
    row.mass = row.atoms * values_.AtomicMass(member.nuclide) / kAvogadro;
    row.decays = s.decays[std::size_t(m)];
    state.totalActivity += row.activity;
    state.rows.push_back(row);
  }
  // The share is NaN when the total activity is 0, so the table can show "?" instead of a division
  // by zero.
  for (InventoryRow& row : state.rows) row.share = state.totalActivity > 0 ? row.activity / state.totalActivity : NAN;
  if (withUncertainties_) {
    const std::vector<double> sizes = ActivityUncertainties(seconds);
    // Uncertainties are indexed by member, and the rows were pushed in member order, so the
    // indices line up.
    for (std::size_t m = 0; m < sizes.size(); ++m) state.rows[m].activityUncertainty = sizes[m];
  }
  return state;
}

std::vector<std::vector<double>> InventoryCalculation::ActivityCurve(const std::vector<double>& times) const {
  // Curve() returns atoms per member at each time; multiplying by each member's lambda gives Bq in
  // place.
  std::vector<std::vector<double>> curve = solver_->Curve(times);
  for (auto& atoms : curve)
    for (int m = 0; m < network_.Size(); ++m) atoms[std::size_t(m)] *= network_.members[std::size_t(m)].lambda;
  return curve;
}

}  // namespace halvora
