# The decay chain solver on the real networks: one time, the largest network,
# and a curve of every member.
halvora_bench(bench_chain SOURCES ${CMAKE_CURRENT_LIST_DIR}/chain_bench.cpp LIBS halvora_core)
if(TARGET halvora_records)
  add_dependencies(bench_chain halvora_records)
endif()
# The lines of a source with its descendants (U-238 in equilibrium, all four kinds).
halvora_bench(bench_source SOURCES ${CMAKE_CURRENT_LIST_DIR}/source_bench.cpp LIBS halvora_core)
if(TARGET halvora_records)
  add_dependencies(bench_source halvora_records)
endif()
