# Sources of src/calc: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/calc/DecayCalc.cpp
  src/calc/DateInterval.cpp
  src/calc/CalcDump.cpp
  src/calc/DecayGraph.cpp
)
target_sources(halvora_gui PRIVATE
  src/calc/DecayCalculatorDialog.cpp
  src/calc/DateIntervalDialog.cpp
  src/calc/DecayGraphWindow.cpp
  src/calc/GraphSettingsDialog.cpp
)
