#include "ChainReference.h"

#include <cmath>

namespace halvora::testing {

namespace {

// exp(M) for a square matrix M whose off-diagonal entries are >= 0 and whose
// diagonal lies in [-s, 0]: M = (M + sI) - sI, with M + sI >= 0 everywhere, so
// the Taylor series and the squarings add non-negative numbers only.
template <typename Real>
std::vector<Real> ExpOfDecayMatrix(const std::vector<Real>& m, std::size_t n, Real norm) {
  int squarings = 0;
  Real scale = 1;
  while (norm * scale > Real(0.25)) {
    scale /= 2;
    ++squarings;
  }
  std::vector<Real> b(m);
  Real shift = 0;
  for (std::size_t i = 0; i < n; ++i) shift = std::max(shift, -m[i * n + i] * scale);
  for (auto& v : b) v *= scale;
  for (std::size_t i = 0; i < n; ++i) b[i * n + i] += shift;
  // Taylor series of exp(B), B >= 0 with norm <= about 0.5.
  std::vector<Real> sum(n * n, 0), term(n * n, 0), next(n * n);
  for (std::size_t i = 0; i < n; ++i) sum[i * n + i] = term[i * n + i] = 1;
  // The matrices are lower triangular: entry (i, j) needs j <= l <= i.
  auto multiply = [n](const std::vector<Real>& x, const std::vector<Real>& y, std::vector<Real>& r) {
    std::fill(r.begin(), r.end(), Real(0));
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t l = 0; l <= i; ++l) {
        const Real a = x[i * n + l];
        if (a == 0) continue;
        for (std::size_t j = 0; j <= l; ++j) r[i * n + j] += a * y[l * n + j];
      }
  };
  for (int k = 1; k < 80; ++k) {
    multiply(term, b, next);
    Real largest = 0;
    for (auto& v : next) {
      v /= Real(k);
      largest = std::max(largest, v);
    }
    term.swap(next);
    for (std::size_t i = 0; i < n * n; ++i) sum[i] += term[i];
    if (largest < Real(1e-40)) break;
  }
  // e^-shift by its own series (shift <= 0.25).
  Real e = 1, t = 1;
  for (int k = 1; k < 40; ++k) {
    t *= -shift / Real(k);
    e += t;
  }
  for (auto& v : sum) v *= e;
  // Squaring a diagonal entry near 1 doubles its relative error each time; so
  // the diagonal is carried as x = d - 1 (squared as 2x + x^2) while d > 1/2,
  // starting from its own series, and squared directly after that.
  std::vector<Real> x(n);
  std::vector<bool> direct(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const Real a = m[i * n + i] * scale;
    Real power = 1, expm1 = 0;
    for (int k = 1; k < 40; ++k) {
      power *= a / Real(k);
      expm1 += power;
    }
    x[i] = expm1;
    sum[i * n + i] = 1 + expm1;
  }
  for (int s = 0; s < squarings; ++s) {
    multiply(sum, sum, next);
    for (std::size_t i = 0; i < n; ++i) {
      if (direct[i]) continue;
      x[i] = x[i] * (2 + x[i]);
      next[i * n + i] = 1 + x[i];
      if (x[i] < Real(-0.5)) direct[i] = true;
    }
    sum.swap(next);
  }
  return sum;
}

template <typename Real>
ReferenceState Solve(const ChainNetwork& network, const std::vector<double>& initial, double seconds, bool withDecays) {
  const std::size_t members = std::size_t(network.Size());
  // Optionally one counter per member (its decays) and one for the atoms
  // that leave the network.
  const std::size_t n = withDecays ? 2 * members + 1 : members;
  std::vector<Real> m(n * n, 0);
  Real norm = 0;
  const Real t = seconds;
  for (std::size_t j = 0; j < members; ++j) {
    const ChainMember& member = network.members[j];
    const Real rate = Real(member.lambda) * t;
    norm = std::max(norm, 2 * rate);
    m[j * n + j] = -rate;
    for (const ChainEdge& e : member.daughters) m[std::size_t(e.daughter) * n + j] += rate * Real(e.fraction);
    if (withDecays) {
      m[(members + j) * n + j] = rate;
      m[(2 * members) * n + j] += rate * Real(member.leaves);
    }
  }
  const std::vector<Real> e = ExpOfDecayMatrix(m, n, norm);
  ReferenceState state;
  state.atoms.assign(members, 0);
  if (withDecays) state.decays.assign(members, 0);
  for (std::size_t i = 0; i < members; ++i)
    for (std::size_t j = 0; j < members; ++j) {
      const Real x0 = j < initial.size() ? Real(initial[j]) : Real(0);
      if (x0 == 0) continue;
      state.atoms[i] += (long double)(e[i * n + j] * x0);
      if (withDecays) {
        state.decays[i] += (long double)(e[(members + i) * n + j] * x0);
        if (i == 0) state.leftNetwork += (long double)(e[(2 * members) * n + j] * x0);
      }
    }
  return state;
}

}  // namespace

ReferenceState ReferenceSolve(const ChainNetwork& network, const std::vector<double>& initialAtoms, double seconds,
                              bool withDecays, ReferencePrecision precision) {
  if (precision == ReferencePrecision::Quad) return Solve<__float128>(network, initialAtoms, seconds, withDecays);
  return Solve<long double>(network, initialAtoms, seconds, withDecays);
}

}  // namespace halvora::testing
