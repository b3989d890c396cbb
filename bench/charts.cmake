# Chart drawing: one full paint of the nuclide chart at 1920 x 1080 and the
# periodic table picture.
halvora_bench(bench_charts GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/charts_bench.cpp LIBS halvora_core)
