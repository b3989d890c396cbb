/*
 * Checks a chosen save path before writing and returns a readable reason when it cannot be used,
 * showing the path with native separators.
 */
#include "platform/SaveTarget.h"

#include <QDir>
#include <QFileInfo>

namespace halvora {

QString SaveTargetProblem(const QString& path) {
  if (path.isEmpty()) return QStringLiteral("no file name was given");
  const QFileInfo target(path);
  const QString shown = QDir::toNativeSeparators(target.absoluteFilePath());
  // A name that does not exist yet passes this check.
  if (target.exists() && !target.isFile())
    return QStringLiteral("%1 is not a regular file (a folder, a device or a pipe); it is left as it is").arg(shown);
  const QFileInfo folder(target.absolutePath());
  // The check is on the absolute parent folder, so a relative name is checked against the current
  // folder.
  if (!folder.isDir())
    return QStringLiteral("%1 cannot be written: the folder %2 does not exist")
        .arg(shown, QDir::toNativeSeparators(folder.absoluteFilePath()));
  return {};
}

}  // namespace halvora
