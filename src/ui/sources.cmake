# Sources of src/ui: core files to halvora_core, windows to halvora_gui.
