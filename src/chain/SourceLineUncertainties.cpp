/*
 * Reads the evaluated intensity uncertainties of each source member's lines of one kind. It walks
 * the members in the same order as ReadSourceLines and gives each member exactly as many entries
 * as its line range, so entry k matches line k. Each plus and minus is scaled by the member's
 * activity ratio.
 */
#include "chain/SourceLineUncertainties.h"

namespace halvora {

LineUncertaintyRead ReadSourceLineUncertainties(const EvaluatedUncertainties& uncertainties, const NuclearData& data,
                                                EmissionKind kind, const std::vector<SourceMember>& members) {
  LineUncertaintyRead result;
  for (const SourceMember& m : members) {
    const IndexRange range = data.Nuclide(m.nuclide).EmissionRange(kind);
    // Members without lines of this kind add nothing, as in ReadSourceLines.
    if (range.IsEmpty()) continue;
    LineUncertaintyRead own = uncertainties.ReadLines(kind, range);
    // The first failing member ends the walk; lines gathered so far are dropped.
    if (!own.ok()) return {{}, own.error};
    own.lines.resize(std::size_t(range.End - range.First));  // an absent companion: none
    for (LineUncertainty& l : own.lines) {
      if (m.activityRatio == 1.0) continue;
      l.intensity.plus *= m.activityRatio;
      l.intensity.minus *= m.activityRatio;
    }
    result.lines.insert(result.lines.end(), own.lines.begin(), own.lines.end());
  }
  return result;
}

}  // namespace halvora
