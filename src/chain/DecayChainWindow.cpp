#include "chain/DecayChainWindow.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/CommandArguments.h"
#include "calc/DateIntervalDialog.h"
#include "calc/DecayCalc.h"
#include "chain/InventoryDump.h"
#include "chain/InventoryTableModel.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/NumberFormat.h"
#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"
#include "plot/PlotWidget.h"

namespace halvora {

namespace {

// A label whose text is drawn red through its palette's WindowText colour; used beside each source
// row and the time fields for validation messages.
QLabel* ErrorLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  label->setPalette(p);
  return label;
}

// Six significant digits in %g form, so 1234567 gives "1.23457e+06" and 0.5 gives "0.5"; 32
// characters hold any such text.
QString Figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return QString::fromLatin1(text);
}

}  // namespace

DecayChainWindow::DecayChainWindow(const NuclearData& tables, const NuclideValues& nuclideValues, QWidget* parent)
    : QWidget(parent, Qt::Window), data_(tables), values_(nuclideValues) {
  setObjectName(QStringLiteral("DecayChainWindow"));
  setWindowTitle(QStringLiteral("Decay Chain Calculator"));
  // The window is not deleted when closed, so its fields and last results are still there when it
  // is shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  resize(1100, 720);
  auto* layout = new QVBoxLayout(this);

  // The source: rows of nuclide, amount and unit.
  auto* sourceBox = new QGroupBox(QStringLiteral("Source"), this);
  auto* sourceLayout = new QVBoxLayout(sourceBox);
  sourceGrid_ = new QGridLayout;
  sourceGrid_->addWidget(new QLabel(QStringLiteral("Nuclide"), sourceBox), 0, 0);
  sourceGrid_->addWidget(new QLabel(QStringLiteral("Amount"), sourceBox), 0, 1);
  sourceGrid_->addWidget(new QLabel(QStringLiteral("Unit"), sourceBox), 0, 2);
  sourceGrid_->setColumnStretch(4, 1);
  sourceLayout->addLayout(sourceGrid_);
  auto* addButton = new QPushButton(QStringLiteral("&Add Nuclide"), sourceBox);
  addButton->setObjectName(QStringLiteral("AddNuclideBut"));
  addButton->setToolTip(QStringLiteral("Add a nuclide to the source (Ctrl+N)"));
  addButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  auto* addRow = new QHBoxLayout;
  addRow->addWidget(addButton);
  addRow->addSpacing(12);
  massNote_ = new QLabel(sourceBox);
  massNote_->setObjectName(QStringLiteral("MassNote"));
  massNote_->setWordWrap(true);
  addRow->addWidget(massNote_);
  addRow->addStretch(1);
  sourceLayout->addLayout(addRow);
  layout->addWidget(sourceBox);
  connect(addButton, &QPushButton::clicked, this, &DecayChainWindow::addSource);

  // The decay time, as in the decay calculator.
  auto* timeBox = new QGroupBox(QStringLiteral("Decay time"), this);
  auto* timeLayout = new QHBoxLayout(timeBox);
  const char* timeNames[5] = {"Years", "Days", "Hours", "Minutes", "Seconds"};
  const char* timeObjects[5] = {"YearEdit", "DayEdit", "HourEdit", "MinEdit", "SecEdit"};
  for (int k = 0; k < 5; ++k) {
    // The days field starts at 30 and the others at 0, so the window opens with a 30-day decay
    // time.
    timeEdits_[k] = new QLineEdit(k == 1 ? QStringLiteral("30") : QStringLiteral("0"), timeBox);
    timeEdits_[k]->setObjectName(QLatin1String(timeObjects[k]));
    timeEdits_[k]->setMaximumWidth(110);
    timeLayout->addWidget(timeEdits_[k]);
    timeLayout->addWidget(new QLabel(QLatin1String(timeNames[k]), timeBox));
    // textEdited fires only on user edits, not on setText, which is why Seed and chooseDates call
    // Recalculate themselves.
    connect(timeEdits_[k], &QLineEdit::textEdited, this, &DecayChainWindow::scheduleRecalculation);
  }
  auto* dates = new QPushButton(QStringLiteral("Decay &Dates ..."), timeBox);
  dates->setObjectName(QStringLiteral("DateSelBut"));
  timeLayout->addWidget(dates);
  connect(dates, &QPushButton::clicked, this, &DecayChainWindow::chooseDates);
  timeError_ = ErrorLabel(timeBox);
  timeError_->setObjectName(QStringLiteral("ErrTmeLabel"));
  timeLayout->addWidget(timeError_, 1);
  layout->addWidget(timeBox);

  // The results: table and graph side by side.
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  model_ = new InventoryTableModel(this);
  sorted_ = new QSortFilterProxyModel(this);
  sorted_->setSourceModel(model_);
  // The proxy sorts on the Qt::UserRole data the model supplies, not on the displayed text.
  sorted_->setSortRole(Qt::UserRole);
  table_ = new QTableView(splitter);
  table_->setObjectName(QStringLiteral("ResultTable"));
  table_->setModel(sorted_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setDefaultSectionSize(20);
  table_->horizontalHeader()->setStretchLastSection(true);
  graph_ = new PlotWidget(splitter);
  graph_->setObjectName(QStringLiteral("ChainGraph"));
  graph_->setMinimumSize(360, 260);
  splitter->addWidget(table_);
  splitter->addWidget(graph_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);
  // A change of selection redraws the graph; RebuildGraph highlights a member only when exactly
  // one row is selected.
  connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DecayChainWindow::highlightSelectedMember);

  auto* bottom = new QHBoxLayout;
  logActivity_ = new QCheckBox(QStringLiteral("&Log activity axis"), this);
  logActivity_->setObjectName(QStringLiteral("LogActivityBox"));
  logActivity_->setChecked(true);
  logTime_ = new QCheckBox(QStringLiteral("Log &time axis"), this);
  logTime_->setObjectName(QStringLiteral("LogTimeBox"));
  connect(logActivity_, &QCheckBox::toggled, this, [this] { RebuildGraph(); });
  connect(logTime_, &QCheckBox::toggled, this, [this] { RebuildGraph(); });
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("SummaryLabel"));
  auto* copy = new QPushButton(QStringLiteral("&Copy"), this);
  copy->setObjectName(QStringLiteral("CpyBtn"));
  copy->setToolTip(QStringLiteral("Copy the selected rows (all rows when none is selected) as tab-separated text"));
  auto* csv = new QPushButton(QStringLiteral("&Export CSV ..."), this);
  csv->setObjectName(QStringLiteral("CsvBtn"));
  auto* close = new QPushButton(QStringLiteral("Close"), this);
  close->setObjectName(QStringLiteral("OKBtn"));
  bottom->addWidget(logActivity_);
  bottom->addWidget(logTime_);
  bottom->addWidget(summary_, 1);
  bottom->addWidget(copy);
  bottom->addWidget(csv);
  bottom->addWidget(close);
  layout->addLayout(bottom);
  connect(copy, &QPushButton::clicked, this, &DecayChainWindow::copyResults);
  connect(csv, &QPushButton::clicked, this, &DecayChainWindow::exportCsv);
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // Bound to the table alone, so the standard copy key copies results only while the table has
  // focus and leaves copying in the line edits alone.
  auto* copyKey = new QShortcut(QKeySequence::Copy, table_);
  copyKey->setContext(Qt::WidgetShortcut);
  connect(copyKey, &QShortcut::activated, this, &DecayChainWindow::copyResults);
  auto* closeKey = new QShortcut(QKeySequence::Close, this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  auto* saveKey = new QShortcut(QKeySequence::Save, this);
  connect(saveKey, &QShortcut::activated, this, &DecayChainWindow::exportCsv);

  // Each edit restarts this 60 ms single-shot timer, so edits 20 ms apart trigger one Recalculate
  // 60 ms after the last of them.
  recalcTimer_ = new QTimer(this);
  recalcTimer_->setSingleShot(true);
  recalcTimer_->setInterval(60);
  connect(recalcTimer_, &QTimer::timeout, this, &DecayChainWindow::Recalculate);

  // A replaceable member: exportCsv asks it for the target file and does nothing when it is unset
  // or returns an empty name.
  chooseCsvFile = [](QWidget* owner) {
    return Dialogs().saveFileName(owner, QStringLiteral("Export CSV"), QStringLiteral("inventory.csv"),
                                  QStringLiteral("CSV files (*.csv);;All files (*)"));
  };
  ShowMassNote();
}

