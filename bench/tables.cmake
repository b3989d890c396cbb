# The table exports and the name reader on the real record files.
halvora_bench(bench_tables SOURCES tables_bench.cpp LIBS halvora_core benchmark::benchmark_main)
