target_sources(halvora_core PRIVATE
  src/platform/RecordText.cpp
  src/platform/Messages.cpp
  src/platform/RichPage.cpp
  src/platform/Fonts.cpp
  src/platform/Canvas.cpp
  src/platform/Contrast.cpp
  src/platform/FastPng.cpp
  src/platform/SaveTarget.cpp
  src/platform/WholeFile.cpp
  src/platform/NumberFormat.cpp
  src/platform/CsvWriter.cpp
)
target_sources(halvora_gui PRIVATE
  src/platform/RichTextWriter.cpp
  src/platform/Printing.cpp
  src/platform/MessageBoxService.cpp
  src/platform/Dialogs.cpp
  src/platform/WindowPlacement.cpp
  src/platform/ScrollingCanvas.cpp
  src/platform/WindowMenus.cpp
)
