# Sources of src/plot: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE src/plot/PlotModel.cpp src/plot/PlotPainter.cpp)
target_sources(halvora_gui PRIVATE src/plot/PlotWidget.cpp)
