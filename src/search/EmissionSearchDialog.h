#pragma once
// The emission search window: finds the nuclides that emit a line of one
// kind inside an energy window and above a minimum intensity.
#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <optional>
#include <vector>

#include "data/NuclearData.h"
#include "data/Records.h"
#include "platform/BusyCursor.h"
#include "platform/CsvWriter.h"
#include "search/SearchRules.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace halvora {

// The progress gauge of the search: 0..100, repainted only when the shown
// value changes.
class SearchProgress : public QWidget {
  Q_OBJECT
 public:
  explicit SearchProgress(QWidget* parent = nullptr);
  int progress() const { return progress_; }
  // Clamps to 0..100.
  void setProgress(int percent);

 signals:
  void progressChanged(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int progress_ = 0;
};

class EmissionSearchDialog : public QDialog {
  Q_OBJECT
 public:
  EmissionSearchDialog(const NuclearData& data, QWidget* parent = nullptr);
  ~EmissionSearchDialog() override;

  // Sets the kind and the data directory, shows the window modally and
  // returns the nuclide index of the found row left selected, or -1.
  int ShowSearch(const std::filesystem::path& dataDir, EmissionKind emissionKind);

  // The first half of ShowSearch: the kind, the captions and the data
  // directory (the window is then shown by the caller).
  void Prepare(const std::filesystem::path& dataDir, EmissionKind emissionKind);
  // The nuclide index of the selected row of the found list, or -1.
  int SelectedNuclide() const;
  // The nuclide index a row of either list carries (its item data), or -1.
  static int NuclideOf(const QListWidgetItem* item);
  // True from a valid start until the loop has ended (also while stopping).
  bool IsSearching() const { return running_; }

  // The controls that tests and the main window drive.
  QLabel* EnergyLabel() const { return energyLabel_; }
  QLineEdit* EnergyEdit() const { return energyEdit_; }
  QLineEdit* RangeEdit() const { return rangeEdit_; }
  QLineEdit* IntensityEdit() const { return intensityEdit_; }
  QPushButton* SearchButton() const { return searchButton_; }
  QLabel* FoundListHeading() const { return foundListHeading_; }
  QListWidget* SearchList() const { return searchList_; }
  QListWidget* FoundList() const { return foundList_; }
  QPushButton* TransferButton() const { return transferButton_; }
  QPushButton* RemoveButton() const { return removeButton_; }
  QPushButton* AllButton() const { return allButton_; }
  SearchProgress* Gauge() const { return gauge_; }
  QPushButton* StopButton() const { return stopButton_; }
  QPushButton* OkButton() const { return okButton_; }
  QCheckBox* DescendantsBox() const { return descendantsBox_; }
  QCheckBox* ByIntensityBox() const { return byIntensityBox_; }
  QAction* CopyFoundAction() const { return copyFoundAction_; }
  QAction* CopySearchAction() const { return copySearchAction_; }
  QAction* ExportFoundCsvAction() const { return exportFoundCsvAction_; }
  QAction* CopyFoundTableAction() const { return copyFoundTableAction_; }

 signals:
  // After each row of the search list is searched, with the gauge value,
  // just before the window processes pending input.
  void rowSearched(int row, int percent);

 public slots:
  void searchAllKinds();
  void removeSelectedResults();
  void transferList();
  void runSearch();
  void stopSearch();
  void copyResults(int tag);
  // The found nuclides with their matching lines, as a CSV file or as
  // tab-separated text for a spreadsheet.
  void exportFoundAsCsv();
  void copyFoundTable();
  // Fills the found list from the last search's hits, in the order searched
  // or strongest line first.
  void showFound();
  // Escape: refused while a search runs, as closing is.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void SetSearchControls(bool searching);
  QStringList Rows(const QListWidget* list) const;
  std::vector<int> Nuclides(const QListWidget* list) const;
  // Replaces the rows of a list: texts[k] shows nuclide nuclides[k].
  static void SetRows(QListWidget* list, const QStringList& texts, const std::vector<int>& nuclides);
  void AddTableCommands();
  // The found list's nuclides with their lines, for the bounds of the search
  // that found them; false after a message when they cannot be read.
  bool FoundLines(DataTable& table);

  const NuclearData& data_;
  EmissionKind kind_ = kGamma;
  std::filesystem::path dataDir_;
  int stopFlag_ = 0;
  bool running_ = false;
  bool shown_ = false;
  std::optional<BusyCursor> busy_;
  std::optional<SearchBounds> foundBounds_;  // the bounds of the last search run
  bool foundWithDescendants_ = false;        // whether that search took the descendants
  std::vector<SearchHit> foundHits_;         // what it found, in the order searched

  // The controls (their object names are the historic control names).
  QFrame* bevel_ = nullptr;
  QLabel* energyLabel_ = nullptr;
  QLineEdit* energyEdit_ = nullptr;
  QLabel* energyUnitLabel_ = nullptr;
  QLabel* rangeLabel_ = nullptr;
  QLabel* plusMinusLabel_ = nullptr;
  QLineEdit* rangeEdit_ = nullptr;
  QLabel* rangeUnitLabel_ = nullptr;
  QLabel* intensityLabel_ = nullptr;
  QLineEdit* intensityEdit_ = nullptr;
  QLabel* percentLabel_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QLabel* searchListHeading_ = nullptr;
  QLabel* foundListHeading_ = nullptr;
  QListWidget* searchList_ = nullptr;
  QListWidget* foundList_ = nullptr;
  QPushButton* transferButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QPushButton* allButton_ = nullptr;
  SearchProgress* gauge_ = nullptr;
  QPushButton* stopButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QCheckBox* descendantsBox_ = nullptr;
  QCheckBox* byIntensityBox_ = nullptr;
  QAction* copyFoundAction_ = nullptr;
  QAction* copySearchAction_ = nullptr;
  QAction* exportFoundCsvAction_ = nullptr;
  QAction* copyFoundTableAction_ = nullptr;
};

}  // namespace halvora
