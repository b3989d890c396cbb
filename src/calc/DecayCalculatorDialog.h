#pragma once
// The decay calculator: the activity left of a radionuclide after a decay
// time, from the half-life of the nuclide chosen in the main window or a
// typed one. Created once at start-up, hidden by "Close", seeded and shown
// again by the main window's decay calculation command.
#include <QDialog>
#include <QStringList>
#include <optional>

#include "calc/DecayCalc.h"
#include "calc/DecayGraphRequest.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace halvora {

class DecayCalculatorDialog : public QDialog {
  Q_OBJECT

 public:
  explicit DecayCalculatorDialog(QWidget* parent = nullptr);

  // The main window's decay calculation command: seeds the dialog from the
  // selection (nuclideRowSelected: a row of the nuclide list is selected;
  // nuclideListLine: its text; currentElement and currentHalfLife: the main
  // window's CurrentElement and CurrentHalfLife) and shows it modeless, or
  // brings it to the front when it is already shown. halfLifeRelativeUncertainty:
  // dT/T of the nuclide's half-life (0: none), for the result's uncertainty.
  void SeedAndShow(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
                   const QString& currentHalfLife, double halfLifeRelativeUncertainty = 0);
  // The seeding alone: the time fields to 0, and the nuclide's half-life, or
  // the typed half-life mode with 100 days when there is no nuclide or it has
  // no half-life ("stable", "?"). The activity fields keep their contents.
  void Seed(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
            const QString& currentHalfLife, double halfLifeRelativeUncertainty = 0);

  // The half-life in days that a calculation uses.
  double HalfLifeDays() const { return halfLifeDays_; }
  // The date dialog's "today" and its day order (tests; by default the
  // system's date and short date format).
  void SetToday(int year, int month, int day) {
    todayYear_ = year;
    todayMonth_ = month;
    todayDay_ = day;
  }
  void SetDayFirst(std::optional<bool> dayFirst) { dayFirstOverride_ = dayFirst; }

  // The controls that tests drive.
  QLabel* Heading() const { return heading_; }
  QLabel* ElementLabel() const { return elementLabel_; }
  QToolButton* HalfLifeModeButton() const { return halfLifeModeButton_; }
  QLabel* HalfLifeLabel() const { return halfLifeLabel_; }
  QLineEdit* HalfLifeEdit() const { return halfLifeEdit_; }
  QComboBox* HalfLifeUnitBox() const { return halfLifeUnitBox_; }
  QLabel* HalfLifeError() const { return halfLifeError_; }
  QLineEdit* BecquerelEdit() const { return becquerelEdit_; }
  QLineEdit* CurieEdit() const { return curieEdit_; }
  QLabel* ErrorLabel() const { return errorLabel_; }
  QLineEdit* YearsEdit() const { return yearsEdit_; }
  QLineEdit* DaysEdit() const { return daysEdit_; }
  QLineEdit* HoursEdit() const { return hoursEdit_; }
  QLineEdit* MinutesEdit() const { return minutesEdit_; }
  QLineEdit* SecondsEdit() const { return secondsEdit_; }
  QToolButton* DatesButton() const { return datesButton_; }
  QToolButton* ChainButton() const { return chainButton_; }
  QLabel* TimeError() const { return timeError_; }
  QLabel* FaultLabel() const { return faultLabel_; }
  QListWidget* ResultList() const { return resultList_; }
  QPushButton* GraphButton() const { return graphButton_; }
  QPushButton* CopyButton() const { return copyButton_; }
  QPushButton* PrintButton() const { return printButton_; }
  QPushButton* OkButton() const { return okButton_; }

  // Handlers.
  void initialiseOnShow();
  void recalculate();
  void timeEdited();
  void becquerelsEdited();
  void curiesEdited();
  void toggleHalfLifeEntry();
  void halfLifeEdited();
  void chooseDates();
  void openChain();
  void openGraph();
  void copyResults();
  void printResults();
  void closeDialog();

  // The text that copy and print write: the nuclide, the half-life, the
  // activity, the decay time and the result list.
  QStringList ClipLines() const;
  // The lines of the result list.
  QStringList ResultLines() const;
  // The field texts that a calculation reads.
  DecayFields Fields() const;

 signals:
  // The Graph button found the fields good: open a decay graph window.
  void graphRequested(const halvora::DecayGraphRequest& request);
  // The Decay Chain button: the nuclide shown (empty for a typed half-life),
  // the Bq field and the five time fields.
  void chainRequested(const QString& nuclide, const QString& bq, const QStringList& timeFields);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void EnterTypedMode();

  double halfLifeDays_ = 100;
  double halfLifeRelativeUncertainty_ = 0;  // dT/T of the nuclide's half-life; 0 for a typed one
  bool updating_ = true;                    // re-entrance guard of the change handlers; set until the first show
  int todayYear_, todayMonth_, todayDay_;
  // Day-first order of the date dialog; the system's short date format when unset.
  std::optional<bool> dayFirstOverride_;

  QLabel* heading_ = nullptr;
  QLabel* elementCaption_ = nullptr;
  QLabel* elementLabel_ = nullptr;
  QToolButton* halfLifeModeButton_ = nullptr;
  QLabel* halfLifeLabel_ = nullptr;
  QLineEdit* halfLifeEdit_ = nullptr;
  QComboBox* halfLifeUnitBox_ = nullptr;
  QLabel* halfLifeError_ = nullptr;
  QLineEdit* becquerelEdit_ = nullptr;
  QLineEdit* curieEdit_ = nullptr;
  QLabel* errorLabel_ = nullptr;
  QLineEdit* yearsEdit_ = nullptr;
  QLineEdit* daysEdit_ = nullptr;
  QLineEdit* hoursEdit_ = nullptr;
  QLineEdit* minutesEdit_ = nullptr;
  QLineEdit* secondsEdit_ = nullptr;
  QToolButton* datesButton_ = nullptr;
  QToolButton* chainButton_ = nullptr;  // opens the decay chain calculator with this nuclide
  QLabel* timeError_ = nullptr;
  QLabel* faultLabel_ = nullptr;  // a result that cannot be calculated (overflow), in place of a message box
  QListWidget* resultList_ = nullptr;
  QPushButton* graphButton_ = nullptr;
  QPushButton* copyButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace halvora
