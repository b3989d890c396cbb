/*
 * Asks for a source age as a number and one of five units, and gives back the calculator's age
 * text. The order of the unit box's items is the index order that IndexOf and TimeUnitAt convert,
 * so the two must stay in step. checkAge runs on every edit of the number and every change of the
 * unit; it shows a message and enables OK only while AgeText gives a text. accept repeats the same
 * test, and Ask wraps the whole modal exchange.
 */
#include "app/SourceAgeDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chain/SourceView.h"

namespace halvora {

SourceAgeDialog::SourceAgeDialog(const QString& ageText, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SourceAgeDialog"));
  setWindowTitle(QStringLiteral("Source Age"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Emissions of a source that was the pure nuclide at age 0.\n"
                                              "Age of the source:"),
                               this));
  auto* row = new QHBoxLayout;
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("SourceAgeEdit"));
  unit_ = new QComboBox(this);
  unit_->setObjectName(QStringLiteral("SourceAgeUnit"));
  unit_->addItems({QStringLiteral("Years"), QStringLiteral("Days"), QStringLiteral("Hours"), QStringLiteral("Minutes"),
                   QStringLiteral("Seconds")});
  row->addWidget(number_);
  row->addWidget(unit_);
  layout->addLayout(row);
  problem_ = new QLabel(this);
  problem_->setStyleSheet(QStringLiteral("color: #800000"));
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(buttons);

  // When the given text does not split into a number and a unit, the dialog falls back to 30 days.
  const auto fields = SourceAgeFields(ageText);
  number_->setText(fields ? fields->first : QStringLiteral("30"));
  unit_->setCurrentIndex(IndexOf(fields ? fields->second : TimeUnit::Days));
  // The number is selected so that typing replaces it rather than adding to it.
  number_->selectAll();

  connect(buttons, &QDialogButtonBox::accepted, this, &SourceAgeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &SourceAgeDialog::reject);
  connect(number_, &QLineEdit::textChanged, this, &SourceAgeDialog::checkAge);
  connect(unit_, &QComboBox::currentIndexChanged, this, &SourceAgeDialog::checkAge);
  // Called once here so that the message and the OK button match the preset before the first edit.
  checkAge();
}

std::optional<QString> SourceAgeDialog::AgeText() const {
  // An index that TimeUnitAt does not map gives no text, which keeps OK disabled.
  const std::optional<TimeUnit> unit = TimeUnitAt(unit_->currentIndex());
  if (!unit) return std::nullopt;
  return SourceAgeText(number_->text(), *unit);
}

void SourceAgeDialog::checkAge() {
  const bool ok = AgeText().has_value();
  problem_->setText(ok ? QString() : QStringLiteral("The age must be a number not below 0 (at most 1E30 years)."));
  ok_->setEnabled(ok);
}

// Every path to acceptance passes this test, so the dialog never closes as accepted on an age that
// does not convert.
void SourceAgeDialog::accept() {
  if (AgeText()) QDialog::accept();
}

std::optional<QString> SourceAgeDialog::Ask(const QString& ageText, QWidget* parent) {
  SourceAgeDialog dialog(ageText, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog still exists on the stack after exec, so its fields can be read once more.
  return dialog.AgeText();
}

}  // namespace halvora
