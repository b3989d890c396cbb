#pragma once
// The main window on the record files of its start-up options, loaded as the
// program loads them before it opens the window.
#include <stdexcept>

#include "app/MainWindow.h"
#include "app/StartupData.h"

namespace halvora::testing {

inline NuclearData LoadedOrThrow(const QString& dataDir) {
  std::optional<NuclearData> data = LoadStartupData(dataDir);
  if (!data) throw std::runtime_error("the record files of the test could not be loaded: " + dataDir.toStdString());
  return std::move(*data);
}

class OpenedMainWindow : public MainWindow {
 public:
  explicit OpenedMainWindow(const StartupOptions& options) : MainWindow(LoadedOrThrow(options.dataDir), options) {}
};

}  // namespace halvora::testing
