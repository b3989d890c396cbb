# Sources of src/plot: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE src/plot/xyData.cpp src/plot/xyDraw.cpp)
target_sources(halvora_gui PRIVATE src/plot/xyGraph.cpp)
