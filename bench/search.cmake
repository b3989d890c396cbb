# The emission search over every nuclide: the matching loop alone, and the
# window's search with the gauge and the message processing after each nuclide.
halvora_bench(bench_search GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/search/SearchBench.cpp LIBS halvora_gui)
