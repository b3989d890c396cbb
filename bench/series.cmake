# The decay series: walks and full paints of the two views.
halvora_bench(bench_series GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/series_bench.cpp ${CMAKE_SOURCE_DIR}/tests/support/Fixtures.cpp
  LIBS halvora_core)
target_include_directories(bench_series PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
