#pragma once
// A real number of a record held as the record files hold it: the six bytes
// of the format (see Real6.h), read as a double. A record takes no more room
// in memory than in its file.
//
// A value the format cannot hold (NaN, infinities, magnitudes beyond its
// range) reads as 0 and is marked, so that the record encoders can still name
// the field.
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/Real6.h"

namespace halvora {

class StoredReal {
 public:
  StoredReal() = default;
  StoredReal(double value) { *this = value; }  // NOLINT: reads like a double

  StoredReal& operator=(double value) {
    if (!EncodeReal6(value, bytes_.data())) {
      bytes_.fill(0);
      bytes_[kMarkByte] = kUnfitMark;
    }
    return *this;
  }
  operator double() const { return DecodeReal6(bytes_.data()); }  // NOLINT: reads like a double

  // Takes the six bytes of a field as a file holds them. Every pattern with
  // exponent byte 0 is the value 0.
  void AssignBytes(const std::uint8_t* bytes) {
    if (bytes[0] == 0)
      bytes_.fill(0);
    else
      std::copy_n(bytes, kReal6Size, bytes_.data());
  }
  const std::uint8_t* Bytes() const { return bytes_.data(); }

  // False when the last value assigned lay outside the format.
  bool Fits() const { return bytes_[0] != 0 || bytes_[kMarkByte] != kUnfitMark; }

 private:
  // The value 0 has all bytes zero; exponent 0 with this last byte marks an
  // unfit value.
  static constexpr std::size_t kMarkByte = kReal6Size - 1;
  static constexpr std::uint8_t kUnfitMark = 0xFF;
  std::array<std::uint8_t, kReal6Size> bytes_{};
};

}  // namespace halvora