DecayChainWindow::~DecayChainWindow() = default;

// When the nuclide values are not loaded, shows why mass units are unavailable and hands the same
// note to the model; an empty note hides the label.
void DecayChainWindow::ShowMassNote() {
  const QString note =
      values_.IsLoaded()
          ? QString()
          : QStringLiteral("Mass units are unavailable: %1").arg(QString::fromStdString(values_.Unavailable()));
  massNote_->setText(note);
  massNote_->setVisible(!note.isEmpty());
  model_->massNote = note;
}

DecayChainWindow::SourceRow& DecayChainWindow::AddSourceRow(const QString& nuclide, const QString& amount,
                                                            AmountUnit unit) {
  SourceRow row;
  QWidget* box = sourceGrid_->parentWidget();
  // sourceRowsMade_ only grows, so object names stay unique after removals: after rows 1, 2 and 3
  // and the removal of row 2, the next row is named 4.
  const int n = ++sourceRowsMade_;
  row.nuclide = new QLineEdit(nuclide, box);
  row.nuclide->setObjectName(QStringLiteral("NuclideEdit%1").arg(n));
  row.nuclide->setPlaceholderText(QStringLiteral("e.g. Ra-226"));
  row.nuclide->setMaximumWidth(120);
  row.amount = new QLineEdit(amount, box);
  row.amount->setObjectName(QStringLiteral("AmountEdit%1").arg(n));
  row.amount->setMaximumWidth(140);
  row.unit = new QComboBox(box);
  row.unit->setObjectName(QStringLiteral("UnitBox%1").arg(n));
  row.unit->addItems(AmountUnitNames());
  // Without loaded values, each mass unit is disabled in the combo box's item model and carries
  // the reason as its tooltip.
  if (!values_.IsLoaded())
    if (auto* items = qobject_cast<QStandardItemModel*>(row.unit->model()))
      for (int k = 0; k < AmountUnitNames().size(); ++k)
        if (IsMassUnit(AmountUnit(k))) {
          items->item(k)->setEnabled(false);
          items->item(k)->setToolTip(
              QStringLiteral("Mass units are unavailable: %1").arg(QString::fromStdString(values_.Unavailable())));
        }
  // The unit is set before its signal is connected, so this alone schedules nothing; the call at
  // the end of the method does.
  row.unit->setCurrentIndex(int(unit));
  row.remove = new QToolButton(box);
  row.remove->setText(QStringLiteral("Remove"));
  row.remove->setToolTip(QStringLiteral("Remove this nuclide from the source"));
  row.error = ErrorLabel(box);
  // The returned reference into rows_ stays valid only until the next push_back or erase on rows_.
  rows_.push_back(row);
  const int at = int(rows_.size());
  sourceGrid_->addWidget(row.nuclide, at, 0);
  sourceGrid_->addWidget(row.amount, at, 1);
  sourceGrid_->addWidget(row.unit, at, 2);
  sourceGrid_->addWidget(row.remove, at, 3);
  sourceGrid_->addWidget(row.error, at, 4);
  connect(row.nuclide, &QLineEdit::textEdited, this, &DecayChainWindow::scheduleRecalculation);
  connect(row.amount, &QLineEdit::textEdited, this, &DecayChainWindow::scheduleRecalculation);
  connect(row.unit, &QComboBox::currentIndexChanged, this, &DecayChainWindow::scheduleRecalculation);
  // The handler finds its row by button pointer rather than by a captured index, because removing
  // an earlier row shifts the indices.
  QToolButton* remove = row.remove;
  connect(remove, &QToolButton::clicked, this, [this, remove] {
    for (std::size_t k = 0; k < rows_.size(); ++k)
      if (rows_[k].remove == remove) RemoveSourceRow(int(k));
  });
  scheduleRecalculation();
  return rows_.back();
}

