/*
 * Loads the record files into NuclearData and returns them. On a failure it runs the caller's
 * callback, shows one of two error boxes and returns empty: one for a missing file, and one that
 * names a damaged file and its problem.
 */
#include "app/StartupData.h"

#include "data/RecordSetStamp.h"
#include "platform/Messages.h"

namespace halvora {

namespace {
const QString kMissingDataText = QStringLiteral(
    "Unable to find required Atomic and Nuclide Data Files!\r\rUnable to Continue Program!\r"
    "Please place ALL files (Executable and Record files, *.rec) \rin the same directory.");
}  // namespace

std::optional<NuclearData> LoadStartupData(const QString& dataDir, const std::function<void()>& beforeMessage) {
  NuclearData data;
  const LoadResult loaded = LoadRecordSet(dataDir.toStdString(), data);
  if (loaded.ok()) return data;
  // Runs before either box, so the callback always runs before a message is shown.
  if (beforeMessage) beforeMessage();
  if (loaded.status == LoadStatus::MissingFile) {
    ShowError(QStringLiteral("Halvora"), kMissingDataText);
  } else {
    ShowError(QStringLiteral("Halvora"),
              QStringLiteral("The data file %1 is damaged:\r%2\r\rUnable to Continue Program!")
                  .arg(QString::fromStdString(loaded.file.string()), QString::fromStdString(loaded.message)));
  }
  return std::nullopt;
}

}  // namespace halvora
