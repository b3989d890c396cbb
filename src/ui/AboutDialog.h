#pragma once
// The about box: the program, its version from the build and the sources of
// its data with their versions.
#include <QDialog>
#include <QStringList>

namespace halvora {

// The version of the build ("4.0").
QString ProgramVersion();
// The data sources the record files are built from, with their versions.
QStringList DataSources();

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace halvora