// An index outside rows_ is ignored. The row is copied before erase so its widgets can still be
// reached; deleteLater defers deletion because this can run inside the remove button's own click
// handler.
void DecayChainWindow::RemoveSourceRow(int index) {
  if (index < 0 || index >= int(rows_.size())) return;
  const SourceRow row = rows_[std::size_t(index)];
  for (QWidget* w :
       {static_cast<QWidget*>(row.nuclide), static_cast<QWidget*>(row.amount), static_cast<QWidget*>(row.unit),
        static_cast<QWidget*>(row.remove), static_cast<QWidget*>(row.error)}) {
    sourceGrid_->removeWidget(w);
    w->hide();
    w->deleteLater();
  }
  rows_.erase(rows_.begin() + index);
  // The rows below move up one line.
  for (std::size_t k = std::size_t(index); k < rows_.size(); ++k) {
    const SourceRow& r = rows_[k];
    const int at = int(k) + 1;
    sourceGrid_->addWidget(r.nuclide, at, 0);
    sourceGrid_->addWidget(r.amount, at, 1);
    sourceGrid_->addWidget(r.unit, at, 2);
    sourceGrid_->addWidget(r.remove, at, 3);
    sourceGrid_->addWidget(r.error, at, 4);
  }
  sourceGrid_->activate();
  sourceGrid_->parentWidget()->update();
  scheduleRecalculation();
}

