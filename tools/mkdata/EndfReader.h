#pragma once
// Reader of the ENDF-6 radioactive decay files: the material's identity from
// MF=1/MT=451 and its decay data from MF=8/MT=457 (half-life, decay modes,
// discrete spectra).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SourceError.h"

namespace mkdata {

// An ENDF number: "1.794460+5", "7.91040-11", "-1.00000+0", with or without
// "E" ("3.00800E+03"); blanks inside are ignored and an empty field is 0.
// Empty for anything else.
std::optional<double> ParseEndfFloat(std::string_view field);
// An ENDF integer field (blank is 0).
std::optional<int> ParseEndfInt(std::string_view field);

// One decay mode of the material (a sextuple of the decay-mode list).
struct EndfDecayMode {
  double rtyp = 0;  // mode, one digit per step: 1.5 is beta- then neutron
  double rfs = 0;   // isomeric state number of the daughter
  double q = 0, dq = 0;
  double br = 0, dbr = 0;  // branching ratio (fraction)
};

// One discrete line of a spectrum.
struct EndfLine {
  double er = 0, der = 0;  // energy in eV
  double rtyp = 0;         // decay mode the line belongs to
  double type = 0;
  double ri = 0, dri = 0;  // intensity relative to FD
  double ris = 0;          // for STYP 2: positron intensity
};

struct EndfSpectrum {
  int styp = 0;            // 0 gamma, 1 beta-, 2 EC/beta+, 4 alpha, 5 n, 6 SF, 7 p, 8 e-, 9 X-ray
  int lcon = 0;            // 0 discrete only, 1 continuous only, 2 both
  double fd = 0, dfd = 0;  // discrete normalisation factor
  std::vector<EndfLine> lines;
};

struct EndfMaterial {
  std::filesystem::path file;
  int za = 0;  // 1000 Z + A
  int z() const { return za / 1000; }
  int a() const { return za % 1000; }
  int liso = 0;                        // isomer number (0 ground state)
  double elis = 0;                     // excitation energy of the state, eV
  int nst = 0;                         // 1: stable
  double halfLife = 0, dHalfLife = 0;  // seconds
  double spi = 0, par = 0;             // spin (-77.777 unknown) and parity
  std::vector<EndfDecayMode> modes;
  std::vector<EndfSpectrum> spectra;
};

// Parses the text of one decay file. Throws SourceError naming `name` and the
// line at fault.
EndfMaterial ParseEndfDecay(std::string_view text, const std::string& name);
// Reads and parses one file.
EndfMaterial ReadEndfDecayFile(const std::filesystem::path& path);

}  // namespace mkdata
