// The main window's text commands, printing, colours, help, the reference
// tables of the Data menu and the progeny export.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>

#include "app/MainWindow.h"
#include "app/PageFormat.h"
#include "app/Progeny.h"
#include "app/ReferenceTables.h"
#include "platform/BusyCursor.h"
#include "platform/Contrast.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/RichTextWriter.h"
#include "platform/WindowPlacement.h"
#include "ui/HelpWindow.h"

namespace halvora {

// Connects the Copy, Select All, Print, Colour, Help, Data menu and progeny actions to their
// slots, and every text command acts on the box that ActiveBox picks from the current tab's
// caption: the element box on the " Properties " tab, the nuclide box on any other. EnableCopy
// keeps both Copy actions enabled only while that box has a selection, and runs again whenever a
// menu opens, the selection changes or the page changes. A new background colour is tested against
// the five text colours before it is applied. The Data menu tables and the progeny list are
// written into the page boxes, and the progeny list also goes to a file in the current directory,
// with its progress shown in the window title.
void SetBackground(QTextEdit* box, const QColor& color);
QColor Background(const QTextEdit* box);

void MainWindow::ConnectCommands() {
  // Connects the triggered signal of the action with this object name to a member slot; the names
  // are those given to the actions when the menus were built.
  auto on = [this](const char* name, auto slot) {
    connect(Action(QLatin1String(name)), &QAction::triggered, this, slot);
  };
  on("mnCopy", &MainWindow::copySelection);
  on("mnPopCopy", &MainWindow::copySelection);
  on("mnSelectAll", &MainWindow::selectAllText);
  on("mnPopSelectAll", &MainWindow::selectAllText);
  on("mnPrint", &MainWindow::printPage);
  on("mnPrintSetup", &MainWindow::printerSetup);
  on("mnColour", &MainWindow::chooseColours);
  on("mnHelp", &MainWindow::showHelp);
  on("mnMoreDensity", &MainWindow::showDensities);
  on("mnMakeProgTxt", &MainWindow::exportProgeny);
  // The three abundance items share one slot, and the tag each one carries in its data (1, 2 or 3)
  // picks the column.
  for (const char* name : {"mnSolarAbun", "mnEarthAbun", "mnWindAbun"}) {
    QAction* a = Action(QLatin1String(name));
    connect(a, &QAction::triggered, this, [this, a] { showAbundances(a->data().toInt()); });
  }
  // The Edit menu and the pop-up both refresh Copy just before they open, so its state is right
  // even if no signal updated it earlier.
  QMenu* edit = findChild<QMenu*>(QStringLiteral("mnEdit"));
  connect(edit, &QMenu::aboutToShow, this, &MainWindow::EnableCopy);
  connect(editPopUp_, &QMenu::aboutToShow, this, &MainWindow::EnableCopy);
  for (QTextEdit* box : {elementEdit_, nucInfo_}) {
    // The boxes use a custom context menu policy, so the shared pop-up is placed at the click by
    // mapping the viewport point to screen coordinates.
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { editPopUp_->popup(box->viewport()->mapToGlobal(pos)); });
    // The shortcut keys act on the box of the active page: keep Copy in step.
    connect(box, &QTextEdit::selectionChanged, this, &MainWindow::EnableCopy);
  }
  // A page change swaps the box ActiveBox returns, so Copy is recomputed; the call after it sets
  // the state before any signal arrives.
  connect(pageControl_, &QTabWidget::currentChanged, this, &MainWindow::EnableCopy);
  EnableCopy();
}

QTextEdit* MainWindow::ActiveBox() const {
  // The test is on the tab caption with its spaces, as it was added when the layout was built, so
  // renaming that tab needs this string changed too.
  return pageControl_->tabText(pageControl_->currentIndex()) == QLatin1String(" Properties ") ? elementEdit_ : nucInfo_;
}

void MainWindow::EnableCopy() {
  const bool selected = ActiveBox()->textCursor().hasSelection();
  copyAction_->setEnabled(selected);
  popCopyAction_->setEnabled(selected);
}

void MainWindow::copySelection() {
  QTextEdit* box = ActiveBox();
  if (box->textCursor().hasSelection()) box->copy();
}

void MainWindow::selectAllText() {
  ActiveBox()->selectAll();
  // Copy is enabled at once for the whole text, without waiting for the next menu to open.
  EnableCopy();
}

bool MainWindow::PrintActivePage(QPrinter& printer) { return PrintDocument(printer, *ActiveBox()->document()); }

