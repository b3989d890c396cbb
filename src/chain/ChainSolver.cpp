#include "chain/ChainSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace halvora {

namespace {

// Points -lambda t closer together than this are summed by the Taylor series
// around the smallest of them, whose terms then fall at least as fast as 1/k!
// (below 1e-17 of the first after 19 terms); wider ranges take the Newton
// recurrence, whose two terms then differ enough to keep their digits.
constexpr double kCloseSpread = 1.0;
constexpr int kTaylorTerms = 19;
// Above this lambda t, exp(-lambda t) underflows and the scaled value is taken
// through logarithms.
constexpr double kLargeExponent = 600;
// The decays of a member whose lambda t reaches this are taken from its
// balance (atoms it had and received less the atoms it holds) when it holds at
// most three quarters of what it had and received, so that the subtraction
// loses at most two bits; below it, and wherever a balance is not that clear,
// they are summed over the paths like the atoms.
constexpr double kBalanceFromLambdaTime = 2;
constexpr double kBalanceMostHeld = 0.75;

constexpr std::array<double, 256> kInverseFactorials = [] {
  std::array<double, 256> t{};
  t[0] = 1;
  for (std::size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] / double(k);
  return t;
}();

// The values of one time that every path shares.
struct TimePoints {
  const double* lambda;      // per member (and the decays' 0)
  const double* lambdaTime;  // lambda t
  const double* expPoint;    // exp(-lambda t)
  const double* logLambdaTime;
  const double* inverseGap;  // 1 / (lambda_a - lambda_b)
  std::size_t side;
};

// The number of Taylor terms after which spread^k / k! < 1e-17: the first k
// whose limit the spread stays below.
const std::array<double, kTaylorTerms + 1> kTaylorLimits = [] {
  std::array<double, kTaylorTerms + 1> l{};
  for (int k = 0; k < kTaylorTerms; ++k)  // spread^(k+1) / (k+1)! = 1e-17
    l[std::size_t(k)] = std::pow(1e-17 / kInverseFactorials[std::size_t(k) + 1], 1.0 / (k + 1));
  l[kTaylorTerms] = INFINITY;
  return l;
}();
int TaylorTerms(double spread, int from = 0) {
  while (spread >= kTaylorLimits[std::size_t(from)]) ++from;
  return from;
}

// The series part of exp[y_i .. y_j] around the range's largest point y_j:
// exp[y_i .. y_j] = exp(y_j) sum_k h_k(w) / (m + k)! with w_q = y_q - y_j in
// [-1, 0] and h_k the complete homogeneous symmetric polynomials of the w.
// Points join one at a time (h does not depend on their order), by growing
// distance from y_j; h is kept to the terms that the widest range needs, and
// each range sums the terms its own spread needs.
class TaylorSeries {
 public:
  explicit TaylorSeries(int terms) : terms_(terms) {
    h_[0] = 1;
    for (int k = 1; k <= terms_; ++k) h_[k] = 0;
  }
  void Add(double w) {
    if (w == 0) return;
    for (int k = 1; k <= terms_; ++k) h_[k] += w * h_[k - 1];
  }
  double Sum(int order, double spread) {
    used_ = std::min(terms_, TaylorTerms(spread, used_));
    const double* inverseFactorial = kInverseFactorials.data() + order;
    double even = 0, odd = 0;
    int k = used_;
    for (; k >= 1; k -= 2) {
      odd += h_[k] * inverseFactorial[k];
      even += h_[k - 1] * inverseFactorial[k - 1];
    }
    if (k == 0) even += h_[0] * inverseFactorial[0];
    return even + odd;
  }

 private:
  int terms_;
  int used_ = 0;
  double h_[kTaylorTerms + 1];
};

// The scale of a close range, prod(k = i .. j-1) lambda_k t times
// exp(-lambda_j t), kept as a product, or as a logarithm where exp(-lambda_j t)
// underflows.
class RangeScale {
 public:
  RangeScale(const TimePoints& p, std::size_t top)
      : p_(p),
        logarithmic_(p.lambdaTime[top] >= kLargeExponent),
        value_(logarithmic_ ? -p.lambdaTime[top] : p.expPoint[top]) {}
  void Multiply(std::size_t member) {
    if (logarithmic_)
      value_ += p_.logLambdaTime[member];
    else
      value_ *= p_.lambdaTime[member];
  }
  double Value() const { return logarithmic_ ? std::exp(value_) : value_; }

