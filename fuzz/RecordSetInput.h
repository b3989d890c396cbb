#pragma once
// One fuzz input for the readers of the record files: the thirteen files of a
// data directory, joined by the part marker in the order of kRecordSetFiles.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace halvora::fuzz {

inline constexpr std::array<const char*, 13> kRecordSetFiles = {"Table.rec",
                                                                "Nuclide.rec",
                                                                "Daughter.rec",
                                                                "Alphas.rec",
                                                                "Betas.rec",
                                                                "Gammas.rec",
                                                                "Xrays.rec",
                                                                "NuclideValues.rec",
                                                                "DaughterUncertainties.rec",
                                                                "AlphasUncertainties.rec",
                                                                "BetasUncertainties.rec",
                                                                "GammasUncertainties.rec",
                                                                "XraysUncertainties.rec"};

// Writes the files of the input into the scratch directory and returns it. An
// empty part leaves its file absent.
const std::filesystem::path& WriteRecordSet(const std::uint8_t* data, std::size_t size);

}  // namespace halvora::fuzz
