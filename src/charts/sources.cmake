# Sources of src/charts: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/charts/NuclideChart.cpp
  src/charts/PeriodicTable.cpp
)
target_sources(halvora_gui PRIVATE
  src/charts/NuclideChartWindow.cpp
  src/charts/PeriodicTableDialog.cpp
)
