# Sources of src/app: core files to halvora_core, windows to halvora_gui.
