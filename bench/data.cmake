# Loading the record tables and reading emission lines from the real files
# (built by mkdata into the build's bin directory).
halvora_bench(bench_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataBench.cpp LIBS halvora_data)
if(TARGET halvora_records)
  add_dependencies(bench_data halvora_records)
endif()
