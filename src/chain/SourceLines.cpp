/*
 * Reads one kind of emission lines for each source member from the kind's emission file. It scales
 * their intensities by the member's activity ratio and tags each line with its nuclide. The path
 * overload only opens the file and hands it on; a failure returns the file's error text.
 */
#include "chain/SourceLines.h"

namespace halvora {

SourceLinesResult ReadSourceLines(EmissionFile& file, const NuclearData& data, EmissionKind kind,
                                  const std::vector<SourceMember>& members) {
  SourceLinesResult result;
  std::vector<EmissionLine> lines;
  for (const SourceMember& m : members) {
    const IndexRange range = data.Nuclide(m.nuclide).EmissionRange(kind);
    if (range.IsEmpty()) continue;
    // The buffer is reused across members; it is cleared so one member's lines never carry into
    // the next.
    lines.clear();
    if (!file.ReadRange(range, lines)) {
      // Lines of earlier members stay in result.lines; ok() is what tells the failure.
      result.error = file.error();
      return result;
    }
    for (EmissionLine& l : lines) {
      // Only positive intensities are scaled, so zero or negative values stay as read, and a ratio
      // of 1 skips the multiply.
      if (m.activityRatio != 1.0 && l.Intensity > 0) l.Intensity *= m.activityRatio;
      result.lines.push_back({std::move(l), m.nuclide});
    }
  }
  return result;
}

SourceLinesResult ReadSourceLines(const std::filesystem::path& dir, const NuclearData& data, EmissionKind kind,
                                  const std::vector<SourceMember>& members) {
  EmissionFile file;
  if (!file.Open(dir, kind)) {
    SourceLinesResult result;
    result.error = file.error();
    return result;
  }
  return ReadSourceLines(file, data, kind, members);
}

}  // namespace halvora
