# Sources of src/plot: core files to halvora_core, windows to halvora_gui.
