// The main window's table commands: File > Export as CSV... and Edit > Copy
// Table take the table of the page shown; File > Export Nuclide Table as
// CSV... takes every nuclide.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <algorithm>

#include "app/ElementList.h"
#include "app/MainWindow.h"
#include "data/TextField.h"
#include "platform/BusyCursor.h"
#include "platform/CsvWriter.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RecordText.h"
#include "tables/TableExport.h"

namespace halvora {

namespace {
// Adds three table commands to the File and Edit menus once the menus exist, and records in
// propertiesTable_ which table the Properties page holds. ShownTable and ShownTableName make the
// same tests in the same order to pick the table and file name for the page shown: densities or
// abundances on the Properties page, an emission list on tabs 1 to 4 of a nuclide, and otherwise
// the nuclides of the shown element. Both exports go through SaveTableAsCsv, which remembers the
// last folder, while Copy Table puts tab-separated text on the clipboard.
QAction* InsertBefore(QMenu* menu, QAction* before, const char* name, const QString& caption) {
  auto* a = new QAction(caption, menu);
  a->setObjectName(QLatin1String(name));
  menu->insertAction(before, a);
  return a;
}

const char* const kEmissionTabNames[kEmissionKindCount] = {"Alphas", "Betas", "Gammas", "X-Rays"};
}  // namespace

void MainWindow::BuildTableCommands() {
  QMenu* file = nullptr;
  // The File menu is found as the one that holds mnExit, so this runs only after the menus are
  // built.
  for (QAction* a : menuBar()->actions())
    if (a->menu() && a->menu()->actions().contains(Action(QStringLiteral("mnExit")))) file = a->menu();
  QAction* exit = Action(QStringLiteral("mnExit"));
  // Both new items go above Exit, and a separator is then placed between them and Exit.
  QAction* exportCsv = InsertBefore(file, exit, "mnExportCsv", QStringLiteral("Export as &CSV ..."));
  exportCsv->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  InsertBefore(file, exit, "mnExportNuclides", QStringLiteral("Export &Nuclide Table as CSV ..."));
  file->insertSeparator(exit);

  QMenu* edit = findChild<QMenu*>(QStringLiteral("mnEdit"));
  // value(index + 1) gives the item after Copy, so Copy Table lands right below Copy; past the end
  // it gives null, and insertAction then appends.
  QAction* afterCopy = edit->actions().value(edit->actions().indexOf(Action(QStringLiteral("mnCopy"))) + 1);
  InsertBefore(edit, afterCopy, "mnCopyTable", QStringLiteral("Copy &Table"))
      ->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));

  // InsertBefore does not register its actions, so they are added to actions_ here before Action()
  // looks them up below.
  for (const char* name : {"mnExportCsv", "mnExportNuclides", "mnCopyTable"}) {
    QAction* added = findChild<QAction*>(QLatin1String(name));
    actions_.insert(added->objectName(), added);
  }

  connect(exportCsv, &QAction::triggered, this, &MainWindow::exportTableAsCsv);
  connect(Action(QStringLiteral("mnExportNuclides")), &QAction::triggered, this, &MainWindow::exportNuclideTable);
  connect(Action(QStringLiteral("mnCopyTable")), &QAction::triggered, this, &MainWindow::copyTable);

  // What the " Properties " page shows: any page written there is the
  // element's until a Data menu command, run before these, wrote its table.
  connect(elementEdit_, &QTextEdit::textChanged, this, [this] { propertiesTable_ = PropertiesTable::Element; });
  // Qt calls slots in the order they were connected, so the Data command first writes its page,
  // which sets Element through textChanged, and this handler then overwrites that with Densities.
  connect(Action(QStringLiteral("mnMoreDensity")), &QAction::triggered, this,
          [this] { propertiesTable_ = PropertiesTable::Densities; });
  for (const char* name : {"mnSolarAbun", "mnEarthAbun", "mnWindAbun"}) {
    QAction* a = Action(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, a] {
      propertiesTable_ = PropertiesTable::Abundance;
      // The tag (1 to 3) is kept for the abundance table and its file name.
      abundanceColumn_ = a->data().toInt();
    });
  }
}

int MainWindow::ShownElement() const {
  // The nuclide list holds the run of the element shown (also at start-up,
  // before any row of the element list is current).
  if (nuclideList_->count() > 0 && elementStart_ >= 0 && elementStart_ < data_.NuclideCount())
    return data_.Nuclide(elementStart_).AtomicNumber;
  // Otherwise the element list's current row is parsed; with no row the result is 0, which
  // ShownTable reports as "No element is shown."
  const QListWidgetItem* row = elementList_->currentItem();
  return row ? RowAtomicNumber(row->text()) : 0;
}