 private:
  const TimePoints& p_;
  bool logarithmic_;
  double value_;
};

}  // namespace

ChainSolver::ChainSolver(const ChainNetwork& network, std::vector<double> initialAtoms) : size_(network.Size()) {
  lambda_.resize(std::size_t(size_) + 1, 0);
  leaves_.resize(std::size_t(size_), 0);
  edgeStart_.push_back(0);
  for (int m = 0; m < size_; ++m) {
    const ChainMember& member = network.members[std::size_t(m)];
    lambda_[std::size_t(m)] = member.lambda;
    leaves_[std::size_t(m)] = member.leaves;
    edges_.insert(edges_.end(), member.daughters.begin(), member.daughters.end());
    edgeStart_.push_back(int(edges_.size()));
  }
  const std::size_t side = std::size_t(size_) + 1;
  inverseGap_.assign(side * side, 0);
  for (std::size_t a = 0; a < side; ++a)
    for (std::size_t b = 0; b < side; ++b)
      if (lambda_[a] != lambda_[b]) inverseGap_[a * side + b] = 1 / (lambda_[a] - lambda_[b]);
  initial_ = std::move(initialAtoms);
  initial_.resize(std::size_t(size_), 0);
  // The longest path, counted backwards over the members (parents come first).
  std::vector<int> longest(std::size_t(size_), 1);
  for (int m = size_ - 1; m >= 0; --m)
    for (int e = edgeStart_[std::size_t(m)]; e < edgeStart_[std::size_t(m) + 1]; ++e)
      longest[std::size_t(m)] =
          std::max(longest[std::size_t(m)], 1 + longest[std::size_t(edges_[std::size_t(e)].daughter)]);
  for (int m = 0; m < size_; ++m)
    if (initial_[std::size_t(m)] > 0) longestPath_ = std::max(longestPath_, longest[std::size_t(m)]);
}

ChainSolution ChainSolver::Solve(double seconds) const {
  ChainSolution out;
  Solve(seconds, out);
  return out;
}

void ChainSolver::Solve(double seconds, ChainSolution& out) const {
  const double t = seconds > 0 ? seconds : 0;
  out.seconds = t;
  out.atoms.assign(std::size_t(size_), 0);
  out.decays.assign(std::size_t(size_), 0);
  out.leftNetwork = 0;
  if (t == 0) {
    for (int m = 0; m < size_; ++m) out.atoms[std::size_t(m)] = std::max(0.0, initial_[std::size_t(m)]);
    return;
  }
  std::vector<std::pair<int, double>> starts;
  for (int m = 0; m < size_; ++m)
    if (initial_[std::size_t(m)] > 0) starts.emplace_back(m, initial_[std::size_t(m)]);
  Walk(t, starts, out.atoms.data(), out.decays.data(), kBalanceFromLambdaTime);
  if (!DecaysFromBalance(t, out)) {
    out.atoms.assign(std::size_t(size_), 0);
    out.decays.assign(std::size_t(size_), 0);
    Walk(t, starts, out.atoms.data(), out.decays.data(), INFINITY);
  }
  for (int m = 0; m < size_; ++m) out.leftNetwork += leaves_[std::size_t(m)] * out.decays[std::size_t(m)];
}

bool ChainSolver::DecaysFromBalance(double t, ChainSolution& out) const {
  // Parents come before their daughters, so each member's receipts are
  // complete when it is reached.
  std::vector<double> received(std::size_t(size_), 0);
  for (std::size_t m = 0; m < std::size_t(size_); ++m) {
    if (lambda_[m] > 0 && lambda_[m] * t >= kBalanceFromLambdaTime) {
      const double had = std::max(0.0, initial_[m]) + received[m];
      if (!(out.atoms[m] <= kBalanceMostHeld * had)) return false;
      out.decays[m] = had - out.atoms[m];
    }
    for (int e = edgeStart_[m]; e < edgeStart_[m + 1]; ++e)
      received[std::size_t(edges_[std::size_t(e)].daughter)] += edges_[std::size_t(e)].fraction * out.decays[m];
  }
  return true;
}

