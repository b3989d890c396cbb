# Sources of src/charts: core files to halvora_core, windows to halvora_gui.
