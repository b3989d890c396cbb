/*
 * Splits one fuzz input into a part for each name in kRecordSetFiles and writes each part to the
 * scratch directory. A file whose part is empty is removed, so it is absent even if an earlier
 * input wrote it.
 */
#include "RecordSetInput.h"

#include "FuzzSupport.h"

namespace halvora::fuzz {

const std::filesystem::path& WriteRecordSet(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& dir = ScratchDir();
  const auto parts = SplitParts(data, size, kRecordSetFiles.size());
  for (std::size_t k = 0; k < kRecordSetFiles.size(); ++k) {
    const auto path = dir / kRecordSetFiles[k];
    if (parts[k].empty()) {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    } else {
      WriteFile(path, parts[k]);
    }
  }
  return dir;
}

}  // namespace halvora::fuzz
