#pragma once
// The decay chain calculator: a source of one or more nuclides with their
// amounts, a decay time, and what the source holds after that time (every
// member of its decay network) as a sortable table and a graph of every
// member's activity. Recalculates as the user types.
#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "chain/Inventory.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;
class QToolButton;

namespace halvora {

class InventoryTableModel;
class PlotWidget;

class DecayChainWindow : public QWidget {
  Q_OBJECT
 public:
  // data and values outlive the window.
  DecayChainWindow(const NuclearData& tables, const NuclideValues& nuclideValues, QWidget* parent = nullptr);
  ~DecayChainWindow() override;

  // One source row per nuclide (a name and an amount with its unit), and the
  // decay time fields (years, days, hours, minutes, seconds).
  struct SourceRow {
    QLineEdit* nuclide = nullptr;
    QLineEdit* amount = nullptr;
    QComboBox* unit = nullptr;
    QToolButton* remove = nullptr;
    QLabel* error = nullptr;
  };
  const std::vector<SourceRow>& Rows() const { return rows_; }
  SourceRow& AddSourceRow(const QString& nuclide = {}, const QString& amount = QStringLiteral("1"),
                          AmountUnit unit = AmountUnit::MBq);
  void RemoveSourceRow(int row);
  // Replaces the source with one nuclide and sets the time fields.
  void Seed(const QString& nuclide, const QString& amount, AmountUnit unit, const QStringList& timeFields = {});

  QLineEdit* TimeEdit(int field) const { return timeEdits_[field]; }  // 0 years .. 4 seconds
  QLabel* TimeError() const { return timeError_; }
  QTableView* Table() const { return table_; }
  InventoryTableModel* Model() const { return model_; }
  PlotWidget* Graph() const { return graph_; }
  QCheckBox* LogActivity() const { return logActivity_; }
  QCheckBox* LogTime() const { return logTime_; }
  QLabel* Summary() const { return summary_; }

  // Recalculates now (the edits do it after a short pause).
  void Recalculate();
  // Whether the activities carry their uncertainty from the half-lives (the
  // main window's Show Uncertainties); recalculates.
  void SetShowUncertainties(bool on);
  // The decay time of the fields in seconds, when they are readable.
  std::optional<double> DecaySeconds() const;

  // Tab-separated text of the selected rows (all rows when none is
  // selected), in the table's order.
  QString SelectedText() const;
  // Where Export CSV writes: asks the user, tests replace it.
  std::function<QString(QWidget*)> chooseCsvFile;

 public slots:
  void addSource();
  void copyResults();
  void exportCsv();
  void chooseDates();
  void scheduleRecalculation();
  void highlightSelectedMember();

 private:
  std::vector<int> RowOrder(bool selectedOnly) const;
  void RebuildGraph();
  void ShowMassNote();

  const NuclearData& data_;
  const NuclideValues& values_;
  bool showUncertainties_ = true;
  std::vector<SourceRow> rows_;
  QGridLayout* sourceGrid_ = nullptr;
  QLineEdit* timeEdits_[5] = {};
  QLabel* timeError_ = nullptr;
  QLabel* massNote_ = nullptr;
  QTableView* table_ = nullptr;
  InventoryTableModel* model_ = nullptr;
  QSortFilterProxyModel* sorted_ = nullptr;
  PlotWidget* graph_ = nullptr;
  QCheckBox* logActivity_ = nullptr;
  QCheckBox* logTime_ = nullptr;
  QLabel* summary_ = nullptr;
  QTimer* recalcTimer_ = nullptr;
  std::unique_ptr<InventoryCalculation> calc_;
  double seconds_ = 0;
  int sourceRowsMade_ = 0;
};

}  // namespace halvora
