# Sources of src/ui: core files to halvora_core, windows to halvora_gui.
target_sources(halvora_core PRIVATE
  src/ui/AtomPicture.cpp
  src/ui/ProgramIcon.cpp
)
target_sources(halvora_gui PRIVATE
  src/ui/WindowText.cpp
  src/ui/SplashScreen.cpp
  src/ui/AboutDialog.cpp
  src/ui/HelpWindow.cpp
)
