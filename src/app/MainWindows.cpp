// The windows the main window opens: the decay calculator and its graphs,
// the emission search.
#include <QAction>
#include <QListWidget>
#include <QToolButton>

#include "app/Main_.h"
#include "calc/Calc_.h"
#include "calc/Graph_.h"
#include "search/Search_.h"

namespace halvora {

void TMainWin::CreateChildWindows() {
  // Created once and kept hidden until used.
  calcDlg_ = new TCalcDlg(this);
  connect(calcDlg_, &TCalcDlg::graphRequested, this, [](const DecayGraphRequest& request) {
    auto* graph = new TGraphWin(request);  // a new independent window per request; deleted when closed
    graph->show();
  });
}

void TMainWin::ConnectWindows() {
  connect(calcSBut_, &QToolButton::clicked, this, &TMainWin::CalcSButClick);
  connect(Action(QStringLiteral("mnDecayCalc")), &QAction::triggered, this, &TMainWin::CalcSButClick);
  for (const char* name : {"mnAlphas", "mnBetas", "mnGammas", "mnXRays"}) {
    QAction* a = Action(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, a] { mSearchClick(a->data().toInt()); });
  }
}

void TMainWin::CalcSButClick() {
  if (!calcDlg_) return;
  const QListWidgetItem* item = nuclideList_->currentItem();
  const bool selected = item && item->isSelected();
  calcDlg_->SeedAndShow(selected, selected ? item->text() : QString(), CurrentElement, CurrentHalfLife);
}

void TMainWin::mSearchClick(int tag) {
  int found = -1;
  {
    TSearchWin search(data_, this);
    found = search.ShowSearch(ProgramDir.toStdString(), tag);
  }
  if (found >= 0) SelectNuclide(found);
}

}  // namespace halvora
