/*
 * Builds the File and Edit menus on a main window's menu bar, each entry made by AddCommand from a
 * MenuCommand. The created actions are returned so that callers can reach them later.
 */
#include "platform/WindowMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace halvora {

namespace {

QAction* AddCommand(QMainWindow& window, QMenu* menu, const MenuCommand& command) {
  QAction* action = menu->addAction(command.caption);
  // An empty object name or shortcut leaves the action's own default.
  if (!command.objectName.isEmpty()) action->setObjectName(command.objectName);
  if (!command.shortcut.isEmpty()) action->setShortcut(command.shortcut);
  // The window is the connection's context, so once the window is destroyed the command no longer
  // runs.
  QObject::connect(action, &QAction::triggered, &window, command.run);
  return action;
}

}  // namespace

FileMenuActions AddFileMenu(QMainWindow& window, std::function<void()> print, std::function<void()> pageSetup) {
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
  FileMenuActions actions;
  actions.print = AddCommand(
      window, file, {QStringLiteral("&Print..."), QStringLiteral("mnPrint"), QKeySequence::Print, std::move(print)});
  actions.pageSetup = AddCommand(
      window, file, {QStringLiteral("P&rint Setup..."), QStringLiteral("mnSetUp"), {}, std::move(pageSetup)});
  file->addSeparator();
  // The close command captures the window's address. Its connection ends with the window, so the
  // command is never run on a destroyed one.
  QMainWindow* target = &window;
  actions.close = AddCommand(window, file,
                             {QStringLiteral("C&lose Window"), QStringLiteral("mnClose"),
                              QKeySequence(Qt::CTRL | Qt::Key_W), [target] { target->close(); }});
  return actions;
}

QList<QAction*> AddEditMenu(QMainWindow& window, const QList<MenuCommand>& commands) {
  QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
  QList<QAction*> actions;
  for (const MenuCommand& command : commands) actions.append(AddCommand(window, edit, command));
  return actions;
}

}  // namespace halvora
