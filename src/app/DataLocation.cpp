/*
 * Works out where the record files, the HTML help and the settings file live, from the --data-dir
 * text, the environment text and the executable's directory. LocateData tries those in turn. It
 * tests the executable's directory with HoldsRecordFiles and falls back to the installed data
 * directory, which InstalledDataDir resolves from a relative path fixed at build time.
 * IsInstalled, a check that this directory exists, also decides which settings path
 * SettingsFileLocation returns.
 */
#include "app/DataLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/Settings.h"
#include "data/NuclearData.h"

#ifndef HALVORA_INSTALLED_DATA_DIR
// A build can define this macro to change the path. The path is resolved against the executable's
// directory.
#define HALVORA_INSTALLED_DATA_DIR "../share/halvora"
#endif

namespace halvora {

namespace {
constexpr const char* kHelpFileName = "halvora.html";

QString Absolute(const QString& dir) { return QDir::cleanPath(QDir(dir).absolutePath()); }
}  // namespace

QString InstalledDataDir(const QString& executableDir) {
  // Example: with the default, prefix/bin gives prefix/share/halvora once cleanPath folds the
  // "..".
  return QDir::cleanPath(QDir(Absolute(executableDir)).filePath(QStringLiteral(HALVORA_INSTALLED_DATA_DIR)));
}

bool IsInstalled(const QString& executableDir) { return QFileInfo(InstalledDataDir(executableDir)).isDir(); }

bool HoldsRecordFiles(const QString& dir) {
  const QDir d(dir);
  // Only checks that each name is a regular file. The contents are not read.
  for (const char* name : {kElementFile, kNuclideFile, kDaughterFile})
    if (!QFileInfo(d.filePath(QLatin1String(name))).isFile()) return false;
  return true;
}

DataLocation LocateData(const QString& option, const QString& environment, const QString& executableDir) {
  DataLocation location;
  // Computed before the branches, so the result reports an installed prefix even when the option
  // or environment chose the directory.
  location.installed = IsInstalled(executableDir);
  if (!option.isEmpty()) {
    location.dataDir = Absolute(option);
    location.source = DataSource::Option;
  } else if (!environment.isEmpty()) {
    location.dataDir = Absolute(environment);
    location.source = DataSource::Environment;
  } else if (HoldsRecordFiles(executableDir)) {
    location.dataDir = Absolute(executableDir);
    location.source = DataSource::ExecutableDir;
  } else if (location.installed) {
    location.dataDir = InstalledDataDir(executableDir);
    location.source = DataSource::InstalledDir;
  } else {
    // Nothing holds the files and nothing is installed: the executable's directory is still
    // returned, so the error points there.
    location.dataDir = Absolute(executableDir);
    location.source = DataSource::ExecutableDir;
  }
  return location;
}

QString HelpFilePath(const QString& executableDir) {
  // The executable's directory is tried first, so a help file there shadows the installed one.
  for (const QString& dir : {Absolute(executableDir), InstalledDataDir(executableDir)}) {
    const QString file = QDir(dir).filePath(QLatin1String(kHelpFileName));
    if (QFileInfo(file).isFile()) return file;
  }
  return {};
}

QString SettingsFileLocation(const QString& executableDir) {
  if (!IsInstalled(executableDir)) return SettingsFilePath(executableDir);
  return UserSettingsFilePath();
}

}  // namespace halvora
