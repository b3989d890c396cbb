# Drawing the XY graph: the decay graph window's full redraw, and long series.
halvora_bench(bench_plot GUI SOURCES plot_bench.cpp LIBS halvora_core)
