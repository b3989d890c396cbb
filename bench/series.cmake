# The decay series: walks and full paints of the two views, and every
# nuclide's series in both views with the worst paints and scroll steps.
halvora_bench(bench_series GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/series_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/SeriesSweepBench.cpp
          ${CMAKE_SOURCE_DIR}/tests/support/Fixtures.cpp
  LIBS halvora_core)
target_include_directories(bench_series PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_LIST_DIR})
