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
#include "platform/WindowPlacement.h"
#include "plot/PlotWidget.h"

namespace halvora {

DecayGraphWindow::DecayGraphWindow(const DecayGraphRequest& request, QWidget* parent)
    : QMainWindow(parent), request_(request) {
  setAttribute(Qt::WA_DeleteOnClose);
  // A top-level window of its own even with a parent; placed by the system.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("Graph Window"));

  Graph_ = new PlotWidget(this);
  Graph_->setObjectName(QStringLiteral("Graph"));
  SetupDecayGraphControl(Graph_->State());
  Graph_->SetFullRangeHandler([this] { showFullScale(); });
  setCentralWidget(Graph_);

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  mnPrint = file->addAction(QStringLiteral("&Print..."), this, &DecayGraphWindow::printPage);
  mnPrint->setShortcut(QKeySequence::Print);
  mnSetUp = file->addAction(QStringLiteral("P&rint Setup..."), this, &DecayGraphWindow::pageSetup);
  file->addSeparator();
  mnClose = file->addAction(QStringLiteral("C&lose Window"), this, &DecayGraphWindow::closeWindow);
  mnClose->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  mnCopyPic = edit->addAction(QStringLiteral("&Copy as Bitmap"), this, &DecayGraphWindow::copyPicture);
  mnCopyPic->setShortcut(QKeySequence::Copy);

  QMenu* scale = menuBar()->addMenu(QStringLiteral("&Scale"));
  mnFullScale = scale->addAction(QStringLiteral("Graph to &Full Scale"), this, &DecayGraphWindow::showFullScale);
  scale->addSeparator();
  mnSetGraph = scale->addAction(QStringLiteral("Set Graph &Properties"), this, &DecayGraphWindow::openGraphSettings);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  mnDLine = options->addAction(QStringLiteral("Draw &Line"), this, &DecayGraphWindow::toggleLines);
  mnDPoint = options->addAction(QStringLiteral("Draw &Points"), this, &DecayGraphWindow::togglePoints);
  mnDGrid = options->addAction(QStringLiteral("Draw &Grid"), this, &DecayGraphWindow::toggleGrid);
  for (QAction* a : {mnDLine, mnDPoint, mnDGrid}) {
    a->setCheckable(true);
    a->setChecked(true);
  }

  // Client area 576 x 382 below the menu bar.
  const QSize client = DecayGraphClientSize();
  resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void DecayGraphWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  FormShow();
  KeepOnScreen(this);
}

void DecayGraphWindow::FormShow() {
  DecayGraphOptions o;
  o.DrawLine = mnDLine->isChecked();
  o.DrawPoints = mnDPoint->isChecked();
  o.DrawGrid = mnDGrid->isChecked();
  BuildDecayGraph(Graph_->State(), request_, o);
  setWindowTitle(request_.GraphCaption);
}

bool DecayGraphWindow::PrintGraph(QPrinter& printer) { return Graph_->Print(printer); }

void DecayGraphWindow::printPage() {
  if (Dialogs().print(SharedPrinter(), this)) PrintGraph(SharedPrinter());
}

void DecayGraphWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

void DecayGraphWindow::copyPicture() {
  BusyCursor busy;
  QGuiApplication::clipboard()->setImage(Graph_->Picture());
}

void DecayGraphWindow::closeWindow() { close(); }

void DecayGraphWindow::openGraphSettings() {
  GraphSettingsDialog dialog(request_.Unit, this);
  dialog.SetSettings(ReadGraphSettings(Graph_->State()));
  if (dialog.exec() == QDialog::Accepted) ApplyGraphSettings(Graph_->State(), dialog.Settings());
}

// The Draw options toggle their check mark when chosen, then rebuild.
void DecayGraphWindow::toggleLines() { FormShow(); }
void DecayGraphWindow::togglePoints() { FormShow(); }
void DecayGraphWindow::toggleGrid() { FormShow(); }
void DecayGraphWindow::showFullScale() { FormShow(); }

}  // namespace halvora
