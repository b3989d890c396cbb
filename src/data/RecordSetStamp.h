#pragma once
// The stamp of a record set: RecordSet.stamp, written by the data builder
// beside the files it built, gives the size and CRC-32 of each of them. The
// files of one set belong together (the ranges of Nuclide.rec index the
// other files record by record), so a file of another build (a set cut short
// while it was replaced, or files copied together from two builds) is found
// by its size or its checksum before any page is shown from the mix.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/NuclearData.h"

namespace halvora {

inline constexpr const char* kRecordSetStampFile = "RecordSet.stamp";

// The files of a record set as the data builder writes it: the three tables,
// the four emission files, the per-nuclide values and the five uncertainty
// companions.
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

struct StampedFile {
  std::string name;  // a plain file name, e.g. "Gammas.rec"
  std::uintmax_t size = 0;
  std::uint32_t crc = 0;  // CRC-32 of the whole file (the zlib and PNG polynomial)
};

// CRC-32 of a whole file, read a chunk at a time. Throws DataError naming
// the file.
std::uint32_t FileCrc32(const std::filesystem::path& path);

// The stamp of the files `names` of dir, in that order. Throws DataError.
std::vector<StampedFile> StampOf(const std::filesystem::path& dir, const std::vector<std::string>& names);

// The text of a stamp file, and back. StampFromText throws DataError naming
// `fileName` and the line.
std::string StampText(const std::vector<StampedFile>& files);
std::vector<StampedFile> StampFromText(const std::string& text, const std::string& fileName);

// Checks the files of dir against its stamp: Ok when dir has no stamp (a set
// made by hand or by an older builder) or when every stamped file that is
// present has its stamped size and checksum. A stamped file that is absent
// is left to the loaders, which know which files may be missing. Otherwise
// LoadStatus::Corrupt naming the file that does not belong.
LoadResult CheckRecordSetStamp(const std::filesystem::path& dir);

// CheckRecordSetStamp, then LoadRecordFiles: how the program reads its data.
LoadResult LoadRecordSet(const std::filesystem::path& dir, NuclearData& data);

}  // namespace halvora
