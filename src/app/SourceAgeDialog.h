#pragma once
// The small dialog that asks for the age of a source: a number and a unit of
// the decay calculator (years, days, hours, minutes, seconds).
#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace halvora {

class SourceAgeDialog : public QDialog {
  Q_OBJECT
 public:
  // Preset with an age text ("30 d"); 30 days when it has no calculator unit.
  explicit SourceAgeDialog(const QString& ageText, QWidget* parent = nullptr);

  // The age text entered ("30 d"); empty while the fields do not give one.
  std::optional<QString> AgeText() const;

  QLineEdit* NumberEdit() const { return number_; }
  QComboBox* UnitBox() const { return unit_; }

  // Shows the dialog modally; the age text confirmed, or empty when cancelled.
  static std::optional<QString> Ask(const QString& ageText, QWidget* parent);

 public slots:
  void accept() override;

 private slots:
  void checkAge();

 private:
  QLineEdit* number_ = nullptr;
  QComboBox* unit_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace halvora
