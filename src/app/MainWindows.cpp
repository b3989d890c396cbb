// The windows the main window opens: the decay calculator and its graphs,
// the emission search.
#include <QAction>
#include <QListWidget>
#include <QToolButton>

#include "app/Main_.h"
#include "calc/Calc_.h"
#include "calc/Graph_.h"
#include "charts/NucTble_.h"
#include "charts/Period_.h"
#include "search/Search_.h"
#include "series/Series_.h"

namespace halvora {

void TMainWin::CreateChildWindows() {
  // Created once and kept hidden until used: the periodic table, then the calculator.
  perTable_ = new TPerTable(data_, this);
  // Both stay null until this runs, which is why the click handlers test them first.
  calcDlg_ = new TCalcDlg(this);
  // The lambda captures nothing; each request opens one more graph window, so several can be open
  // at once.
  connect(calcDlg_, &TCalcDlg::graphRequested, this, [](const DecayGraphRequest& request) {
    auto* graph = new TGraphWin(request);  // a new independent window per request; deleted when closed
    graph->show();
  });
}

void TMainWin::ConnectWindows() {
  // Each toolbar button and its menu action share one slot, so both routes behave alike;
  // mnGeNuclidesTable opens the abundance chart as well.
  connect(periodSpBut_, &QToolButton::clicked, this, &TMainWin::mnPeriodTableClick);
  connect(Action(QStringLiteral("mnPeriodTable")), &QAction::triggered, this, &TMainWin::mnPeriodTableClick);
  connect(abunSpBut_, &QToolButton::clicked, this, &TMainWin::AbunSpButClick);
  connect(seriesSBut_, &QToolButton::clicked, this, &TMainWin::SeriesSButClick);
  connect(Action(QStringLiteral("mnDecaySeries")), &QAction::triggered, this, &TMainWin::SeriesSButClick);
  connect(Action(QStringLiteral("mnGeNuclidesTable")), &QAction::triggered, this, &TMainWin::AbunSpButClick);
  connect(calcSBut_, &QToolButton::clicked, this, &TMainWin::CalcSButClick);
  connect(Action(QStringLiteral("mnDecayCalc")), &QAction::triggered, this, &TMainWin::CalcSButClick);
  // Each search action passes its own data() value as the tag, read when it is triggered;
  // capturing a gives one lambda per action.
  for (const char* name : {"mnAlphas", "mnBetas", "mnGammas", "mnXRays"}) {
    QAction* a = Action(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, a] { mSearchClick(a->data().toInt()); });
  }
}

void TMainWin::CalcSButClick() {
  if (!calcDlg_) return;
  const QListWidgetItem* item = nuclideList_->currentItem();
  // A current item that is not selected counts as no choice, and an empty name is passed with it.
  const bool selected = item && item->isSelected();
  calcDlg_->SeedAndShow(selected, selected ? item->text() : QString(), CurrentElement, CurrentHalfLife);
}

void TMainWin::mnPeriodTableClick() {
  if (!perTable_) return;
  const int z = perTable_->PickElement();
  // Any pick outside 1..kElementCount leaves the selected element unchanged.
  if (z >= 1 && z <= kElementCount) SelectElement(z);
}

void TMainWin::AbunSpButClick() {
  auto* chart = new TAbunWin(data_, QSize(GraphWidth, GraphHeight));  // deleted when closed
  // The size on close becomes GraphWidth and GraphHeight, shared with the series window, so the
  // next window of either kind opens at that size.
  connect(chart, &TAbunWin::closedWithSize, this, [this](QSize size) {
    GraphWidth = size.width();
    GraphHeight = size.height();
  });
  chart->show();
}

void TMainWin::SeriesSButClick() {
  const int i = CurrentNuclide();
  // A negative index means no current nuclide: nothing opens and focus stays where it is.
  if (i < 0) return;
  // A nuclide whose name gives no mass number opens nothing.
  TSeriesWin* series = OpenSeriesWindow(data_, i, QSize(GraphWidth, GraphHeight));
  if (series)
    connect(series, &TSeriesWin::closedWithSize, this, [this](QSize size) {
      GraphWidth = size.width();
      GraphHeight = size.height();
    });
  // Focus goes back to the element list whether or not a window opened.
  elementList_->setFocus();
}

void TMainWin::mSearchClick(int tag) {
  int found = -1;
  {
    // The search window lives only in this block, so it is gone before SelectNuclide runs; a
    // negative result leaves the selection as it was.
    TSearchWin search(data_, this);
    found = search.ShowSearch(ProgramDir.toStdString(), tag);
  }
  if (found >= 0) SelectNuclide(found);
}

}  // namespace halvora
