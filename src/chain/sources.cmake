# Sources of src/chain: the decay chain solver and inventories (core), the
# decay chain calculator window (gui).
target_sources(halvora_core PRIVATE
  src/chain/ChainNetwork.cpp
  src/chain/ChainSolver.cpp
  src/chain/Inventory.cpp
  src/chain/InventoryDump.cpp
  src/chain/SourceView.cpp
  src/chain/SourceMembers.cpp
  src/chain/SourceLines.cpp
  src/chain/SourceLineUncertainties.cpp
)
target_sources(halvora_core PRIVATE
  src/chain/InventoryTableModel.cpp
)
target_sources(halvora_gui PRIVATE
  src/chain/DecayChainWindow.cpp
)
