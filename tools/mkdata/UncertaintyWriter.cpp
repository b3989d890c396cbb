/*
 * Writes the uncertainty companion files and checks them. Branch uncertainties are stored one per
 * record, and each emission kind's lines are flattened into energy and intensity pairs. Every file
 * goes through WriteFile. Afterwards the record files in dir are loaded and the uncertainties are
 * read against them, so the record files must already be written there.
 */
#include "UncertaintyWriter.h"

#include "Builder.h"
#include "RecordWriter.h"
#include "SourceError.h"
#include "data/UncertaintyFiles.h"

namespace mkdata {

void WriteUncertaintyFiles(const BuiltData& data, const std::filesystem::path& dir) {
  WriteFile(dir / halvora::kDaughterUncertaintyFile, halvora::EncodeUncertaintyFile(1, data.branchUncertainties));
  for (const halvora::EmissionKind kind : halvora::kEmissionKinds) {
    std::vector<halvora::Uncertainty> flat;
    // Two entries per line, energy then intensity, matching kLineUncertaintyCount per record.
    flat.reserve(2 * data.lineUncertainties[std::size_t(kind)].size());
    for (const halvora::LineUncertainty& l : data.lineUncertainties[std::size_t(kind)]) {
      flat.push_back(l.energy);
      flat.push_back(l.intensity);
    }
    WriteFile(dir / halvora::EmissionUncertaintyFileName(kind),
              halvora::EncodeUncertaintyFile(halvora::kLineUncertaintyCount, flat));
  }
  // The tables are loaded from the directory again because LoadUncertainties checks the companions
  // against the loaded tables.
  halvora::NuclearData tables;
  const halvora::LoadResult loaded = halvora::LoadRecordFiles(dir, tables);
  if (!loaded.ok()) throw WriteError("the written files do not load: " + loaded.message);
  halvora::EvaluatedUncertainties check;
  const halvora::LoadResult r = halvora::LoadUncertainties(dir, tables, check);
  if (!r.ok()) throw WriteError("the written files do not check: " + r.message);
}

}  // namespace mkdata
