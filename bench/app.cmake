# The main window's pages written into their text boxes, and its start-up.
halvora_bench(bench_app GUI SOURCES app_bench.cpp LIBS halvora_gui)
