#pragma once
// The 6-byte real of the record files: byte 0 is the exponent with bias 129,
// bytes 1..5 hold a 39-bit fraction (least significant byte first), bit 7 of
// byte 5 is the sign. Exponent 0 means the value 0.
#include <cstdint>

namespace halvora {

constexpr int kReal6Size = 6;

// Decodes six bytes. Every value of the format fits a double exactly.
double DecodeReal6(const std::uint8_t* bytes);

// Encodes a value, rounding to the nearest representable value (ties to even).
// Returns false, and writes nothing, for NaN, infinities and magnitudes beyond
// the format's range; magnitudes below its smallest value become 0.
bool EncodeReal6(double value, std::uint8_t* bytes);

// The value after a round trip through the format (what a record would hold).
// Values the format cannot hold come back unchanged.
double RoundToReal6(double value);

}  // namespace halvora
