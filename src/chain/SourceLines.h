#pragma once
// The emission lines of a source: the lines of each of its members, their
// intensities multiplied by the member's activity per decay of the parent,
// each line with its emitter.
#include <filesystem>
#include <string>
#include <vector>

#include "chain/SourceMembers.h"
#include "data/EmissionReader.h"

namespace halvora {

struct SourceLine {
  EmissionLine line;  // intensity in percent per decay of the parent
  int emitter = -1;   // nuclide index
};

struct SourceLinesResult {
  std::vector<SourceLine> lines;  // members in order, each member's lines in file order
  std::string error;              // a read failure: names the file and the record
  bool ok() const { return error.empty(); }
};

// The lines of one kind of the members, from a file of that kind opened by
// the caller.
SourceLinesResult ReadSourceLines(EmissionFile& file, const NuclearData& data, EmissionKind kind,
                                  const std::vector<SourceMember>& members);

// The same, opening the kind's file in dir.
SourceLinesResult ReadSourceLines(const std::filesystem::path& dir, const NuclearData& data, EmissionKind kind,
                                  const std::vector<SourceMember>& members);

}  // namespace halvora
