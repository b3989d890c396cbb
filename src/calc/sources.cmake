# Sources of src/calc: core files to halvora_core, windows to halvora_gui.
