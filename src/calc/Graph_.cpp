/*
 * Runs TGraphWin, a graph window whose TxyGraph plot is set up by SetupDecayGraphControl and sized
 * to a 576 x 382 client area, with its File, Edit, Scale and Options menus built here action by
 * action. The window keeps its own copy of the request. FormShow builds the graph on the first
 * show the program asks for, and again for Graph to Full Scale and for each Draw option. Set Graph
 * Properties edits the plot's current state through a settings dialog, and printing and page setup
 * open the Qt dialogs on SharedPrinter.
 */
#include "calc/Graph_.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QShowEvent>

#include "calc/Grphset_.h"
#include "platform/BusyCursor.h"
#include "platform/Printing.h"
#include "plot/xyGraph.h"

namespace halvora {

TGraphWin::TGraphWin(const DecayGraphRequest& request, QWidget* parent) : QMainWindow(parent), request_(request) {
  // The window deletes itself when it is closed, so a pointer kept to it must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  // A top-level window of its own even with a parent; placed by the system.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Graph Window"));

  // The plot is a child of the window and is deleted with it.
  Graph_ = new TxyGraph(this);
  Graph_->setObjectName(QStringLiteral("Graph"));
  SetupDecayGraphControl(Graph_->State());
  setCentralWidget(Graph_);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  mnPrint = file->addAction(QStringLiteral("&Print..."), this, &TGraphWin::mnPrintClick);
  mnPrint->setShortcut(QKeySequence::Print);
  mnSetUp = file->addAction(QStringLiteral("P&rint Setup..."), this, &TGraphWin::mnSetUpClick);
  file->addSeparator();
  mnClose = file->addAction(QStringLiteral("C&lose Window"), this, &TGraphWin::mnCloseClick);
  mnClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  mnCopyPic = edit->addAction(QStringLiteral("&Copy as Bitmap"), this, &TGraphWin::mnCopyPicClick);
  mnCopyPic->setShortcut(QKeySequence::Copy);

  QMenu* scale = menuBar()->addMenu(QStringLiteral("&Scale"));
  mnFullScale = scale->addAction(QStringLiteral("Graph to &Full Scale"), this, &TGraphWin::mnFullScaleClick);
  scale->addSeparator();
  mnSetGraph = scale->addAction(QStringLiteral("Set Graph &Properties"), this, &TGraphWin::mnSetGraphClick);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  mnDLine = options->addAction(QStringLiteral("Draw &Line"), this, &TGraphWin::mnDLineClick);
  mnDPoint = options->addAction(QStringLiteral("Draw &Points"), this, &TGraphWin::mnDPointClick);
  mnDGrid = options->addAction(QStringLiteral("Draw &Grid"), this, &TGraphWin::mnDGridClick);
  // Qt flips a checkable action's check mark before it emits triggered, so FormShow reads the new
  // state.
  for (QAction* a : {mnDLine, mnDPoint, mnDGrid}) {
    a->setCheckable(true);
    a->setChecked(true);
  }

  // Client area 576 x 382 below the menu bar.
  const QSize client = DecayGraphClientSize();
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void TGraphWin::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only shows the program asks for run FormShow; a restore by the window system leaves the plot
  // as it is.
  if (!event->spontaneous()) FormShow();
}

void TGraphWin::FormShow() {
  DecayGraphOptions o;
  o.DrawLine = mnDLine->isChecked();
  o.DrawPoints = mnDPoint->isChecked();
  o.DrawGrid = mnDGrid->isChecked();
  BuildDecayGraph(Graph_->State(), request_, o);
  setWindowTitle(request_.GraphCaption);
}

bool TGraphWin::PrintGraph(QPrinter& printer) { return Graph_->Print(printer); }

void TGraphWin::mnPrintClick() {
  QPrintDialog dialog(&SharedPrinter(), this);
  // The graph is printed only when the print dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) PrintGraph(SharedPrinter());
}

void TGraphWin::mnSetUpClick() {
  QPageSetupDialog dialog(&SharedPrinter(), this);
  // Page setup writes any accepted choices into the printer it was given, so the result of exec is
  // not needed.
  dialog.exec();
}

void TGraphWin::mnCopyPicClick() {
  BusyCursor busy;
  // BusyCursor lasts for the scope of this function, while the picture is made and copied.
  QGuiApplication::clipboard()->setImage(Graph_->Picture());
}

void TGraphWin::mnCloseClick() { close(); }

void TGraphWin::mnSetGraphClick() {
  TGraphSetDlg dialog(request_.TimeUnit, this);
  dialog.SetSettings(ReadGraphSettings(Graph_->State()));
  // The plot changes only when the dialog is accepted.
  if (dialog.exec() == QDialog::Accepted) ApplyGraphSettings(Graph_->State(), dialog.Settings());
}

// The Draw options toggle their check mark when chosen, then rebuild.
void TGraphWin::mnDLineClick() { FormShow(); }
void TGraphWin::mnDPointClick() { FormShow(); }
void TGraphWin::mnDGridClick() { FormShow(); }
void TGraphWin::mnFullScaleClick() { FormShow(); }

}  // namespace halvora