std::vector<std::vector<double>> ChainSolver::Curve(const std::vector<double>& times) const {
  std::vector<std::vector<double>> curve;
  curve.reserve(times.size());
  // Equal steps: one matrix exp(A step), the same path sums from every member,
  // carried forward by products of non-negative numbers only.
  bool equalSteps = times.size() > 2;
  const double step = equalSteps ? times[1] - times[0] : 0;
  for (std::size_t k = 1; equalSteps && k < times.size(); ++k)
    equalSteps = step > 0 && std::fabs(times[k] - times[k - 1] - step) <= 1e-9 * step;
  if (!equalSteps) {
    ChainSolution s;
    for (double t : times) {
      Solve(t, s);
      curve.push_back(s.atoms);
    }
    return curve;
  }
  const std::size_t n = std::size_t(size_);
  std::vector<double> columns(n * n, 0);  // column j: the atoms after one step from one atom of member j
  for (int j = 0; j < size_; ++j) Walk(step, {{j, 1.0}}, columns.data() + std::size_t(j) * n, nullptr, 0);
  curve.push_back(Solve(times[0]).atoms);
  for (std::size_t k = 1; k < times.size(); ++k) {
    const std::vector<double>& before = curve.back();
    std::vector<double> after(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
      const double x = before[j];
      if (x == 0) continue;
      const double* column = columns.data() + j * n;
      for (std::size_t i = j; i < n; ++i) after[i] += column[i] * x;
    }
    curve.push_back(std::move(after));
  }
  return curve;
}

