#pragma once
// The File and Edit menus of the drawing windows (decay graph, chart of the
// nuclides, decay series): one layout, captions and shortcuts for all.
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;

namespace halvora {

// A menu command: its caption, object name (empty for none), shortcut and
// what it does.
struct MenuCommand {
  QString caption;
  QString objectName;
  QKeySequence shortcut;
  std::function<void()> run;
};

struct FileMenuActions {
  QAction* print = nullptr;
  QAction* pageSetup = nullptr;
  QAction* close = nullptr;
};

// File: "&Print..." (the print shortcut, mnPrint), "P&rint Setup..."
// (mnSetUp), a separator and "C&lose Window" (Ctrl+W, mnClose), which closes
// the window.
FileMenuActions AddFileMenu(QMainWindow& window, std::function<void()> print, std::function<void()> pageSetup);

// Edit: the commands in order.
QList<QAction*> AddEditMenu(QMainWindow& window, const QList<MenuCommand>& commands);

}  // namespace halvora
