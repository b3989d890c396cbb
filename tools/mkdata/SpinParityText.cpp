/*
 * Builds spin-parity text from two sources: the first word of NUBASE columns, or ENDF numeric spin
 * and parity values.
 */
#include "SpinParityText.h"

#include <cmath>

namespace mkdata {

std::string NubaseSpinParity(std::string_view columns) {
  std::size_t start = 0;
  while (start < columns.size() && columns[start] == ' ') ++start;
  std::size_t end = start;
  while (end < columns.size() && columns[end] != ' ') ++end;
  const std::string_view word = columns.substr(start, end - start);
  // A first word that is only isospin, such as "T=1", gives no spin.
  if (word.rfind("T=", 0) == 0) return {};
  std::string text;
  bool digit = false;
  for (char c : word) {
    if (c == '*') continue;
    digit = digit || (c >= '0' && c <= '9');
    text += c;
  }
  // A word with no digit at all, such as "#" alone, gives an empty text.
  return digit ? text : std::string();
}

std::string EndfSpinParity(double spi, double par) {
  // The negated comparison also rejects NaN.
  if (!(spi >= 0) || spi > 100) return {};
  const double twice = 2 * spi;
  const long n = std::lround(twice);
  // The spin must be a multiple of 1/2 within 1e-3. For example 3.5 gives twice = 7, so "7/2"; 2.0
  // gives 4, so "2". Parity 0 adds no sign.
  if (std::fabs(twice - double(n)) > 1e-3) return {};
  std::string text = n % 2 == 0 ? std::to_string(n / 2) : std::to_string(n) + "/2";
  if (par > 0)
    text += "+";
  else if (par < 0)
    text += "-";
  return text;
}

}  // namespace mkdata