void ChainSolver::Walk(double t, const std::vector<std::pair<int, double>>& starts, double* atoms, double* decayCounts,
                       double decayCountsBelow) const {
  const std::size_t side = std::size_t(size_) + 1;
  std::vector<double> lambdaTime(side), expPoint(side), logLambdaTime(side);
  for (std::size_t m = 0; m < side; ++m) {
    lambdaTime[m] = lambda_[m] * t;
    expPoint[m] = std::exp(-lambdaTime[m]);
    logLambdaTime[m] = lambdaTime[m] > 0 ? std::log(lambdaTime[m]) : -INFINITY;
  }
  const TimePoints points_of_time{lambda_.data(),       lambdaTime.data(),  expPoint.data(),
                                  logLambdaTime.data(), inverseGap_.data(), side};

  // One table of G over ranges per depth of the walk, and the path's points
  // (by falling decay constant) per depth.
  const std::size_t n = std::size_t(longestPath_) + 1;
  // Every entry a path reads is written first: no need to clear the tables.
  const auto tables = std::make_unique_for_overwrite<double[]>(n * n * n);
  std::vector<int> sorted(n * n);
  std::vector<double> column(n + 1);
  struct Frame {
    int member;
    int nextEdge;
    double weight;
  };
  std::vector<Frame> stack;

  // Enters member at depth `depth` (path length depth + 1): builds its table
  // and adds the path's share.
  auto enter = [&](int member, double weight) {
    const std::size_t depth = stack.size();
    const int length = int(depth) + 1;
    int* const points = sorted.data() + depth * n;
    double* const table = tables.get() + depth * n * n;
    auto at = [n](double* tab, int i, int j) -> double& { return tab[std::size_t(i) * n + std::size_t(j)]; };
    int position = 0;
    if (depth > 0) {
      const int* parent = sorted.data() + (depth - 1) * n;
      double* const parentTable = tables.get() + (depth - 1) * n * n;
      const int parentLength = length - 1;
      while (position < parentLength && lambda_[std::size_t(parent[position])] >= lambda_[std::size_t(member)])
        ++position;
      for (int k = 0; k < parentLength; ++k) points[k + (k < position ? 0 : 1)] = parent[k];
      points[position] = member;
      // Ranges that do not hold the new point keep their values.
      for (int i = 0; i < position; ++i)
        for (int j = i; j < position; ++j) at(table, i, j) = at(parentTable, i, j);
      for (int i = position; i < parentLength; ++i)
        for (int j = i; j < parentLength; ++j) at(table, i + 1, j + 1) = at(parentTable, i, j);
    } else {
      points[0] = member;
    }
    // The ranges that hold it, each after the two it needs: by rising end j
    // and, for each, falling start i. G(i, j) = prod(k = i .. j-1) lambda_k t
    // times exp[-lambda_i t .. -lambda_j t], a number in [0, 1]: by the series
    // where the range's points lie within kCloseSpread, else by the Newton
    // recurrence G(i, j) = (l_i G(i+1, j) - l_(j-1) G(i, j-1)) / (l_i - l_j).
    const double* lt = lambdaTime.data();
    auto fillColumn = [&](int j, int from, auto&& store, auto&& inner, auto&& outer) {
      const std::size_t top = std::size_t(points[j]);
      // The close band: starts i down to `close` lie within kCloseSpread of point j.
      int close = from;
      while (close > 0 && lt[std::size_t(points[close - 1])] - lt[top] <= kCloseSpread) --close;
      if (from < j && lt[std::size_t(points[from])] - lt[top] > kCloseSpread) close = from + 1;
      const bool anyClose = close <= from;
      TaylorSeries series(anyClose ? TaylorTerms(lt[std::size_t(points[close])] - lt[top]) : 0);
      RangeScale scale(points_of_time, top);
      if (anyClose)
        for (int q = from; q < j; ++q) {
          series.Add(lt[top] - lt[std::size_t(points[q])]);
          scale.Multiply(std::size_t(points[q]));
        }
      for (int i = from; i >= 0; --i) {
        if (i == j) {
          store(i, expPoint[top]);
          continue;
        }
        if (i < from && i >= close) {
          series.Add(lt[top] - lt[std::size_t(points[i])]);
          scale.Multiply(std::size_t(points[i]));
        }
        if (i >= close) {
          store(i, scale.Value() * series.Sum(j - i, lt[std::size_t(points[i])] - lt[top]));
        } else {
          const std::size_t a = std::size_t(points[i]);
          const double below = lambda_[std::size_t(points[j - 1])];
          store(i, (lambda_[a] * inner(i) - below * outer(i)) * inverseGap_[a * side + top]);
        }
      }
    };
    for (int j = position; j < length; ++j)
      fillColumn(
          j, position, [&](int i, double v) { at(table, i, j) = v; }, [&](int i) { return at(table, i + 1, j); },
          [&](int i) { return at(table, i, j - 1); });
    const std::size_t target = std::size_t(member);
    // G scales by lambda t of all points but the smallest; the amount of the
    // target needs all but the target's own.
    const double smallest = lambda_[std::size_t(points[length - 1])];
    const double ratio = smallest == lambda_[target] ? 1 : smallest / lambda_[target];
    atoms[target] += weight * at(table, 0, length - 1) * ratio;
    if (decayCounts && lambda_[target] > 0 && lambda_[target] * t < decayCountsBelow) {
      // The decays: one more point at lambda = 0, after all the others.
      points[length] = size_;
      fillColumn(
          length, length, [&](int i, double v) { column[std::size_t(i)] = v; },
          [&](int i) { return column[std::size_t(i) + 1]; }, [&](int i) { return at(table, i, length - 1); });
      decayCounts[target] += weight * column[0];
    }
    stack.push_back({member, edgeStart_[target], weight});
  };

  for (const auto& [start, weight] : starts) {
    enter(start, weight);
    while (!stack.empty()) {
      Frame& top = stack.back();
      if (top.nextEdge < edgeStart_[std::size_t(top.member) + 1]) {
        const ChainEdge& e = edges_[std::size_t(top.nextEdge++)];
        enter(e.daughter, top.weight * e.fraction);
      } else {
        stack.pop_back();
      }
    }
  }
}

}  // namespace halvora
