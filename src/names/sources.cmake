# Sources of src/names: reading the names users type for nuclides and elements.
target_sources(halvora_core PRIVATE
  src/names/NuclideNames.cpp
)
