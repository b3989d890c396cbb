# Sources of src/series: core files to halvora_core, windows to halvora_gui.
