target_sources(halvora_data PRIVATE
  src/data/Real6.cpp
  src/data/TextField.cpp
  src/data/RecordCodec.cpp
  src/data/NuclearData.cpp
  src/data/NuclideQueries.cpp
  src/data/EmissionReader.cpp
  src/data/DecayModes.cpp
  src/data/NuclideValues.cpp
  src/data/UncertaintyNotation.cpp
  src/data/UncertaintyFiles.cpp
  src/data/RecordSetStamp.cpp
)
# The record-set stamp's checksums (CRC-32).
target_link_libraries(halvora_data PRIVATE ZLIB::ZLIB)
