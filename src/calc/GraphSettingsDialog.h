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

  QLineEdit* GraphLabEdit;
  QCheckBox* AutoVCheckB;
  QCheckBox* AutoTCheckB;
  QLineEdit* MaxVEdit;
  QLineEdit* MinVEdit;
  QLineEdit* MaxTEdit;
  QLineEdit* MinTEdit;
  QLabel* TLabel1;
  QLabel* TLabel2;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

 public slots:
  // Refuses fields that cannot be applied, with a message naming the field.
  void accept() override;

 private:
  void autoActivityToggled();
  void autoTimeToggled();
};

}  // namespace halvora
