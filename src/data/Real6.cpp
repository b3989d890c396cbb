#include "data/Real6.h"

#include <cmath>
#include <cstring>

namespace halvora {

namespace {
constexpr int kBias = 129;
constexpr std::uint64_t kFractionBits = 39;
constexpr std::uint64_t kFractionScale = std::uint64_t{1} << kFractionBits;
}  // namespace

double DecodeReal6(const std::uint8_t* b) {
  const int exponent = b[0];
  if (exponent == 0) return 0.0;
  std::uint64_t fraction = 0;
  for (int i = 4; i >= 1; --i) fraction = (fraction << 8) | b[i];
  fraction |= std::uint64_t(b[5] & 0x7F) << 32;
  // Every value of the format is a normal double: compose its bits directly
  // (the 39 fraction bits on top of the double's 52, the exponent re-biased).
  const std::uint64_t bits = (std::uint64_t(b[5] & 0x80) << 56) | (std::uint64_t(exponent - kBias + 1023) << 52) |
                             (fraction << (52 - kFractionBits));
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

bool EncodeReal6(double value, std::uint8_t* b) {
  if (!std::isfinite(value)) return false;
  if (value == 0.0) {
    std::memset(b, 0, kReal6Size);
    return true;
  }
  const bool negative = value < 0;
  int exp2 = 0;
  // frexp gives m in [0.5, 1): value = m * 2^exp2 = (2m) * 2^(exp2-1).
  const double m = std::frexp(std::fabs(value), &exp2);
  int exponent = exp2 - 1 + kBias;
  // 2m - 1 in [0, 1) scaled to 39 bits; the product is exact in a double
  // before rounding because m has at most 53 significant bits.
  const double scaled = (2.0 * m - 1.0) * double(kFractionScale);
  std::uint64_t fraction = static_cast<std::uint64_t>(std::nearbyint(scaled));
  if (fraction == kFractionScale) {  // rounded up into the next binade
    fraction = 0;
    ++exponent;
  }
  if (exponent > 255) return false;
  if (exponent < 1) {
    std::memset(b, 0, kReal6Size);
    return true;
  }
  b[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 4; ++i) {
    b[i] = static_cast<std::uint8_t>(fraction & 0xFF);
    fraction >>= 8;
  }
  b[5] = static_cast<std::uint8_t>((fraction & 0x7F) | (negative ? 0x80 : 0));
  return true;
}

double RoundToReal6(double value) {
  std::uint8_t b[kReal6Size];
  if (!EncodeReal6(value, b)) return value;
  return DecodeReal6(b);
}

}  // namespace halvora
