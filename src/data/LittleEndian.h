#pragma once
// Little-endian numbers of the companion record files, read and written byte
// by byte whatever the machine's order.
#include <cstdint>
#include <cstring>

namespace halvora::little_endian {

inline std::uint32_t Get(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int k = 0; k < bytes; ++k) v |= std::uint32_t(p[k]) << (8 * k);
  return v;
}
inline void Put(std::uint32_t v, std::uint8_t* p, int bytes) {
  for (int k = 0; k < bytes; ++k) p[k] = std::uint8_t(v >> (8 * k));
}
inline double GetDouble(const std::uint8_t* p) {
  std::uint64_t u = 0;
  for (int k = 0; k < 8; ++k) u |= std::uint64_t(p[k]) << (8 * k);
  double d;
  std::memcpy(&d, &u, sizeof d);
  return d;
}
inline void PutDouble(double d, std::uint8_t* p) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  for (int k = 0; k < 8; ++k) p[k] = std::uint8_t(u >> (8 * k));
}

}  // namespace halvora::little_endian
