// The data builder's ENDF-6 decay-file reader. A file either fails with a
// message naming it and a line, or gives a material whose every number is
// finite; every 11-column field read as a number has the ENDF number form and
// equals its text.
#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include "EndfReader.h"
#include "FuzzSupport.h"

using halvora::fuzz::Expect;

namespace {

// Mantissa, then an exponent with or without its letter.
const std::regex kEndfNumber(R"(([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(?:[eEdD]([+-]?[0-9]+)|([+-][0-9]+))?)");

void CheckField(std::string_view field) {
  const auto value = mkdata::ParseEndfFloat(field);
  std::string packed;
  for (char c : field)
    if (c != ' ') packed += c;
  std::smatch m;
  const bool form = std::regex_match(packed, m, kEndfNumber);
  if (!value) return;  // a refusal is always allowed: the reader then names the line
  Expect(std::isfinite(*value), "the ENDF number \"" + std::string(field) + "\" reads as a finite value");
  if (packed.empty()) {
    Expect(*value == 0, "a blank field is 0");
    return;
  }
  Expect(form, "the ENDF number \"" + std::string(field) + "\" has the form of a number");
  const std::string exponent = m[2].matched ? m[2].str() : m[3].str();
  const std::string text = m[1].str() + (exponent.empty() ? "" : "e" + exponent);
  Expect(*value == std::strtod(text.c_str(), nullptr),
         "the ENDF number \"" + std::string(field) + "\" equals its text");
}

void CheckMaterial(const mkdata::EndfMaterial& m) {
  auto finite = [](std::initializer_list<double> values) {
    for (double v : values)
      if (!std::isfinite(v)) return false;
    return true;
  };
  Expect(finite({m.elis, m.halfLife, m.dHalfLife, m.spi, m.par}), "the material's numbers are finite");
  for (const auto& mode : m.modes)
    Expect(finite({mode.rtyp, mode.rfs, mode.q, mode.dq, mode.br, mode.dbr}), "a decay mode's numbers are finite");
  for (const auto& s : m.spectra) {
    Expect(finite({s.fd, s.dfd}), "a spectrum's numbers are finite");
    for (const auto& l : s.lines)
      Expect(finite({l.er, l.der, l.rtyp, l.type, l.ri, l.dri, l.ris}), "a line's numbers are finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  for (std::size_t from = 0; from < text.size() && from < 4000;) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    const std::string_view line = text.substr(from, end - from);
    for (std::size_t k = 0; k < 6 && 11 * k < line.size(); ++k) CheckField(line.substr(11 * k, 11));
    from = end + 1;
  }
  try {
    CheckMaterial(mkdata::ParseEndfDecay(text, "fuzz.endf"));
  } catch (const mkdata::SourceError& e) {
    Expect(std::string(e.what()).starts_with("fuzz.endf"), std::string("the error names the file: ") + e.what());
  }
  return 0;
}
