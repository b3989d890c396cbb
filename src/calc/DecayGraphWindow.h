#pragma once
// DecayGraphWindow: a modeless window with the decay curve of one calculation,
// activity in becquerel against decay time. Each request makes a new window,
// destroyed when it is closed.
#include <QMainWindow>

#include "calc/DecayGraph.h"
#include "calc/DecayGraphRequest.h"

class QAction;
class QPrinter;
class QShowEvent;

namespace halvora {

class PlotWidget;

class DecayGraphWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit DecayGraphWindow(const DecayGraphRequest& request, QWidget* parent = nullptr);

  PlotWidget* Graph() const { return graph_; }
  const DecayGraphRequest& Request() const { return request_; }

  // Builds the graph from the request (also "Graph to Full Scale" and the
  // three Draw options).
  void rebuildGraph();

  void printPage();
  void pageSetup();
  void copyPicture();
  void closeWindow();
  void openGraphSettings();
  void toggleLines();
  void togglePoints();
  void toggleGrid();
  void showFullScale();

  // Prints the graph on the printer (the part of "Print..." after the dialog).
  bool PrintGraph(QPrinter& printer);
  // The controls that tests and the calculator read.
  QAction* PrintAction() const { return printAction_; }
  QAction* PageSetupAction() const { return pageSetupAction_; }
  QAction* CloseAction() const { return closeAction_; }
  QAction* CopyPictureAction() const { return copyPictureAction_; }
  QAction* FullScaleAction() const { return fullScaleAction_; }
  QAction* SettingsAction() const { return settingsAction_; }
  QAction* LinesAction() const { return linesAction_; }
  QAction* PointsAction() const { return pointsAction_; }
  QAction* GridAction() const { return gridAction_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DecayGraphRequest request_;
  PlotWidget* graph_ = nullptr;

  QAction* printAction_ = nullptr;
  QAction* pageSetupAction_ = nullptr;
  QAction* closeAction_ = nullptr;
  QAction* copyPictureAction_ = nullptr;
  QAction* fullScaleAction_ = nullptr;
  QAction* settingsAction_ = nullptr;
  QAction* linesAction_ = nullptr;
  QAction* pointsAction_ = nullptr;
  QAction* gridAction_ = nullptr;
};

}  // namespace halvora
