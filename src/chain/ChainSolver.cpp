#include "chain/ChainSolver.h"

#include <algorithm>
#include <cmath>

namespace halvora {

namespace {

// Points closer together than this are summed by the Taylor series around
// their centre, whose terms then fall at least as fast as 0.5^k / k!.
constexpr long double kCloseSpread = 1.0L;
constexpr int kTaylorTerms = 20;

const std::vector<long double>& InverseFactorials() {
  static const std::vector<long double> table = [] {
    std::vector<long double> t(600);
    t[0] = 1;
    for (std::size_t k = 1; k < t.size(); ++k) t[k] = t[k - 1] / (long double)(k);
    return t;
  }();
  return table;
}

// The divided differences of exp over ranges of sorted points, computed on
// demand and kept for the ranges that larger ones share.
template <typename InverseGap>
class DividedDifferences {
 public:
  DividedDifferences(const long double* y, int n, long double* memo, unsigned char* known, InverseGap inverseGap)
      : y_(y), n_(n), memo_(memo), known_(known), inverseGap_(inverseGap) {
    std::fill(known_, known_ + std::size_t(n) * std::size_t(n), 0);
  }

  long double Range(int i, int j) {
    unsigned char& known = known_[std::size_t(i) * std::size_t(n_) + std::size_t(j)];
    long double& value = memo_[std::size_t(i) * std::size_t(n_) + std::size_t(j)];
    if (known) return value;
    if (i == j)
      value = std::exp(y_[i]);
    else if (y_[j] - y_[i] <= kCloseSpread)
      value = Taylor(i, j);
    else
      value = (Range(i + 1, j) - Range(i, j - 1)) * inverseGap_(i, j);
    known = 1;
    return value;
  }

 private:
  long double Taylor(int i, int j) const {
    const long double centre = (y_[i] + y_[j]) / 2;
    long double h[kTaylorTerms + 1] = {1};
    for (int p = i; p <= j; ++p) {
      const long double w = y_[p] - centre;
      for (int k = 1; k <= kTaylorTerms; ++k) h[k] += w * h[k - 1];
    }
    const auto& inverseFactorial = InverseFactorials();
    const int order = j - i;
    long double sum = 0;
    for (int k = kTaylorTerms; k >= 0; --k) sum += h[k] * inverseFactorial[std::size_t(order + k)];
    return std::exp(centre) * sum;
  }

  const long double* y_;
  int n_;
  long double* memo_;
  unsigned char* known_;
  InverseGap inverseGap_;
};

}  // namespace

long double DividedDifferenceOfExp(const std::vector<long double>& y) {
  const int n = int(y.size());
  if (n == 0 || n + 1 > int(InverseFactorials().size()) - kTaylorTerms) return 0;
  std::vector<long double> memo(std::size_t(n) * std::size_t(n));
  std::vector<unsigned char> known(memo.size());
  DividedDifferences table(y.data(), n, memo.data(), known.data(),
                           [&](int i, int j) { return 1 / (y[std::size_t(j)] - y[std::size_t(i)]); });
  return table.Range(0, n - 1);
}

ChainSolver::ChainSolver(const ChainNetwork& network, std::vector<double> initialAtoms) : size_(network.Size()) {
  lambda_.resize(std::size_t(size_) + 1, 0);
  leaves_.resize(std::size_t(size_), 0);
  for (int m = 0; m < size_; ++m) {
    lambda_[std::size_t(m)] = network.members[std::size_t(m)].lambda;
    leaves_[std::size_t(m)] = network.members[std::size_t(m)].leaves;
  }
  const std::size_t side = std::size_t(size_) + 1;
  inverseGap_.assign(side * side, 0);
  for (std::size_t a = 0; a < side; ++a)
    for (std::size_t b = 0; b < side; ++b)
      if (lambda_[a] != lambda_[b]) inverseGap_[a * side + b] = 1 / ((long double)lambda_[a] - lambda_[b]);

  initialAtoms.resize(std::size_t(size_), 0);
  for (int s = 0; s < size_; ++s)
    if (initialAtoms[std::size_t(s)] > 0) {
      // Walk every path from s without recursion.
      struct Frame {
        int member;
        std::size_t next;
        long double weight;
        int offset;  // its sorted points in points_
      };
      std::vector<Frame> stack;
      auto visit = [&](int member, long double weight, const int* parentPoints, int parentLength) {
        const int offset = int(points_.size());
        const int length = parentLength + 1;
        // The parent's points with this member inserted, by falling decay constant.
        int k = 0;
        for (; k < parentLength && lambda_[std::size_t(parentPoints[k])] >= lambda_[std::size_t(member)]; ++k)
          points_.push_back(parentPoints[k]);
        points_.push_back(member);
        for (; k < parentLength; ++k) points_.push_back(parentPoints[k]);
        terms_.push_back({member, length, offset, weight});
        longestPath_ = std::max(longestPath_, length);
        stack.push_back({member, 0, weight, offset});
      };
      visit(s, initialAtoms[std::size_t(s)], nullptr, 0);
      while (!stack.empty()) {
        Frame& top = stack.back();
        const auto& daughters = network.members[std::size_t(top.member)].daughters;
        if (top.next < daughters.size()) {
          const ChainEdge& e = daughters[top.next++];
          const long double weight = top.weight * (long double)e.fraction * lambda_[std::size_t(top.member)];
          const int parentOffset = top.offset;
          const int parentLength = int(stack.size());
          // points_ may grow: copy the parent's points first.
          std::vector<int> parent(points_.begin() + parentOffset, points_.begin() + parentOffset + parentLength);
          visit(e.daughter, weight, parent.data(), parentLength);
        } else {
          stack.pop_back();
        }
      }
    }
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
  const std::size_t side = std::size_t(size_) + 1;
  const std::size_t n = std::size_t(longestPath_) + 1;
  std::vector<long double> y(n), memo(n * n), timePower(n, 1);
  std::vector<unsigned char> known(n * n);
  std::vector<int> members(n);
  for (std::size_t k = 1; k < n; ++k) timePower[k] = timePower[k - 1] * t;
  const long double inverseTime = t > 0 ? 1 / (long double)t : 0;

  for (const PathTerm& term : terms_) {
    if (t == 0) {
      if (term.length == 1) out.atoms[std::size_t(term.target)] += double(term.weight);
      continue;
    }
    const int* path = points_.data() + term.offset;
    const bool decays = lambda_[std::size_t(term.target)] > 0;
    const int count = term.length + (decays ? 1 : 0);
    for (int k = 0; k < term.length; ++k) {
      members[std::size_t(k)] = path[k];
      y[std::size_t(k)] = -(long double)lambda_[std::size_t(path[k])] * t;
    }
    if (decays) {
      members[std::size_t(term.length)] = size_;  // the point 0 of a stable end
      y[std::size_t(term.length)] = 0;
    }
    DividedDifferences table(y.data(), count, memo.data(), known.data(), [&](int i, int j) {
      return inverseGap_[std::size_t(members[std::size_t(i)]) * side + std::size_t(members[std::size_t(j)])] *
             inverseTime;
    });
    const long double weight = term.weight * timePower[std::size_t(term.length - 1)];
    out.atoms[std::size_t(term.target)] += double(weight * table.Range(0, term.length - 1));
    if (decays)
      out.decays[std::size_t(term.target)] +=
          double(weight * (long double)lambda_[std::size_t(term.target)] * t * table.Range(0, term.length));
  }
  for (int m = 0; m < size_; ++m) out.leftNetwork += leaves_[std::size_t(m)] * out.decays[std::size_t(m)];
}

}  // namespace halvora
