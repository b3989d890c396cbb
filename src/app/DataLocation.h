#pragma once
// Where the program finds its record files, its help and its settings file,
// whether it runs from its build tree or from an installed prefix
// (bin/halvora beside share/halvora/).
#include <QString>

namespace halvora {

enum class DataSource {
  Option,         // --data-dir
  Environment,    // HALVORA_DATA_DIR
  ExecutableDir,  // the record files beside the executable (the build tree)
  InstalledDir,   // share/halvora of the prefix the program is installed in
};

struct DataLocation {
  QString dataDir;  // the directory of the record files, absolute
  DataSource source = DataSource::ExecutableDir;
  bool installed = false;  // the program runs from an installed prefix
};

// The installed data directory of an executable in executableDir
// (../share/halvora with the usual layout), absolute and clean.
QString InstalledDataDir(const QString& executableDir);

// True when the program's installed data directory exists beside
// executableDir: it runs from an installed prefix, not from its build tree.
bool IsInstalled(const QString& executableDir);

// True when dir holds the three record files read at start-up.
bool HoldsRecordFiles(const QString& dir);

// The data directory, in this order: the --data-dir option, the
// HALVORA_DATA_DIR environment variable (an empty text counts as not given),
// the executable's directory when it holds the record files, then the
// installed data directory when it holds them. When none holds them the
// search ends at the installed data directory of an installed program and at
// the executable's directory otherwise, so that the error names the place
// where the files belong.
DataLocation LocateData(const QString& option, const QString& environment, const QString& executableDir);

// The HTML help: halvora.html beside the executable, else in the installed
// data directory. Empty when neither has it.
QString HelpFilePath(const QString& executableDir);

// The settings file Halvora.Ini: an installed program keeps it in the user's
// configuration directory (QStandardPaths::AppConfigLocation); in the build
// tree it stays beside the executable, or goes to the user's directory when
// that directory cannot be written.
QString SettingsFileLocation(const QString& executableDir);

}  // namespace halvora
