// The series window's table commands: the members it shows, as a CSV file
// or as tab-separated text for a spreadsheet.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

#include "data/NuclearData.h"
#include "data/TextField.h"
#include "platform/CsvWriter.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RecordText.h"
#include "series/DecaySeriesWindow.h"
#include "tables/TableExport.h"

namespace halvora {

// Adds the two table commands to menus found by the object names of existing actions. Export as
// CSV goes into whichever menu holds mnClose, and Copy Table is appended to the menu holding
// mnCopyPic.
void DecaySeriesWindow::AddTableCommands() {
  QAction* close = MenuAction(QStringLiteral("mnClose"));
  QAction* copyPicture = MenuAction(QStringLiteral("mnCopyPic"));
  for (QAction* menuItem : menuBar()->actions()) {
    QMenu* menu = menuItem->menu();
    if (!menu) continue;
    const QList<QAction*> items = menu->actions();
    if (items.contains(close)) {
      auto* a = new QAction(QStringLiteral("&Export as CSV..."), menu);
      a->setObjectName(QStringLiteral("mnExportCsv"));
      // Inserts before the action just above Close. If Close is first, value(-1) gives null and
      // insertAction appends instead.
      menu->insertAction(items.value(items.indexOf(close) - 1), a);  // before the separator
      connect(a, &QAction::triggered, this, &DecaySeriesWindow::exportMembersAsCsv);
    }
    if (items.contains(copyPicture)) {
      QAction* a = menu->addAction(QStringLiteral("Copy &Table"));
      a->setObjectName(QStringLiteral("mnCopyTable"));
      connect(a, &QAction::triggered, this, &DecaySeriesWindow::copyMembersTable);
    }
  }
}

// Exports the members under the current branch threshold, starting from the root. The dialog
// suggests the trimmed nuclide name plus " Series.csv" in the home directory, and an empty path
// means the dialog was cancelled.
void DecaySeriesWindow::exportMembersAsCsv() {
  const TableResult members = SeriesDataTable(data_, state_.root.nuclide, state_.threshold);
  const QString name = FromRecord(Trimmed(data_.Nuclide(state_.root.nuclide).Name)) + QStringLiteral(" Series.csv");
  const QString path = Dialogs().saveFileName(this, QStringLiteral("Export as CSV"), QDir::home().filePath(name),
                                              QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  // An incomplete series is still written: the caption already says why.
  const QString error = WriteCsvFile(path, members.table);
  // WriteCsvFile returns an empty string on success; any other text is shown as the error.
  if (!error.isEmpty()) ShowError(QStringLiteral("Halvora"), error);
}

// Builds the same members table as the CSV export and puts it on the clipboard as tab-separated
// text, with no dialog.
void DecaySeriesWindow::copyMembersTable() {
  QGuiApplication::clipboard()->setText(
      TabSeparatedText(SeriesDataTable(data_, state_.root.nuclide, state_.threshold).table));
}

}  // namespace halvora
