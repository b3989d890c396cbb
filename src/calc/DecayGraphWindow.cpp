/*
 * Runs a decay graph window: a PlotWidget that BuildDecayGraph fills from the window's own copy of
 * the request, under File, Edit, Scale and Options menus. Every rebuild draws from that request
 * with the current check marks of the three Draw options. A rebuild happens on the first show, on
 * Graph to Full Scale, on the control's full range request and on each Draw option. The settings
 * dialog instead reads and changes the plot's current state in place.
 */
#include "calc/DecayGraphWindow.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QShowEvent>

#include "calc/GraphSettingsDialog.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Printing.h"
#include "platform/WindowMenus.h"
#include "platform/WindowPlacement.h"
#include "plot/PlotWidget.h"

namespace halvora {

DecayGraphWindow::DecayGraphWindow(const DecayGraphRequest& request, QWidget* parent)
    : QMainWindow(parent), request_(request) {
  // The window deletes itself when it is closed, so nothing else owns it, and a pointer kept to it
  // must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  // A top-level window of its own even with a parent; placed by the system.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Graph Window"));

  graph_ = new PlotWidget(this);
  graph_->setObjectName(QStringLiteral("Graph"));
  SetupDecayGraphControl(graph_->State());
  graph_->SetFullRangeHandler([this] { showFullScale(); });
  setCentralWidget(graph_);

  const FileMenuActions file = AddFileMenu(
      *this, [this] { printPage(); }, [this] { pageSetup(); });
  printAction_ = file.print;
  pageSetupAction_ = file.pageSetup;
  closeAction_ = file.close;
  copyPictureAction_ =
      AddEditMenu(*this, {{QStringLiteral("&Copy as Bitmap"), {}, QKeySequence::Copy, [this] { copyPicture(); }}})
          .front();

  QMenu* scale = menuBar()->addMenu(QStringLiteral("&Scale"));
  fullScaleAction_ = scale->addAction(QStringLiteral("Graph to &Full Scale"), this, &DecayGraphWindow::showFullScale);
  scale->addSeparator();
  settingsAction_ =
      scale->addAction(QStringLiteral("Set Graph &Properties"), this, &DecayGraphWindow::openGraphSettings);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  linesAction_ = options->addAction(QStringLiteral("Draw &Line"), this, &DecayGraphWindow::toggleLines);
  pointsAction_ = options->addAction(QStringLiteral("Draw &Points"), this, &DecayGraphWindow::togglePoints);
  gridAction_ = options->addAction(QStringLiteral("Draw &Grid"), this, &DecayGraphWindow::toggleGrid);
  // Qt flips a checkable action's check mark before it emits triggered, so the handlers read the
  // new state when rebuildGraph runs.
  for (QAction* a : {linesAction_, pointsAction_, gridAction_}) {
    a->setCheckable(true);
    a->setChecked(true);
  }

  // Client area 576 x 382 below the menu bar.
  const QSize client = DecayGraphClientSize();
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void DecayGraphWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window. Only a
  // show the program asks for builds the graph and keeps the window on screen, so a restore does
  // not rebuild over what the settings dialog set.
  if (event->spontaneous()) return;
  rebuildGraph();
  KeepOnScreen(this);
}

void DecayGraphWindow::rebuildGraph() {
  DecayGraphOptions o;
  o.lines = linesAction_->isChecked();
  o.points = pointsAction_->isChecked();
  o.grid = gridAction_->isChecked();
  BuildDecayGraph(graph_->State(), request_, o);
  setWindowTitle(request_.caption);
}

bool DecayGraphWindow::PrintGraph(QPrinter& printer) { return graph_->Print(printer); }

void DecayGraphWindow::printPage() {
  if (Dialogs().print(SharedPrinter(), this)) PrintGraph(SharedPrinter());
}

void DecayGraphWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

void DecayGraphWindow::copyPicture() {
  BusyCursor busy;
  QGuiApplication::clipboard()->setImage(graph_->Picture());
}

void DecayGraphWindow::closeWindow() { close(); }

// The dialog opens with the plot's current title and ranges, with the time fields labelled in the
// request's time unit. On Cancel the plot is left as it is; on OK only fields that the dialog's
// accept let through reach ApplyGraphSettings.
void DecayGraphWindow::openGraphSettings() {
  GraphSettingsDialog dialog(request_.timeUnit, this);
  dialog.SetSettings(ReadGraphSettings(graph_->State()));
  if (dialog.exec() == QDialog::Accepted) ApplyGraphSettings(graph_->State(), dialog.Settings());
}

// The Draw options toggle their check mark when chosen, then rebuild.
void DecayGraphWindow::toggleLines() { rebuildGraph(); }
void DecayGraphWindow::togglePoints() { rebuildGraph(); }
void DecayGraphWindow::toggleGrid() { rebuildGraph(); }
void DecayGraphWindow::showFullScale() { rebuildGraph(); }

}  // namespace halvora