// Replaces the whole source with one row; a missing entry in timeFields keeps that field's current
// text through value's default.
void DecayChainWindow::Seed(const QString& nuclide, const QString& amount, AmountUnit unit,
                            const QStringList& timeFields) {
  while (!rows_.empty()) RemoveSourceRow(int(rows_.size()) - 1);
  AddSourceRow(nuclide, amount, unit);
  for (int k = 0; k < 5; ++k) timeEdits_[k]->setText(timeFields.value(k, timeEdits_[k]->text()));
  // Without a nuclide the name is the first thing to type.
  if (nuclide.isEmpty()) rows_.front().nuclide->setFocus();
  Recalculate();
}

void DecayChainWindow::addSource() {
  SourceRow& row = AddSourceRow(QString(), QStringLiteral("1"), AmountUnit::MBq);
  row.nuclide->setFocus();
}

void DecayChainWindow::scheduleRecalculation() { recalcTimer_->start(); }

// The five fields are combined into days by DecayTimeDays; unreadable, infinite or negative totals
// give no value, and e.g. 1 day gives 86400 seconds.
std::optional<double> DecayChainWindow::DecaySeconds() const {
  DecayFields fields;
  fields.years = timeEdits_[0]->text();
  fields.days = timeEdits_[1]->text();
  fields.hours = timeEdits_[2]->text();
  fields.minutes = timeEdits_[3]->text();
  fields.seconds = timeEdits_[4]->text();
  double days = 0;
  int failed = -1;
  if (!DecayTimeDays(fields, days, failed) || !std::isfinite(days) || days < 0) return std::nullopt;
  return days * kSecondsPerDay;
}

// Recalculates only when the setting actually changes.
void DecayChainWindow::SetShowUncertainties(bool on) {
  if (showUncertainties_ == on) return;
  showUncertainties_ = on;
  Recalculate();
}

