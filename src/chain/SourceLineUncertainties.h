#pragma once
// The evaluated uncertainties of a source's lines, line for line as
// ReadSourceLines gives the lines: each member's intensity uncertainties
// multiplied by its activity per decay of the parent, as its intensities are
// (the activity ratio itself is taken as exact).
#include <vector>

#include "chain/SourceMembers.h"
#include "data/UncertaintyFiles.h"

namespace halvora {

// A member whose companion is absent gets lines without uncertainties; a read
// failure gives the error (naming the file and the record) and no lines.
LineUncertaintyRead ReadSourceLineUncertainties(const EvaluatedUncertainties& uncertainties, const NuclearData& data,
                                                EmissionKind kind, const std::vector<SourceMember>& members);

}  // namespace halvora
