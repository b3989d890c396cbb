# Sources of src/tables: the program's tables as rows of values for CSV and
# tab-separated export.
target_sources(halvora_core PRIVATE
  src/tables/TableExport.cpp
)
