# Sources of src/search: core files to halvora_core, windows to halvora_gui.
