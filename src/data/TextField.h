#pragma once
// Text field of at most N characters: N + 1 bytes, a length byte followed by
// the characters (single-byte Windows code page 1252). Text is kept as those
// bytes; it is decoded to Unicode only where it is shown.
#include <cstdint>
#include <string>
#include <string_view>

namespace halvora {

// Reads a field of at most maxLen characters. A length byte larger than the
// field is clamped to the field, so nothing is read outside it.
std::string DecodeText(const std::uint8_t* field, int maxLen);

// True when the length byte of the field is larger than the field allows.
bool TextLengthOverflows(const std::uint8_t* field, int maxLen);

// Writes a field of at most maxLen characters; the bytes after the text are
// zero. Returns false, and writes nothing, when the text is too long.
bool EncodeText(std::string_view text, std::uint8_t* field, int maxLen);

// Removes leading and trailing blanks (and other control characters <= ' ').
std::string Trimmed(std::string_view text);

}  // namespace halvora
