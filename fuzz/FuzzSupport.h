#pragma once
// What every fuzz target shares: failing loudly when an invariant breaks,
// splitting one input into the files of a record set, and a scratch
// directory of this process to write those files into.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace halvora::fuzz {

// Prints what broke and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);

// Checks an invariant; `what` says what should have held.
inline void Expect(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// The marker between the files of one input.
inline constexpr std::string_view kPartSeparator = "=|HALVORA-PART|=";

// Splits an input at the markers into exactly `count` parts (missing ones are
// empty, text after the last expected marker stays in the last part).
std::vector<std::string_view> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t count);
// The inverse, for the seed maker.
std::string JoinParts(const std::vector<std::string>& parts);

// A directory of this process, emptied and made on first use.
const std::filesystem::path& ScratchDir();
// Writes bytes to a file, replacing it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace halvora::fuzz
