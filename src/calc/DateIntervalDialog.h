#pragma once
// The date interval dialog: a starting and a final date, each as three
// fields, and the time between them in days and in whole years plus days.
// Shown modally by the decay calculator, which takes the number of days.
#include <QChar>
#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace halvora {

class DateIntervalDialog : public QDialog {
  Q_OBJECT

 public:
  // dayFirst and separator default to the system's short date format; tests
  // give them.
  explicit DateIntervalDialog(QWidget* parent = nullptr, std::optional<bool> dayFirst = std::nullopt,
                              std::optional<QChar> separator = std::nullopt);

  // true: dates are entered day, month, year; false: month, day, year.
  bool DayFirst() const { return dayFirst_; }
  // The controls that tests and the calculator read.
  QLineEdit* StartFirstEdit() const { return startFirstEdit_; }
  QLineEdit* StartSecondEdit() const { return startSecondEdit_; }
  QLineEdit* StartYearEdit() const { return startYearEdit_; }
  QLineEdit* EndFirstEdit() const { return endFirstEdit_; }
  QLineEdit* EndSecondEdit() const { return endSecondEdit_; }
  QLineEdit* EndYearEdit() const { return endYearEdit_; }
  QLabel* ErrorLabel() const { return errorLabel_; }
  QLabel* StartDateLabel() const { return startDateLabel_; }
  QLabel* EndDateLabel() const { return endDateLabel_; }
  QLabel* TotalDaysLabel() const { return totalDaysLabel_; }
  QLabel* YearsLabel() const { return yearsLabel_; }
  QLabel* DaysLabel() const { return daysLabel_; }
  QPushButton* OkButton() const { return okButton_; }
  QPushButton* CancelButton() const { return cancelButton_; }

  // Sets the six fields (entry order) and checks them.
  void SetDates(const QString& startFirst, const QString& startSecond, const QString& startYear,
                const QString& endFirst, const QString& endSecond, const QString& endYear);

  void initialiseOnShow();
  void datesEdited();
  void recalculate();

 public slots:
  void accept() override;  // refused while an error is shown
  void reject() override;  // the cancel button's way: always closes

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool RefuseClose();
  void ShowErrorText(const QString& text);

  bool dayFirst_;
  QChar separator_;

  bool checkOnClose_ = false;

  QLabel* startCaption_ = nullptr;
  QLineEdit* startFirstEdit_ = nullptr;   // first field of the starting date (day or month)
  QLineEdit* startSecondEdit_ = nullptr;  // second field
  QLineEdit* startYearEdit_ = nullptr;
  QLabel* endCaption_ = nullptr;
  QLineEdit* endFirstEdit_ = nullptr;
  QLineEdit* endSecondEdit_ = nullptr;
  QLineEdit* endYearEdit_ = nullptr;
  QLabel* errorLabel_ = nullptr;
  QLabel* fromCaption_ = nullptr;
  QLabel* startDateLabel_ = nullptr;
  QLabel* toCaption_ = nullptr;
  QLabel* endDateLabel_ = nullptr;
  QLabel* totalDaysCaption_ = nullptr;
  QLabel* totalDaysLabel_ = nullptr;  // the whole number of days, read by the caller after OK
  QLabel* yearsCaption_ = nullptr;
  QLabel* yearsLabel_ = nullptr;
  QLabel* daysCaption_ = nullptr;
  QLabel* daysLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace halvora
