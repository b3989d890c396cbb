#include "calc/GraphSettingsDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Messages.h"

namespace halvora {

namespace {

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
  GraphLabEdit = PlaceEdit(this, "GraphLabEdit", 16, 36, 321);

  PlaceFrame(this, 8, 80, 337, 100);
  AutoVCheckB = new QCheckBox(QStringLiteral("Auto Scale Activity Axis"), this);
  AutoVCheckB->setObjectName(QStringLiteral("AutoVCheckB"));
  AutoVCheckB->setGeometry(24, 88, 280, 17);
  PlaceLabel(this, QStringLiteral("Maximum Activity"), 64, 118);
  MaxVEdit = PlaceEdit(this, "MaxVEdit", 208, 112, 97);
  PlaceLabel(this, QStringLiteral("Bq"), 308, 118);
  PlaceLabel(this, QStringLiteral("Minimum Activity"), 64, 150);
  MinVEdit = PlaceEdit(this, "MinVEdit", 208, 146, 97);
  PlaceLabel(this, QStringLiteral("Bq"), 308, 150);

  PlaceFrame(this, 8, 184, 337, 100);
  AutoTCheckB = new QCheckBox(QStringLiteral("Auto Scale Time Axis"), this);
  AutoTCheckB->setObjectName(QStringLiteral("AutoTCheckB"));
  AutoTCheckB->setGeometry(32, 192, 280, 17);
  PlaceLabel(this, QStringLiteral("Maximum Time "), 64, 224);
  MaxTEdit = PlaceEdit(this, "MaxTEdit", 208, 216, 97);
  TLabel1 = PlaceLabel(this, TimeUnitLabel(timeUnit), 308, 224);
  TLabel1->setObjectName(QStringLiteral("TLabel1"));
  PlaceLabel(this, QStringLiteral("Minimum Time "), 64, 256);
  MinTEdit = PlaceEdit(this, "MinTEdit", 208, 250, 97);
  TLabel2 = PlaceLabel(this, TimeUnitLabel(timeUnit), 308, 256);
  TLabel2->setObjectName(QStringLiteral("TLabel2"));

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->setGeometry(56, 292, 77, 27);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->setGeometry(236, 292, 77, 27);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // Both axes start auto-scaled with their edits disabled.
  AutoVCheckB->setChecked(true);
  AutoTCheckB->setChecked(true);
  connect(AutoVCheckB, &QCheckBox::toggled, this, [this] { autoActivityToggled(); });
  connect(AutoTCheckB, &QCheckBox::toggled, this, [this] { autoTimeToggled(); });
  autoActivityToggled();
  autoTimeToggled();
  GraphLabEdit->setFocus();
}

void GraphSettingsDialog::autoActivityToggled() {
  const bool fixed = !AutoVCheckB->isChecked();
  MaxVEdit->setEnabled(fixed);
  MinVEdit->setEnabled(fixed);
}

void GraphSettingsDialog::autoTimeToggled() {
  const bool fixed = !AutoTCheckB->isChecked();
  MaxTEdit->setEnabled(fixed);
  MinTEdit->setEnabled(fixed);
}

void GraphSettingsDialog::SetSettings(const GraphSettings& s) {
  GraphLabEdit->setText(s.GraphHeading);
  AutoVCheckB->setChecked(s.AutoActivity);
  AutoTCheckB->setChecked(s.AutoTime);
  MaxVEdit->setText(s.MaxActivity);
  MinVEdit->setText(s.MinActivity);
  MaxTEdit->setText(s.MaxTime);
  MinTEdit->setText(s.MinTime);
  autoActivityToggled();
  autoTimeToggled();
}

void GraphSettingsDialog::accept() {
  const QString problem = GraphSettingsProblem(Settings());
  if (!problem.isEmpty()) {
    ShowError(windowTitle().trimmed(), problem);
    // The field named first in the message takes the focus.
    for (auto [name, edit] : {std::pair{"Maximum Activity", MaxVEdit},
                              {"Minimum Activity", MinVEdit},
                              {"Maximum Time", MaxTEdit},
                              {"Minimum Time", MinTEdit}})
      if (problem.startsWith(QLatin1String(name))) {
        edit->setFocus();
        edit->selectAll();
        break;
      }
    return;
  }
  QDialog::accept();
}

GraphSettings GraphSettingsDialog::Settings() const {
  GraphSettings s;
  s.GraphHeading = GraphLabEdit->text();
  s.AutoActivity = AutoVCheckB->isChecked();
  s.AutoTime = AutoTCheckB->isChecked();
  s.MaxActivity = MaxVEdit->text();
  s.MinActivity = MinVEdit->text();
  s.MaxTime = MaxTEdit->text();
  s.MinTime = MinTEdit->text();
  return s;
}

}  // namespace halvora
