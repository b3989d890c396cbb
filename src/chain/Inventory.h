#pragma once
// An inventory: the nuclides of a source with their amounts, the decay
// network they start, and what that network holds after a decay time, in
// atoms, activity, mass and decays.
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "chain/ChainSolver.h"
#include "data/NuclideValues.h"

namespace halvora {

constexpr double kAvogadro = 6.02214076e23;  // per mol
constexpr double kBqPerCurie = 3.7e10;

enum class AmountUnit { Bq, kBq, MBq, GBq, TBq, Ci, mCi, uCi, nCi, Atoms, Mol, g, mg, ug, ng };

// "Bq", "kBq", "MBq", "GBq", "TBq", "Ci", "mCi", "uCi", "nCi", "atoms", "mol",
// "g", "mg", "ug", "ng": in AmountUnit order.
const QStringList& AmountUnitNames();
// A unit name, without regard to case ("mbq" is MBq); "µ" stands for "u".
std::optional<AmountUnit> AmountUnitFromText(const QString& text);
bool IsActivityUnit(AmountUnit unit);
bool IsMassUnit(AmountUnit unit);

// The longest decay time the calculator takes: 1E30 years (beyond it the
// products of decay constants and times of the shortest-lived members leave
// the range of double).
constexpr double kLongestDecaySeconds = 1e30 * kChainSecondsPerYear;

// A decay time as a number and a unit of the half-life texts ("20 h",
// "1E6 y", "30 d"; y = 365.25 d, m = minutes, ms, us, ns, ps), in seconds.
// Empty for a text that is not such a time or a negative one.
std::optional<double> DecayTimeSeconds(const QString& text);

// A fault of an inventory that the user has to correct; the message names
// the nuclide, the amount or the unit.
class InventoryError : public std::runtime_error {
 public:
  explicit InventoryError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& message() const { return message_; }

 private:
  QString message_;
};

struct InventoryEntry {
  int nuclide = -1;
  double amount = 0;
  AmountUnit unit = AmountUnit::Bq;
};

// The atoms of one entry. Throws InventoryError for an amount that is not a
// finite number >= 0, an activity of a nuclide that does not decay, or a
// mass without an atomic mass (saying why the masses are unavailable).
double EntryAtoms(const NuclearData& data, const NuclideValues& values, const InventoryEntry& entry);

struct InventoryRow {
  int member = 0;
  int nuclide = 0;
  QString name;
  QString halfLife;              // as the records show it
  bool unknownHalfLife = false;  // "?" or unreadable: held as stable
  double lambda = 0;             // 1/s
  double atoms = 0;
  double activity = 0;  // Bq
  double mass = 0;      // g; NaN when the atomic mass is not known
  double share = 0;     // of the total activity, 0..1; NaN when nothing is active
  double decays = 0;    // between 0 and t
  // The first-order uncertainty of the activity from the uncertainties of
  // the members' half-lives, in Bq; NaN when not asked for (see
  // InventoryCalculation::SetWithUncertainties).
  double activityUncertainty = NAN;
};

struct InventoryState {
  double seconds = 0;
  std::vector<InventoryRow> rows;  // every member, parents before daughters
  double leftNetwork = 0;          // atoms that left the network
  double totalActivity = 0;        // Bq
};

class InventoryCalculation {
 public:
  // Throws InventoryError as EntryAtoms does, and for an empty inventory.
  InventoryCalculation(const NuclearData& data, const NuclideValues& values,
                       const std::vector<InventoryEntry>& entries);

  // With uncertainties, At() gives each member's activity uncertainty: the
  // half-lives' uncertainties of NuclideValues.rec (when it holds them)
  // carried one member at a time, each half-life moved up and down by its
  // uncertainty (a central difference) with the amounts given as activities
  // kept, and the contributions added in quadrature. A single nuclide gives
  // dA/A = lambda t dT/T. Two more solutions per member with an uncertainty.
  void SetWithUncertainties(bool on) { withUncertainties_ = on; }

  InventoryState At(double seconds) const;
  // The activity in Bq of every member at each time (see ChainSolver::Curve).
  std::vector<std::vector<double>> ActivityCurve(const std::vector<double>& times) const;

  const ChainNetwork& Network() const { return network_; }
  const NuclearData& Data() const { return data_; }
  double InitialAtoms() const { return initialAtoms_; }

 private:
  const NuclearData& data_;
  const NuclideValues& values_;
  ChainNetwork network_;
  std::unique_ptr<ChainSolver> solver_;
  double initialAtoms_ = 0;
  std::vector<double> initial_;              // atoms per member at time 0
  std::vector<double> fromActivity_;         // the part of them given as an activity (scales as 1/lambda)
  std::vector<double> relativeUncertainty_;  // dT/T per member; 0 when none is known
  bool withUncertainties_ = false;

  // The activity uncertainty of every member at `seconds` (see SetWithUncertainties).
  std::vector<double> ActivityUncertainties(double seconds) const;
};

}  // namespace halvora
