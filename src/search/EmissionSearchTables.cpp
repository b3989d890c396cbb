// The search window's table commands: the nuclides found, each with the
// lines that matched, as a CSV file or as tab-separated text.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "search/EmissionSearchDialog.h"
#include "tables/TableExport.h"

namespace halvora {

// The same two action objects are added to the window and to both lists, and each is connected
// only once below.
void EmissionSearchDialog::AddTableCommands() {
  exportFoundCsvAction_ = new QAction(QStringLiteral("&Export Found Lines as CSV..."), this);
  exportFoundCsvAction_->setObjectName(QStringLiteral("mnExportFoundCsv"));
  copyFoundTableAction_ = new QAction(QStringLiteral("Copy Found &Lines as Table"), this);
  copyFoundTableAction_->setObjectName(QStringLiteral("mnCopyFoundTable"));
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(searchList_), static_cast<QWidget*>(foundList_)}) {
    w->addAction(exportFoundCsvAction_);
    w->addAction(copyFoundTableAction_);
  }
  connect(exportFoundCsvAction_, &QAction::triggered, this, &EmissionSearchDialog::exportFoundAsCsv);
  connect(copyFoundTableAction_, &QAction::triggered, this, &EmissionSearchDialog::copyFoundTable);
}

// This uses the bounds and the descendants flag stored by the last search, not the current field
// texts, together with the nuclides now in the found list, which may have been removed since.
// While a search runs it returns false without any message.
bool EmissionSearchDialog::FoundLines(DataTable& table) {
  if (running_) return false;
  if (!foundBounds_) {
    ShowInfo(QStringLiteral("Halvora"), QStringLiteral("Nothing has been searched for yet."));
    return false;
  }
  BusyCursor busy;
  const TableResult found =
      SearchResultsDataTable(data_, dataDir_, kind_, *foundBounds_, Nuclides(foundList_), foundWithDescendants_);
  if (!found.error.isEmpty()) {
    ShowError(QStringLiteral("Data File Error"), found.error);
    return false;
  }
  table = found.table;
  return true;
}

// The default name comes from the kind, so kGamma gives "Gamma Search.csv" in the home directory.
// An empty path means the dialog was cancelled.
void EmissionSearchDialog::exportFoundAsCsv() {
  DataTable table;
  if (!FoundLines(table)) return;
  const QString name = EmissionKindWord(kind_) + QStringLiteral(" Search.csv");
  const QString path = Dialogs().saveFileName(this, QStringLiteral("Export as CSV"), QDir::home().filePath(name),
                                              QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  const QString error = WriteCsvFile(path, table);
  if (!error.isEmpty()) ShowError(QStringLiteral("Halvora"), error);
}

void EmissionSearchDialog::copyFoundTable() {
  DataTable table;
  // Nothing is copied on failure; FoundLines has already shown any message.
  if (FoundLines(table)) QGuiApplication::clipboard()->setText(TabSeparatedText(table));
}

}  // namespace halvora
