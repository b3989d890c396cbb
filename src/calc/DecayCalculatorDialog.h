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
  // brings it to the front when it is already shown.
  void SeedAndShow(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
                   const QString& currentHalfLife);
  // The seeding alone: the time fields to 0, and the nuclide's half-life, or
  // the typed half-life mode with 100 days when there is no nuclide or it has
  // no half-life ("stable", "?"). The activity fields keep their contents.
  void Seed(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
            const QString& currentHalfLife);

  double HalfLifeDays = 100;
  bool Updating = true;  // re-entrance guard of the change handlers; set until the first show
  int TodayYear, TodayMonth, TodayDay;
  // Day-first order of the date dialog; the system's short date format when unset.
  std::optional<bool> DayFirstOverride;

  QLabel* Heading;
  QLabel* ChemicalLabel;
  QLabel* Element;
  QToolButton* HalfLBut;
  QLabel* HalfLife;
  QLineEdit* HalfLEdit;
  QComboBox* TimeComBox;
  QLabel* HalfErrorLabel;
  QLineEdit* BqEdit;
  QLineEdit* CiEdit;
  QLabel* ErrorLabel;
  QLineEdit* YearEdit;
  QLineEdit* DayEdit;
  QLineEdit* HourEdit;
  QLineEdit* MinEdit;
  QLineEdit* SecEdit;
  QToolButton* DateSelBut;
  QToolButton* ChainBut;  // opens the decay chain calculator with this nuclide
  QLabel* ErrTmeLabel;
  QLabel* FaultLabel;  // a result that cannot be calculated (overflow), in place of a message box
  QListWidget* ResultBox;
  QPushButton* GraphBut;
  QPushButton* CpyBtn;
  QPushButton* PrintBut;
  QPushButton* OKBtn;

  // Handlers.
  void FormShow();
  void CalcFinal();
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
};

}  // namespace halvora
