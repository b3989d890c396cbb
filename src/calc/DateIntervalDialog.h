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
  bool CheckOnClose = false;

  QLabel* SayStartLabel;
  QLineEdit* StartDayEdit;    // first field of the starting date (day or month)
  QLineEdit* StartMonthEdit;  // second field
  QLineEdit* StartYearEdit;
  QLabel* SayFinalLabel;
  QLineEdit* EndDayEdit;
  QLineEdit* EndMonthEdit;
  QLineEdit* EndYearEdit;
  QLabel* ErrorLabel;
  QLabel* TotFromLabel;
  QLabel* StartLabel;
  QLabel* TotToLabel;
  QLabel* FinalLabel;
  QLabel* TotDaysLab;
  QLabel* CompDayLab;  // the whole number of days, read by the caller after OK
  QLabel* SolYearLabel;
  QLabel* TotYealLabel;
  QLabel* SolDayLabel;
  QLabel* TotDayLabel;
  QPushButton* OKBtn;
  QPushButton* CancelBtn;

  // Sets the six fields (entry order) and checks them.
  void SetDates(const QString& startFirst, const QString& startSecond, const QString& startYear,
                const QString& endFirst, const QString& endSecond, const QString& endYear);

  void FormShow();
  void datesEdited();
  void CalcDiff();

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
};

}  // namespace halvora
