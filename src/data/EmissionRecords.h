#pragma once
// Emission lines: the 22-byte alpha record and the 32-byte record shared by
// beta, gamma and X-ray lines.
#include <cstdint>
#include <string>

#include "data/Records.h"

namespace halvora {

constexpr int kAlphaRecSize = 22;
constexpr int kEmissionRecSize = 32;
constexpr int kLabelMaxLen = 9;
constexpr int kEmissionLabelOffset = 22;  // its length byte; beta, gamma and X-ray records

// One emission line, as a reader hands it on. Label is empty for alphas.
struct EmissionLine {
  double Energy = 0;     // keV; for betas the endpoint energy
  double Intensity = 0;  // percent per decay; <= 0: not given
  std::string Label;     // decay mode (beta, gamma) or assignment (X-ray)
};

int EmissionRecordSize(EmissionKind kind);

// Decodes one record of the given kind (bytes 0..9 are never read).
EmissionLine DecodeEmission(EmissionKind kind, const std::uint8_t* bytes);

// Encodes a line; the leading 10 bytes are zero. Returns an empty string on
// success, otherwise the name of the field that does not fit.
std::string EncodeEmission(EmissionKind kind, const EmissionLine& line, std::uint8_t* bytes);

// The file of each kind: "Alphas.rec", "Betas.rec", "Gammas.rec", "Xrays.rec".
const char* EmissionFileName(EmissionKind kind);

}  // namespace halvora