TableResult MainWindow::ShownTable() const {
  const bool propertiesPage = ActiveBox() == elementEdit_;
  if (propertiesPage && propertiesTable_ == PropertiesTable::Densities) return {DensityDataTable(), {}};
  if (propertiesPage && propertiesTable_ == PropertiesTable::Abundance)
    return AbundanceDataTable(data_, static_cast<AbundanceColumn>(abundanceColumn_));
  const int nuclide = CurrentNuclide();
  const int tab = tabSet_->currentIndex();
  // An emission table needs the nuclide box active, a nuclide selected, visible sub-tabs and tab 1
  // to 4; tab 2 (Betas) reads kEmissionKinds[1].
  if (!propertiesPage && nuclide >= 0 && tabSet_->isVisible() && tab >= 1 && tab <= 4)
    return EmissionDataTable(data_, programDir_.toStdString(), nuclide, kEmissionKinds[std::size_t(tab - 1)],
                             sortByEnergy_, emissionsOf_, ShownUncertainties());
  // The element page, the nuclide list and a nuclide's properties: the
  // nuclides of the element shown.
  const int z = ShownElement();
  if (z < 1 || z > kElementCount) return {{}, QStringLiteral("No element is shown.")};
  return {ElementNuclidesDataTable(data_, z, ShownUncertainties()), {}};
}

QString MainWindow::ShownTableName() const {
  const bool propertiesPage = ActiveBox() == elementEdit_;
  if (propertiesPage && propertiesTable_ == PropertiesTable::Densities) return QStringLiteral("Densities.csv");
  if (propertiesPage && propertiesTable_ == PropertiesTable::Abundance) {
    static const char* const kColumns[] = {"Solar", "Earth Surface", "Earth Ocean"};
    // The clamp keeps the index in range, so a tag outside 1 to 3 names the nearest column; tag 2
    // gives "Earth Surface Abundances.csv".
    return QStringLiteral("%1 Abundances.csv").arg(QLatin1String(kColumns[std::clamp(abundanceColumn_, 1, 3) - 1]));
  }
  const int nuclide = CurrentNuclide();
  const int tab = tabSet_->currentIndex();
  if (!propertiesPage && nuclide >= 0 && tabSet_->isVisible() && tab >= 1 && tab <= 4)
    return QStringLiteral("%1 %2.csv")
        .arg(FromRecord(Trimmed(data_.Nuclide(nuclide).Name)), QLatin1String(kEmissionTabNames[tab - 1]));
  const int z = ShownElement();
  if (z < 1 || z > kElementCount) return QStringLiteral("Table.csv");
  return FromRecord(Trimmed(data_.Element(z).Name)) + QStringLiteral(" Nuclides.csv");
}

void MainWindow::SaveTableAsCsv(const TableResult& table, const QString& name) {
  if (!table.error.isEmpty()) {
    ShowError(QStringLiteral("Halvora"), table.error);
    return;
  }
  // The dialog starts in the last export folder, or in the home folder before any export.
  const QString start = QDir(exportDir_.isEmpty() ? QDir::homePath() : exportDir_).filePath(name);
  const QString path =
      Dialogs().saveFileName(this, QStringLiteral("Export as CSV"), start, QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  // The folder is remembered only after a path is chosen; a cancel keeps the old one.
  exportDir_ = QFileInfo(path).absolutePath();
  BusyCursor busy;
  const QString error = WriteCsvFile(path, table.table);
  if (!error.isEmpty()) ShowError(QStringLiteral("Halvora"), error);
}

void MainWindow::exportTableAsCsv() {
  TableResult table;
  {
    BusyCursor busy;
    // The busy cursor covers only the building of the table and ends before the save dialog opens.
    table = ShownTable();
  }
  SaveTableAsCsv(table, ShownTableName());
}

void MainWindow::exportNuclideTable() {
  TableResult table;
  {
    BusyCursor busy;
    // Every nuclide goes in whatever page is shown; the error stays empty, so the save dialog is
    // always offered.
    table.table = NuclideDataTable(data_, ShownUncertainties());
  }
  SaveTableAsCsv(table, QStringLiteral("Nuclides.csv"));
}

void MainWindow::copyTable() {
  const TableResult table = ShownTable();
  if (!table.error.isEmpty()) {
    ShowError(QStringLiteral("Halvora"), table.error);
    return;
  }
  // Copying asks for no path: the table goes to the clipboard as tab-separated text.
  QGuiApplication::clipboard()->setText(TabSeparatedText(table.table));
}

}  // namespace halvora