// Stopping the timer keeps a pending run from repeating this work. Each row is checked in turn
// (name, table lookup, amount, conversion to atoms); the first error found is shown beside the
// row, the row is left out and the whole result is withheld.
void DecayChainWindow::Recalculate() {
  recalcTimer_->stop();
  bool ok = true;
  std::vector<InventoryEntry> entries;
  for (SourceRow& row : rows_) {
    QString error;
    InventoryEntry e;
    const QString name = row.nuclide->text().trimmed();
    const auto amount = ParseNumber(row.amount->text().trimmed());
    // currentIndex is -1 for a combo box with no selection, so it is clamped to the first unit.
    e.unit = AmountUnit(std::max(0, row.unit->currentIndex()));
    if (name.isEmpty()) {
      error = QStringLiteral("Type a nuclide name, such as Ra-226.");
    } else {
      try {
        e.nuclide = NuclideArgument(data_, name);
      } catch (const BadArgument&) {
        error = QStringLiteral("There is no nuclide named \"%1\".").arg(name);
      }
    }
    if (error.isEmpty()) {
      if (!amount || !std::isfinite(*amount) || *amount < 0) {
        error = QStringLiteral("The amount \"%1\" is not a number of 0 or more.").arg(row.amount->text());
      } else {
        e.amount = *amount;
        try {
          EntryAtoms(data_, values_, e);
        } catch (const InventoryError& bad) {
          // The first letter is upper-cased and a full stop added, so a message "x y" shows as "X
          // y.".
          error = bad.message().left(1).toUpper() + bad.message().mid(1) + QLatin1Char('.');
        }
      }
    }
    row.error->setText(error);
    if (error.isEmpty())
      entries.push_back(e);
    else
      ok = false;
  }
  const auto seconds = DecaySeconds();
  if (!seconds)
    timeError_->setText(QStringLiteral("*Time values have incorrect format*"));
  else if (*seconds > kLongestDecaySeconds)
    timeError_->setText(QStringLiteral("*The decay time is longer than 1E30 years*"));
  else
    timeError_->clear();
  // A time beyond kLongestDecaySeconds is refused as well as an unreadable one.
  if (!seconds || *seconds > kLongestDecaySeconds) ok = false;
  // The prompt appears only when there are no valid rows and nothing else is wrong; rows that all
  // fail have already set ok to false.
  if (entries.empty() && ok) {
    ok = false;
    summary_->setText(QStringLiteral("Add a nuclide to the source."));
  }
  if (!ok) {
    // An invalid field clears the results; its error stands beside it.
    calc_.reset();
    model_->Clear();
    RebuildGraph();
    // With no rows the summary keeps the prompt set above; otherwise it is cleared because each
    // error stands beside its own field.
    if (!rows_.empty()) summary_->clear();
    return;
  }
  try {
    calc_ = std::make_unique<InventoryCalculation>(data_, values_, entries);
    calc_->SetWithUncertainties(showUncertainties_);
  } catch (const InventoryError& e) {
    calc_.reset();
    model_->Clear();
    summary_->setText(e.message());
    RebuildGraph();
    return;
  }
  // seconds_ changes only on a successful calculation, so the graph always pairs it with the calc_
  // it came from.
  seconds_ = *seconds;
  const InventoryState state = calc_->At(seconds_);
  model_->SetState(state);
  table_->resizeColumnsToContents();
  int held = 0;
  // Counts the members whose half-life is unknown and which the calculation holds as stable.
  for (const InventoryRow& r : state.rows) held += r.unknownHalfLife ? 1 : 0;
  QString text = QStringLiteral("%1 members; total activity %2 Bq (%3 Ci)")
                     .arg(state.rows.size())
                     .arg(Figure(state.totalActivity), Figure(state.totalActivity / kBqPerCurie));
  if (state.leftNetwork > 0) text += QStringLiteral("; left the network: %1 atoms").arg(Figure(state.leftNetwork));
  if (held > 0) text += QStringLiteral("; %1 held stable (half-life unknown)").arg(held);
  summary_->setText(text);
  RebuildGraph();
}

