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

  PlotWidget* Graph() const { return Graph_; }
  const DecayGraphRequest& Request() const { return request_; }

  // Builds the graph from the request (also "Graph to Full Scale" and the
  // three Draw options).
  void FormShow();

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

  QAction* mnPrint;
  QAction* mnSetUp;
  QAction* mnClose;
  QAction* mnCopyPic;
  QAction* mnFullScale;
  QAction* mnSetGraph;
  QAction* mnDLine;
  QAction* mnDPoint;
  QAction* mnDGrid;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DecayGraphRequest request_;
  PlotWidget* Graph_;
};

}  // namespace halvora
