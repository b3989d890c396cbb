# Sources of src/app: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/app/PageFormat.cpp
  src/app/UncertaintyCells.cpp
  src/app/IniFile.cpp
  src/app/Settings.cpp
  src/app/DataLocation.cpp
  src/app/ElementList.cpp
  src/app/ElementPage.cpp
  src/app/NuclidePages.cpp
  src/app/ReferenceTables.cpp
  src/app/Progeny.cpp
  src/app/CommandArguments.cpp
  src/app/StartupData.cpp
  src/app/CommandLine.cpp
)
target_sources(halvora_core PRIVATE
  src/app/ToolIcons.cpp
)
target_sources(halvora_gui PRIVATE
  src/app/MainWindow.cpp
  src/app/MainWindowLayout.cpp
  src/app/MainWindowPages.cpp
  src/app/MainWindowCommands.cpp
  src/app/MainWindowChildren.cpp
  src/app/MainWindowFinder.cpp
  src/app/MainWindowTables.cpp
  src/app/SourceAgeDialog.cpp
)