void MainWindow::printPage() {
  // Printing and page setup both use the same shared printer, so a page setup chosen earlier
  // applies here; a cancelled print dialog prints nothing.
  if (!Dialogs().print(SharedPrinter(), this)) return;
  BusyCursor busy;
  if (!PrintActivePage(SharedPrinter()))
    ShowError(QStringLiteral("Halvora"), QStringLiteral("The printer could not be started; nothing was printed."));
}

void MainWindow::printerSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

void MainWindow::chooseColours() {
  QTextEdit* box = ActiveBox();
  // The dialog opens on the box's current background, and a cancelled dialog leaves the page as it
  // was.
  const auto colour = Dialogs().colour(Background(box), this);
  if (!colour) return;
  // The pages write in navy, maroon, black, green and red: a background on
  // which any of them cannot be read is refused, and the page stays as it was.
  if (const QString problem = BackgroundProblem(*colour); !problem.isEmpty()) {
    ShowError(QStringLiteral("Halvora"), problem);
    return;
  }
  SetBackground(box, *colour);
  ApplyTabColour();
}

// Returns an empty string when the background is usable; otherwise it returns a message naming the
// colour in #rrggbb form, built at the first text colour that fails.
QString BackgroundProblem(const QColor& background) {
  // The page texts are bold: they need the contrast of large text (3, WCAG).
  constexpr double kBoldTextContrast = 3.0;
  for (const QColor& text : {colors::Navy, colors::Maroon, colors::Black, colors::Green, colors::Red}) {
    // The ratio runs from 1 to 21, so a background giving 2.5 against any one of the five colours
    // is refused.
    if (ContrastRatio(text, background) < kBoldTextContrast)
      return QStringLiteral(
                 "The colour %1 is too dark: the titles, headings and values of the page could not be read on it.\r"
                 "Please choose a lighter colour.")
          .arg(background.name());
  }
  return {};
}

void MainWindow::showHelp() {
  // An explicit help file from the options wins; otherwise halvora.html beside the executable is
  // used.
  const QString file = options_.helpFile.isEmpty()
                           ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("halvora.html"))
                           : options_.helpFile;
  // Inside the program, so that the help shows whether or not a web browser
  // is installed; one help window, raised when asked for again.
  if (!helpWindow_) helpWindow_ = new HelpWindow(this);
  helpWindow_->ShowFile(file);
  helpWindow_->show();
  helpWindow_->raise();
  helpWindow_->activateWindow();
  KeepOnScreen(helpWindow_);
}

void MainWindow::ShowPropertiesPage() {
  if (pageControl_->currentIndex() != 0) pageControl_->setCurrentIndex(0);
}

void MainWindow::showDensities() {
  ShowPropertiesPage();
  // The density table replaces the element text, and focus goes back to the element list so the
  // arrow keys keep moving over the elements.
  WriteRichPage(elementEdit_, BuildDensityTable());
  elementList_->setFocus();
}

void MainWindow::showAbundances(int tag) {
  // Hiding the sub-page tabs also stops the table commands from reading the nuclide box as an
  // emission page until a nuclide is shown again.
  tabSet_->setVisible(false);
  ShowPropertiesPage();
  const AbundanceTable table = BuildAbundanceTable(data_, static_cast<AbundanceColumn>(tag), UserDecimalSeparator());
  // On error the Properties page has already been brought to the front, but its text is left as it
  // was.
  if (!table.error.isEmpty()) {
    ShowError(QStringLiteral("Halvora"), table.error);
    return;
  }
  WriteRichPage(elementEdit_, table.page);
}

QString MainWindow::MakeProgeny(const QString& path) {
  // The progeny list is written on the Radionuclides page (index 1), so the window leaves page 0
  // first.
  if (pageControl_->currentIndex() == 0) pageControl_->setCurrentIndex(1);
  BusyCursor busy;
  // The title shows the percent done, and processing events without user input repaints the window
  // while no click or key can start another command during the build.
  const QStringList lines = ProgenyLines(data_, [this](int percent) {
    setWindowTitle(QString::number(percent) + QLatin1Char('%'));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  RichPageBuilder page({QString(), nucInfo_->font().pointSizeF(), colors::Black, true});
  for (const QString& line : lines) page.Add(line);
  WriteRichPage(nucInfo_, page.Take());
  // The file is written after the page is drawn, and the title is restored whether or not the
  // write fails; an empty error means success.
  const QString error = WriteProgenyFile(path, lines);
  setWindowTitle(QStringLiteral("Halvora V4"));
  return error;
}

void MainWindow::exportProgeny() {
  const QString error = MakeProgeny(QDir::current().filePath(QStringLiteral("Progeny.txt")));
  if (!error.isEmpty()) ShowError(QStringLiteral("Halvora"), error);
}

}  // namespace halvora
