# Sources of src/series: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/series/SeriesWalk.cpp
  src/series/SeriesDraw.cpp
  src/series/SeriesExtent.cpp
  src/series/SeriesLabels.cpp
  src/series/SeriesModes.cpp
)
target_sources(halvora_gui PRIVATE
  src/series/DecaySeriesWindow.cpp
  src/series/DecaySeriesWindowTables.cpp
)
