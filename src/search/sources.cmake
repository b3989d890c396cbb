# Sources of src/search: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/search/SearchRules.cpp
  src/search/SearchPictures.cpp
  src/search/SearchDump.cpp
)
target_sources(halvora_gui PRIVATE
  src/search/EmissionSearchDialog.cpp
  src/search/EmissionSearchTables.cpp
)
