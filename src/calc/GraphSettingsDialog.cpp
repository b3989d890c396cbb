/*
 * Lays out the graph settings dialog at fixed pixel positions and moves GraphSettings values in
 * and out of its controls. SetSettings fills the edits and checkboxes, and Settings reads them
 * back as text. accept runs GraphSettingsProblem on that text before letting the dialog close, so
 * exec returns Accepted only for fields that can be applied. Each auto-scale checkbox enables its
 * axis's two edits only while it is unchecked, both at construction and whenever it toggles.
 */
#include "calc/GraphSettingsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Messages.h"

namespace halvora {

namespace {

// Only a position is given, so adjustSize makes the label as large as its text.
QLabel* PlaceLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLineEdit* PlaceEdit(QWidget* parent, const char* name, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(left, top, width, 21);
  return edit;
}

// Frames are created before the controls they surround, and later siblings are drawn above earlier
// ones, so each frame stays behind its checkbox and edits.
QFrame* PlaceFrame(QWidget* parent, int left, int top, int width, int height) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(QFrame::Box);
  frame->setFrameShadow(QFrame::Sunken);
  frame->setGeometry(left, top, width, height);
  return frame;
}

}  // namespace

GraphSettingsDialog::GraphSettingsDialog(TimeUnit timeUnit, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Graph Settings "));
  setFixedSize(353, 326);
  setModal(true);

  PlaceLabel(this, QStringLiteral("Graph Heading"), 16, 14);
  titleEdit_ = PlaceEdit(this, "GraphLabEdit", 16, 36, 321);

  PlaceFrame(this, 8, 80, 337, 100);
  autoActivityBox_ = new QCheckBox(QStringLiteral("Auto Scale Activity Axis"), this);
  autoActivityBox_->setObjectName(QStringLiteral("AutoVCheckB"));
  autoActivityBox_->setGeometry(24, 88, 280, 17);
  PlaceLabel(this, QStringLiteral("Maximum Activity"), 64, 118);
  maxActivityEdit_ = PlaceEdit(this, "MaxVEdit", 208, 112, 97);
  PlaceLabel(this, QStringLiteral("Bq"), 308, 118);
  PlaceLabel(this, QStringLiteral("Minimum Activity"), 64, 150);
  minActivityEdit_ = PlaceEdit(this, "MinVEdit", 208, 146, 97);
  PlaceLabel(this, QStringLiteral("Bq"), 308, 150);

  PlaceFrame(this, 8, 184, 337, 100);
  autoTimeBox_ = new QCheckBox(QStringLiteral("Auto Scale Time Axis"), this);
  autoTimeBox_->setObjectName(QStringLiteral("AutoTCheckB"));
  autoTimeBox_->setGeometry(32, 192, 280, 17);
  PlaceLabel(this, QStringLiteral("Maximum Time "), 64, 224);
  maxTimeEdit_ = PlaceEdit(this, "MaxTEdit", 208, 216, 97);
  maxTimeUnitLabel_ = PlaceLabel(this, TimeUnitLabel(timeUnit), 308, 224);
  maxTimeUnitLabel_->setObjectName(QStringLiteral("TLabel1"));
  PlaceLabel(this, QStringLiteral("Minimum Time "), 64, 256);
  minTimeEdit_ = PlaceEdit(this, "MinTEdit", 208, 250, 97);
  minTimeUnitLabel_ = PlaceLabel(this, TimeUnitLabel(timeUnit), 308, 256);
  minTimeUnitLabel_->setObjectName(QStringLiteral("TLabel2"));

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setGeometry(56, 292, 77, 27);
  // Enter in any edit presses OK, which still goes through the checks in accept.
  okButton_->setDefault(true);
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelBtn"));
  cancelButton_->setGeometry(236, 292, 77, 27);
  // QDialog::accept is virtual, so this connection runs the override below along with its checks.
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  // Both axes start auto-scaled with their edits disabled.
  autoActivityBox_->setChecked(true);
  autoTimeBox_->setChecked(true);
  connect(autoActivityBox_, &QCheckBox::toggled, this, [this] { autoActivityToggled(); });
  connect(autoTimeBox_, &QCheckBox::toggled, this, [this] { autoTimeToggled(); });
  // The boxes were checked before the toggled connections existed, so the handlers are called once
  // here to disable the edits.
  autoActivityToggled();
  autoTimeToggled();
  titleEdit_->setFocus();
}

void GraphSettingsDialog::autoActivityToggled() {
  const bool fixed = !autoActivityBox_->isChecked();
  maxActivityEdit_->setEnabled(fixed);
  minActivityEdit_->setEnabled(fixed);
}

void GraphSettingsDialog::autoTimeToggled() {
  const bool fixed = !autoTimeBox_->isChecked();
  maxTimeEdit_->setEnabled(fixed);
  minTimeEdit_->setEnabled(fixed);
}

void GraphSettingsDialog::SetSettings(const GraphSettings& s) {
  titleEdit_->setText(s.title);
  autoActivityBox_->setChecked(s.autoActivity);
  autoTimeBox_->setChecked(s.autoTime);
  maxActivityEdit_->setText(s.maxActivity);
  minActivityEdit_->setText(s.minActivity);
  maxTimeEdit_->setText(s.maxTime);
  minTimeEdit_->setText(s.minTime);
  // setChecked emits toggled only when the state changes, so the enabled states are set here for a
  // box whose state the settings leave unchanged.
  autoActivityToggled();
  autoTimeToggled();
}

void GraphSettingsDialog::accept() {
  const QString problem = GraphSettingsProblem(Settings());
  if (!problem.isEmpty()) {
    // The trimmed title drops the trailing blank of the dialog's caption for the message box.
    ShowError(windowTitle().trimmed(), problem);
    // The field named first in the message takes the focus.
    for (auto [name, edit] : {std::pair{"Maximum Activity", maxActivityEdit_},
                              {"Minimum Activity", minActivityEdit_},
                              {"Maximum Time", maxTimeEdit_},
                              {"Minimum Time", minTimeEdit_}})
      if (problem.startsWith(QLatin1String(name))) {
        // A message that begins with, say, "Minimum Time" gives the minimum time edit the focus
        // with its text selected, so typing replaces it. A message that names no field leaves the
        // focus where it was.
        edit->setFocus();
        edit->selectAll();
        break;
      }
    // Returning without QDialog::accept keeps the dialog open and exec still waiting.
    return;
  }
  QDialog::accept();
}

// Text is read from every edit, disabled ones included; GraphSettingsProblem and
// ApplyGraphSettings decide which of them count.
GraphSettings GraphSettingsDialog::Settings() const {
  GraphSettings s;
  s.title = titleEdit_->text();
  s.autoActivity = autoActivityBox_->isChecked();
  s.autoTime = autoTimeBox_->isChecked();
  s.maxActivity = maxActivityEdit_->text();
  s.minActivity = minActivityEdit_->text();
  s.maxTime = maxTimeEdit_->text();
  s.minTime = minTimeEdit_->text();
  return s;
}

}  // namespace halvora
