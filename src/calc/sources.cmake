# Sources of src/calc: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE src/calc/DecayGraph.cpp)
target_sources(halvora_gui PRIVATE src/calc/Graph_.cpp src/calc/Grphset_.cpp)