// Without results, or with a decay time of 0, the graph is emptied and its legend hidden; the
// title asks for a decay time only when results exist. The changes are made between
// SetPlotting(false) and SetPlotting(true).
void DecayChainWindow::RebuildGraph() {
  PlotModel& g = graph_->State();
  if (!calc_ || !(seconds_ > 0)) {
    g.SetPlotting(false);
    g.ClearSeries();
    PlotAppearance a = g.Appearance();
    a.graphTitle = calc_ ? QStringLiteral("Give a decay time to see the graph") : QString();
    g.SetAppearance(a);
    PlotLegend legend = g.Legend();
    legend.visible = false;
    g.SetLegend(legend);
    g.SetPlotting(true);
    graph_->update();
    return;
  }
  InventoryGraphOptions options;
  options.logActivity = logActivity_->isChecked();
  options.logTime = logTime_->isChecked();
  const QModelIndexList selected = table_->selectionModel()->selectedRows();
  // The selected view row is mapped through the proxy to the model's own row before it is used as
  // the highlighted member.
  if (selected.size() == 1) options.highlightMember = sorted_->mapToSource(selected.first()).row();
  try {
    BuildInventoryGraph(g, *calc_, seconds_, graph_->size(), options);
  } catch (const std::exception&) {
    g.ClearSeries();
  }
  graph_->update();
}

void DecayChainWindow::highlightSelectedMember() { RebuildGraph(); }

// Model row indices in the order the sorted table shows them; with selectedOnly, just the rows
// selected in the view.
std::vector<int> DecayChainWindow::RowOrder(bool selectedOnly) const {
  std::vector<int> order;
  const QItemSelectionModel* selection = table_->selectionModel();
  for (int r = 0; r < sorted_->rowCount(); ++r) {
    const QModelIndex index = sorted_->index(r, 0);
    if (selectedOnly && !selection->isRowSelected(r, QModelIndex())) continue;
    order.push_back(sorted_->mapToSource(index).row());
  }
  return order;
}

// Returns the selected rows, or all rows when none is selected, and empty text when there are no
// results.
QString DecayChainWindow::SelectedText() const {
  if (!model_->HasResults()) return {};
  std::vector<int> order = RowOrder(true);
  if (order.empty()) order = RowOrder(false);
  return InventoryText(model_->State(), order, false);
}

void DecayChainWindow::copyResults() {
  const QString text = SelectedText();
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

// The target is checked with SaveTargetProblem before the text is built, and the CSV text (the
// same rows as a full copy, in displayed order) is written as UTF-8.
void DecayChainWindow::exportCsv() {
  if (!model_->HasResults()) {
    ShowInfo(QStringLiteral("Export CSV"), QStringLiteral("There are no results to export: correct the fields first."));
    return;
  }
  const QString file = chooseCsvFile ? chooseCsvFile(this) : QString();
  if (file.isEmpty()) return;
  if (const QString problem = SaveTargetProblem(file); !problem.isEmpty()) {
    ShowError(QStringLiteral("Export CSV"), QStringLiteral("Cannot write %1: %2").arg(file, problem));
    return;
  }
  const QByteArray bytes = InventoryText(model_->State(), RowOrder(false), true).toUtf8();
  if (const QString reason = WriteWholeFile(file, bytes); !reason.isEmpty())
    ShowError(QStringLiteral("Export CSV"), QStringLiteral("Cannot write %1: %2").arg(file, reason));
}

// The dialog opens spanning 1 January of this year to today, with day and month placed in the
// order the dialog's DayFirst asks for.
void DecayChainWindow::chooseDates() {
  DateIntervalDialog dates(this);
  const QDate today = QDate::currentDate();
  const QString day = QString::number(today.day()), month = QString::number(today.month());
  dates.SetDates(QStringLiteral("1"), QStringLiteral("1"), QString::number(today.year()),
                 dates.DayFirst() ? day : month, dates.DayFirst() ? month : day, QString::number(today.year()));
  if (dates.exec() != QDialog::Accepted) return;
  // The accepted total in days goes into the days field and every other field is zeroed, so the
  // time equals the interval exactly.
  const QString fields[5] = {QStringLiteral("0"), dates.TotalDaysLabel()->text(), QStringLiteral("0"),
                             QStringLiteral("0"), QStringLiteral("0")};
  for (int k = 0; k < 5; ++k) timeEdits_[k]->setText(fields[k]);
  // setText does not emit textEdited, so the results are refreshed directly.
  Recalculate();
}

}  // namespace halvora
