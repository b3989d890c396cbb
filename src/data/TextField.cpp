/*
 * Reads and writes length-prefixed text fields and trims blanks.
 */
#include "data/TextField.h"

#include <algorithm>
#include <cstring>

namespace halvora {

std::string DecodeText(const std::uint8_t* field, int maxLen) {
  // A length byte of 20 in a 12-character field yields 12 characters.
  const int length = std::min<int>(field[0], maxLen);
  return std::string(reinterpret_cast<const char*>(field + 1), std::size_t(length));
}

bool TextLengthOverflows(const std::uint8_t* field, int maxLen) { return field[0] > maxLen; }

bool EncodeText(std::string_view text, std::uint8_t* field, int maxLen) {
  if (text.size() > std::size_t(maxLen)) return false;
  // Zeroing all maxLen + 1 bytes first leaves the bytes after the text zero.
  std::memset(field, 0, std::size_t(maxLen) + 1);
  field[0] = static_cast<std::uint8_t>(text.size());
  std::memcpy(field + 1, text.data(), text.size());
  return true;
}

std::string Trimmed(std::string_view text) {
  // The cast makes bytes of 0x80 and above count as text, not blanks.
  auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace halvora
