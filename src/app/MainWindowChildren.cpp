// The windows the main window opens: the decay calculator and its graphs,
// the emission search.
#include <QAction>
#include <QListWidget>
#include <QToolButton>

#include "app/CommandArguments.h"
#include "app/MainWindow.h"
#include "calc/DecayCalculatorDialog.h"
#include "calc/DecayGraphWindow.h"
#include "chain/DecayChainWindow.h"
#include "chain/Inventory.h"
#include "charts/NuclideChartWindow.h"
#include "charts/PeriodicTableDialog.h"
#include "platform/RecordText.h"
#include "search/EmissionSearchDialog.h"
#include "series/DecaySeriesWindow.h"

namespace halvora {

void MainWindow::CreateChildWindows() {
  // Created once and kept hidden until used: the periodic table, then the calculator.
  perTable_ = new PeriodicTableDialog(data_, this);
  calcDlg_ = new DecayCalculatorDialog(this);
  connect(calcDlg_, &DecayCalculatorDialog::graphRequested, this, [](const DecayGraphRequest& request) {
    auto* graph = new DecayGraphWindow(request);  // a new independent window per request; deleted when closed
    graph->show();
  });
  connect(calcDlg_, &DecayCalculatorDialog::chainRequested, this,
          [this](const QString& nuclide, const QString& bq, const QStringList& times) {
            OpenDecayChainWith(nuclide, bq, QStringLiteral("Bq"), times);
          });
}

void MainWindow::ConnectWindows() {
  connect(periodSpBut_, &QToolButton::clicked, this, &MainWindow::openPeriodicTable);
  connect(Action(QStringLiteral("mnPeriodTable")), &QAction::triggered, this, &MainWindow::openPeriodicTable);
  connect(abunSpBut_, &QToolButton::clicked, this, &MainWindow::openNuclideChart);
  connect(seriesSBut_, &QToolButton::clicked, this, &MainWindow::openDecaySeries);
  connect(Action(QStringLiteral("mnDecaySeries")), &QAction::triggered, this, &MainWindow::openDecaySeries);
  connect(Action(QStringLiteral("mnGeNuclidesTable")), &QAction::triggered, this, &MainWindow::openNuclideChart);
  connect(calcSBut_, &QToolButton::clicked, this, &MainWindow::openDecayCalculator);
  connect(Action(QStringLiteral("mnDecayCalc")), &QAction::triggered, this, &MainWindow::openDecayCalculator);
  connect(Action(QStringLiteral("mnDecayChain")), &QAction::triggered, this, &MainWindow::openDecayChain);
  for (const char* name : {"mnAlphas", "mnBetas", "mnGammas", "mnXRays"}) {
    QAction* a = Action(QLatin1String(name));
    connect(a, &QAction::triggered, this,
            [this, a] { openEmissionSearch(kEmissionKinds[std::size_t(a->data().toInt())]); });
  }
}

void MainWindow::openDecayCalculator() {
  if (!calcDlg_) return;
  const QListWidgetItem* item = nuclideList_->currentItem();
  const bool selected = item && item->isSelected();
  // The half-life's uncertainty goes with it when the pages show uncertainties.
  const int nuclide = selected ? CurrentNuclide() : -1;
  const double relative =
      nuclide >= 0 && ShownUncertainties() ? ShownUncertainties()->RelativeHalfLife(nuclide, data_) : 0;
  calcDlg_->SeedAndShow(selected, selected ? item->text() : QString(), currentElement_, currentHalfLife_, relative);
}

void MainWindow::openDecayChain() {
  // The main window's nuclide: 1 MBq of it, or 1 g when it does not decay.
  const int i = CurrentNuclide();
  QString name, unit = QStringLiteral("MBq");
  if (i >= 0) {
    name = FromRecord(data_.Nuclide(i).Name);
    const auto halfLife = HalfLifeSeconds(data_.Nuclide(i).HalfLife);
    if (!halfLife || !std::isfinite(*halfLife)) unit = QStringLiteral("g");
  }
  OpenDecayChainWith(name, QStringLiteral("1"), unit, {});
}

void MainWindow::OpenDecayChainWith(const QString& nuclide, const QString& amount, const QString& unit,
                                    const QStringList& timeFields) {
  if (!chainWin_) {
    LoadNuclideValues(options_.dataDir.toStdString(), data_, values_);
    chainWin_ = new DecayChainWindow(data_, values_, this);
    chainWin_->SetShowUncertainties(showUncertainties_);
  }
  // A name the data does not know (a typed half-life) leaves the source row empty.
  QString name = nuclide.trimmed().section(QLatin1Char(' '), 0, 0);
  try {
    if (!name.isEmpty()) NuclideArgument(data_, name);
  } catch (const BadArgument&) {
    name.clear();
  }
  chainWin_->Seed(name, amount, AmountUnitFromText(unit).value_or(AmountUnit::MBq), timeFields);
  chainWin_->show();
  chainWin_->raise();
  chainWin_->activateWindow();
}

void MainWindow::openPeriodicTable() {
  if (!perTable_) return;
  const int z = perTable_->PickElement();
  if (z >= 1 && z <= kElementCount) SelectElement(z);
}

void MainWindow::openNuclideChart() {
  auto* chart = new NuclideChartWindow(data_, QSize(graphWidth_, graphHeight_));  // deleted when closed
  connect(chart, &NuclideChartWindow::closedWithSize, this, [this](QSize size) {
    graphWidth_ = size.width();
    graphHeight_ = size.height();
  });
  connect(chart, &NuclideChartWindow::nuclideChosen, this, [this](int index) {
    SelectNuclide(index);
    raise();
    activateWindow();
  });
  // Opens on the nuclide shown, or on the element's first nuclide.
  const int shown = CurrentNuclide() >= 0 ? CurrentNuclide() : elementStart_;
  chart->ShowNuclide(shown);
  chart->show();
}

void MainWindow::openDecaySeries() {
  const int i = CurrentNuclide();
  if (i < 0) return;
  // A nuclide whose name gives no mass number opens nothing.
  DecaySeriesWindow* series = OpenSeriesWindow(data_, i, QSize(graphWidth_, graphHeight_));
  if (series)
    connect(series, &DecaySeriesWindow::closedWithSize, this, [this](QSize size) {
      graphWidth_ = size.width();
      graphHeight_ = size.height();
    });
  elementList_->setFocus();
}

void MainWindow::openEmissionSearch(EmissionKind kind) {
  int found = -1;
  {
    EmissionSearchDialog search(data_, this);
    found = search.ShowSearch(programDir_.toStdString(), kind);
  }
  if (found >= 0) SelectNuclide(found);
}

}  // namespace halvora
