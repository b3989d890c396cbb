#pragma once
// GraphSettingsDialog ("Graph Settings "): the graph title and the fixed or
// automatic ranges of the activity and time axes of a decay graph.
#include <QDialog>

#include "calc/DecayGraph.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

#include "calc/TimeUnit.h"

namespace halvora {

class GraphSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // timeUnit: the graph's TimeUnit, which names the unit of the time fields.
  explicit GraphSettingsDialog(TimeUnit timeUnit, QWidget* parent = nullptr);

  // Fills the fields; each axis's edits are enabled only when it is not
  // auto-scaled.
  void SetSettings(const GraphSettings& settings);
  GraphSettings Settings() const;
  // The controls that tests and the calculator read.
  QLineEdit* TitleEdit() const { return titleEdit_; }
  QCheckBox* AutoActivityBox() const { return autoActivityBox_; }
  QCheckBox* AutoTimeBox() const { return autoTimeBox_; }
  QLineEdit* MaxActivityEdit() const { return maxActivityEdit_; }
  QLineEdit* MinActivityEdit() const { return minActivityEdit_; }
  QLineEdit* MaxTimeEdit() const { return maxTimeEdit_; }
  QLineEdit* MinTimeEdit() const { return minTimeEdit_; }
  QLabel* MaxTimeUnitLabel() const { return maxTimeUnitLabel_; }
  QLabel* MinTimeUnitLabel() const { return minTimeUnitLabel_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

 public slots:
  // Refuses fields that cannot be applied, with a message naming the field.
  void accept() override;

 private:
  void autoActivityToggled();
  void autoTimeToggled();

  QLineEdit* titleEdit_ = nullptr;
  QCheckBox* autoActivityBox_ = nullptr;
  QCheckBox* autoTimeBox_ = nullptr;
  QLineEdit* maxActivityEdit_ = nullptr;
  QLineEdit* minActivityEdit_ = nullptr;
  QLineEdit* maxTimeEdit_ = nullptr;
  QLineEdit* minTimeEdit_ = nullptr;
  QLabel* maxTimeUnitLabel_ = nullptr;
  QLabel* minTimeUnitLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace halvora
