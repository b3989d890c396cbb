#pragma once
// The uncertainty of an evaluated value, with its kind: a plain or an
// asymmetric uncertainty, an upper or lower limit, an approximate value, and
// whether the value comes from systematics ("#" in the evaluations).
#include <array>
#include <cstdint>

namespace halvora {

enum class UncertaintyKind : std::uint8_t {
  None = 0,         // no uncertainty given
  Symmetric = 1,    // value +- plus
  Asymmetric = 2,   // value + plus - minus
  UpperLimit = 3,   // the value is an upper limit ("<")
  LowerLimit = 4,   // the value is a lower limit (">")
  Approximate = 5,  // the value is approximate ("~")
};
constexpr int kUncertaintyKindCount = 6;

struct Uncertainty {
  UncertaintyKind kind = UncertaintyKind::None;
  bool systematics = false;  // the value (and its uncertainty) come from systematics
  double plus = 0;           // Symmetric: the uncertainty; Asymmetric: the upper one
  double minus = 0;          // Asymmetric: the lower one, positive; Symmetric: equal to plus

  static Uncertainty Of(double u, bool fromSystematics = false) {
    return {UncertaintyKind::Symmetric, fromSystematics, u, u};
  }
  static Uncertainty Between(double up, double down, bool fromSystematics = false) {
    return {UncertaintyKind::Asymmetric, fromSystematics, up, down};
  }
  static Uncertainty Limit(UncertaintyKind kind, bool fromSystematics = false) { return {kind, fromSystematics, 0, 0}; }

  bool HasNumbers() const { return kind == UncertaintyKind::Symmetric || kind == UncertaintyKind::Asymmetric; }
  // Whether there is anything to show: numbers, a limit, or the "#" mark.
  bool IsShown() const { return kind != UncertaintyKind::None || systematics; }
  // The larger of the two sides (the one a propagation takes); 0 without numbers.
  double Larger() const { return HasNumbers() ? (plus > minus ? plus : minus) : 0; }
  bool operator==(const Uncertainty&) const = default;
};

// Which per-nuclide value an uncertainty belongs to (its place in NuclideValues.rec).
enum NuclideUncertainty : int {
  kHalfLifeUncertainty = 0,  // in the unit of the half-life text
  kAbundanceUncertainty,     // percent
  kSnUncertainty,            // keV
  kSpUncertainty,            // keV
  kMassUncertainty,          // u
};
constexpr int kNuclideUncertaintyCount = 5;
using NuclideUncertainties = std::array<Uncertainty, kNuclideUncertaintyCount>;

}  // namespace halvora
