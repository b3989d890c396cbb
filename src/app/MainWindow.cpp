/*
 * Lays out the main window, builds its menus and connects list, tab and menu signals, then
 * FormCreate restores the saved geometry, colours and emission options. A row picked in the
 * element list gives an atomic number. DrawCurrentElement writes the element page from it, and
 * ShowNuclideOverview fills the nuclide list and the overview. SelectElement and SelectNuclide let
 * other windows drive the same path without firing the list's signals. The first showEvent fills
 * the element list, draws element 89, closes the splash and reports a damaged uncertainty file.
 * closeEvent closes the other top-level windows, saves the settings and quits.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "app/ElementPage.h"
#include "app/PageFormat.h"
#include "app/Settings.h"
#include "app/SourceAgeDialog.h"
#include "chain/DecayChainWindow.h"
#include "charts/PeriodicTableDialog.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/RichTextWriter.h"
#include "platform/WindowPlacement.h"
#include "ui/AboutDialog.h"

namespace halvora {

namespace {
QSize ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, 1024×768 is assumed so that the placement arithmetic still has sizes
  // to work with.
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

// The Base role is the text area's background. ApplyTabColour and closeEvent read the colour back
// through Background, so the colour is held only in the palette.
void SetBackground(QTextEdit* box, const QColor& color) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, color);
  box->setPalette(p);
}

QColor Background(const QTextEdit* box) { return box->palette().color(QPalette::Base); }

MainWindow::MainWindow(NuclearData tables, const StartupOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options), data_(std::move(tables)) {
  setObjectName(QStringLiteral("MainWin"));
  setWindowTitle(QStringLiteral("Halvora V4"));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPointSize(8);
  setFont(windowFont);
  BuildLayout();
  BuildMenus();
  setMinimumSize(639, 479);
  // Only a starting size: FormCreate then applies ApplyStartGeometry and any saved geometry.
  resize(632, 434 + menuBar()->sizeHint().height());

  connect(elementList_, &QListWidget::itemClicked, this, &MainWindow::showSelectedElement);
  // currentRowChanged also fires for clicks and for rows set in code. The focus and no-button test
  // lets only keyboard moves draw here, because clicks are already drawn through itemClicked.
  connect(elementList_, &QListWidget::currentRowChanged, this, [this] {
    if (elementList_->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) showSelectedElement();  // keyboard
  });
  connect(nuclideList_, &QListWidget::itemClicked, this, &MainWindow::showSelectedNuclide);
  connect(nuclideList_, &QListWidget::currentRowChanged, this, [this] {
    if (nuclideList_->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) showSelectedNuclide();
  });
  connect(tabSet_, &QTabBar::currentChanged, this, &MainWindow::showNuclideTab);
  // Mouse events on NucInfo's viewport reach this window's eventFilter.
  nucInfo_->viewport()->installEventFilter(this);
  connect(orderGroup_, &QActionGroup::triggered, this, &MainWindow::sortElementsBy);
  connect(sortButton_, &QToolButton::clicked, this, &MainWindow::cycleElementOrder);
  connect(emissionOrderGroup_, &QActionGroup::triggered, this, &MainWindow::setEmissionOrder);
  connect(emissionSourceGroup_, &QActionGroup::triggered, this, &MainWindow::setEmissionSource);
  connect(Action(QStringLiteral("mnShowUncertainties")), &QAction::toggled, this, &MainWindow::showUncertainties);
  connect(pageControl_, &QTabWidget::currentChanged, this, &MainWindow::showPage);
  connect(Action(QStringLiteral("mnAbout")), &QAction::triggered, this, &MainWindow::showAbout);

  ConnectCommands();
  BuildFinder();
  BuildTableCommands();
  ConnectWindows();
  // The series command starts disabled, and each element draw disables it again.
  SetSeriesEnabled(false);

  // FormCreate runs after BuildMenus and ConnectCommands because it looks up actions by object
  // name and checks them.
  FormCreate();
  CreateChildWindows();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  firstShow_ = true;
  SetBackground(nucInfo_, kDefaultNucInfoColor);
  SetBackground(elementEdit_, kDefaultElementEditColor);
  programDir_ = options_.dataDir;

  ApplyStartGeometry();
  const MainSettings settings = ReadMainSettings(options_.settingsFile, ScreenSize());
  // Each saved value is applied only when it is present, one coordinate at a time. With only a
  // width of 700 saved, for example, the window keeps the centred position from
  // ApplyStartGeometry.
  if (settings.top) move(x(), *settings.top);
  if (settings.height) resize(width(), *settings.height);
  if (settings.width) resize(*settings.width, height());
  if (settings.left) move(*settings.left, y());
  graphWidth_ = settings.graphWidth;
  graphHeight_ = settings.graphHeight;
  SetBackground(nucInfo_, settings.nucInfoColor);
  SetBackground(elementEdit_, settings.elementEditColor);
  sortByEnergy_ = settings.sortByEnergy;
  showUncertainties_ = settings.showUncertainties;
  {
    // Blocking the action's signals keeps the toggled connection from calling showUncertainties
    // while only the check mark is restored.
    QSignalBlocker quiet(Action(QStringLiteral("mnShowUncertainties")));
    Action(QStringLiteral("mnShowUncertainties"))->setChecked(showUncertainties_);
  }
  ApplyTabColour();
  // Only the menu check is set here; setEmissionOrder listens to triggered, which setChecked does
  // not emit.
  Action(sortByEnergy_ ? QStringLiteral("mnSortByEngy") : QStringLiteral("mnSortByInten"))->setChecked(true);
  emissionsOf_ = settings.emissionsOf;
  sourceAge_ = settings.sourceAge;
  CheckEmissionSource();
  pageControl_->setTabText(0, QStringLiteral(" Properties "));
  pageControl_->setTabText(1, QStringLiteral(" Radionuclides "));

  // These values last only until showEvent draws element 89 and sets currentElement_ from that
  // page.
  currentElement_ = QStringLiteral("Actinium");
  currentHalfLife_ = QStringLiteral("10 d");
  if (pageControl_->currentIndex() != 0) pageControl_->setCurrentIndex(0);

  // Damaged uncertainty files are named after the splash has gone; the pages then show none.
  const LoadResult loaded = LoadUncertainties(programDir_.toStdString(), data_, uncertainties_);
  if (!loaded.ok())
    uncertaintyError_ = QStringLiteral("The data file %1 is damaged:\r%2\r\rThe pages are shown without uncertainties.")
                            .arg(QString::fromStdString(loaded.file.string()), QString::fromStdString(loaded.message));
}

void MainWindow::ApplyStartGeometry() {
  const QSize screen = ScreenSize();
  int w = width(), h = height();
  // Wide enough for every column of every page (the nuclide page's decay
  // modes), where the screen has the room.
  if (screen.width() > 700) w = std::min(screen.width() - 40, 860);
  if (screen.height() > 500) h = std::min(screen.height() - 60, 600);
  resize(w, h);
  move((screen.width() - w) / 2, (screen.height() - h) / 2);
}

void MainWindow::ApplyTabColour() {
  const QColor c = Background(nucInfo_);
  // The font is named in the sheet too: a sheet set again would otherwise
  // give the tabs the application's larger font.
  const QFont f = font();
  // %1 is the NucInfo background, so the selected tab takes the colour of the text box it heads.
  // The sheet has to be set again whenever that colour changes.
  tabSet_->setStyleSheet(QStringLiteral("QTabBar { font-family: \"%2\"; font-size: %3pt; }"
                                        "QTabBar::tab { padding: 1px 8px; border: 1px solid gray; border-top: none; "
                                        "background: palette(button); margin-right: -1px; }"
                                        "QTabBar::tab:selected { background: %1; }")
                             .arg(c.name(), f.family())
                             .arg(f.pointSizeF()));
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Everything below runs once, at the first show only.
  if (!firstShow_) return;
  KeepOnScreen(this);  // the remembered place may be off a screen that has since changed
  MakeElementList();
  // MakeElementList leaves no row current, so element 89 is drawn with nothing selected in the
  // list.
  DrawCurrentElement(89);
  if (perTable_) perTable_->DrawTable();
  // The pause keeps the splash in view a little longer; StartupOptions can turn it off.
  if (options_.pauseAtFirstShow) QThread::msleep(500);
  CloseSplash();
  firstShow_ = false;
  // std::exchange clears the stored message as it is handed to ShowError.
  if (!uncertaintyError_.isEmpty()) ShowError(QStringLiteral("Halvora"), std::exchange(uncertaintyError_, QString()));
  emit FirstShowDone();
}

void MainWindow::CloseSplash() {
  // Deleted at once: a deferred delete posted before the event loop runs may
  // never come, and the splash screen would then stay on top for the session.
  if (QWidget* splash = splash_.data()) {
    // splash_ is cleared before the delete, so a second call finds nothing to close.
    splash_ = nullptr;
    splash->close();
    delete splash;
  }
}

void MainWindow::CloseOtherWindows() {
  // The series, chart and graph windows are top-level windows of their own;
  // closed first, so that they report their sizes before the settings are written.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Windows that are already hidden are left alone.
    if (w != this && w->isVisible()) w->close();
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  CloseOtherWindows();
  CloseSplash();
  MainSettings s;
  s.top = y();
  s.left = x();
  s.height = height();
  s.width = width();
  s.graphWidth = graphWidth_;
  s.graphHeight = graphHeight_;
  s.nucInfoColor = Background(nucInfo_);
  s.elementEditColor = Background(elementEdit_);
  s.sortByEnergy = sortByEnergy_;
  s.emissionsOf = emissionsOf_;
  s.sourceAge = sourceAge_;
  s.showUncertainties = showUncertainties_;
  QString error = WriteMainSettings(options_.settingsFile, s);
  // Where the file cannot be written, the user's configuration directory
  // takes the settings.
  if (!error.isEmpty() && UserSettingsFilePath() != options_.settingsFile &&
      WriteMainSettings(UserSettingsFilePath(), s).isEmpty())
    error.clear();
  if (!error.isEmpty()) ShowError(QStringLiteral("Halvora"), error);
  event->accept();
  QCoreApplication::quit();  // the end of the program, whatever else is still open
}

void MainWindow::SetSeriesEnabled(bool enabled) {
  seriesSBut_->setEnabled(enabled);
  seriesAction_->setEnabled(enabled);
}

// ---- element list ----

void MainWindow::MakeElementList() {
  // Updates are paused while the rows are added, so the list repaints once; each row is given a
  // fixed height of 16 pixels.
  elementList_->setUpdatesEnabled(false);
  elementList_->clear();
  for (const QString& row : ElementRows(data_, order_)) {
    auto* item = new QListWidgetItem(row, elementList_);
    item->setSizeHint(QSize(0, 16));
  }
  // After a rebuild no row is current or selected, so showSelectedElement draws nothing until a
  // row is picked; SetOrder restores the previous choice itself.
  elementList_->setCurrentRow(-1);
  elementList_->clearSelection();
  elementList_->setUpdatesEnabled(true);
}

void MainWindow::showSelectedElement() {
  SetSeriesEnabled(false);
  QListWidgetItem* item = elementList_->currentItem();
  // A current item that is not selected, as after clearSelection, draws nothing.
  if (!item || !item->isSelected()) return;
  const int z = RowAtomicNumber(item->text());
  // Rows whose number falls outside 1..kElementCount are ignored.
  if (z >= 1 && z <= kElementCount) DrawCurrentElement(z);
}

void MainWindow::SetOrder(ElementOrder order) {
  // The element chosen stays chosen in the new order.
  const QListWidgetItem* chosen = elementList_->currentItem();
  // z stays 0 when no element was chosen, and then no row is restored below.
  const int z = chosen && chosen->isSelected() ? RowAtomicNumber(chosen->text()) : 0;
  order_ = order;
  const char* names[] = {"mnSortName", "mnSortSymbol", "mnSortNumber"};
  // int(order) - 1 indexes names, so the order values run from 1 in the same order as this array.
  Action(QLatin1String(names[int(order) - 1]))->setChecked(true);
  sortButton_->setText(ElementOrderCaption(order));
  MakeElementList();
  if (z < 1) return;
  for (int row = 0; row < elementList_->count(); ++row) {
    if (RowAtomicNumber(elementList_->item(row)->text()) != z) continue;
    // Blocking signals keeps the keyboard handler from redrawing the element that is already
    // shown.
    QSignalBlocker quiet(elementList_);
    elementList_->setCurrentRow(row);
    elementList_->scrollToItem(elementList_->item(row), QAbstractItemView::PositionAtCenter);
    break;
  }
}

// The action's data holds the ElementOrder as an int.
void MainWindow::sortElementsBy(QAction* item) { SetOrder(static_cast<ElementOrder>(item->data().toInt())); }

void MainWindow::cycleElementOrder() { SetOrder(NextElementOrder(order_)); }

const EvaluatedUncertainties* MainWindow::ShownUncertainties() const {
  // The result is null both when the option is off and when no uncertainties were loaded, so the
  // pages need only one null test.
  return showUncertainties_ && !uncertainties_.IsEmpty() ? &uncertainties_ : nullptr;
}

void MainWindow::showUncertainties(bool on) {
  showUncertainties_ = on;
  if (chainWin_) chainWin_->SetShowUncertainties(on);
  // The page is redrawn only when the Radionuclides page (index 1) shows a selected nuclide;
  // otherwise the new setting takes effect at the next draw.
  if (pageControl_->currentIndex() == 1 && CurrentNuclide() >= 0) DrawSubPage(tabSet_->currentIndex());
}

void MainWindow::setEmissionOrder(QAction*) {
  // Whichever action triggered, the check state of the energy item decides the order.
  sortByEnergy_ = Action(QStringLiteral("mnSortByEngy"))->isChecked();
  if (pageControl_->currentIndex() == 1 && CurrentNuclide() >= 0) DrawSubPage(tabSet_->currentIndex());
}

void MainWindow::setEmissionSource(QAction* item) {
  if (item == Action(QStringLiteral("mnEmissionsOwn"))) {
    emissionsOf_ = {};
  } else if (item == Action(QStringLiteral("mnEmissionsEquilibrium"))) {
    emissionsOf_ = *SourceViewFromText(QStringLiteral("equilibrium"));
  } else {
    const std::optional<QString> age =
        Dialogs().sourceAge ? Dialogs().sourceAge(sourceAge_, this) : SourceAgeDialog::Ask(sourceAge_, this);
    // A cancelled dialog, or an age text that SourceViewFromText rejects, leaves emissionsOf_ and
    // sourceAge_ unchanged.
    const std::optional<SourceView> view = age ? SourceViewFromText(*age) : std::nullopt;
    if (view) {
      emissionsOf_ = *view;
      sourceAge_ = view->ageText;
    }
  }
  CheckEmissionSource();  // after a cancelled age, the choice before it
  if (pageControl_->currentIndex() == 1 && CurrentNuclide() >= 0) DrawSubPage(tabSet_->currentIndex());
}

void MainWindow::CheckEmissionSource() {
  const char* names[] = {"mnEmissionsOwn", "mnEmissionsEquilibrium", "mnEmissionsAge"};
  QAction* age = Action(QStringLiteral("mnEmissionsAge"));
  // int(mode) indexes names, so the modes run from 0 in the order Own, Equilibrium, Age.
  Action(QLatin1String(names[int(emissionsOf_.mode)]))->setChecked(true);
  age->setText(emissionsOf_.mode == SourceMode::Age ? QStringLiteral("&Source Age (%1)...").arg(emissionsOf_.ageText)
                                                    : QStringLiteral("&Source Age..."));
}

void MainWindow::SelectElement(int z) {
  for (int row = 0; row < elementList_->count(); ++row) {
    if (RowAtomicNumber(elementList_->item(row)->text()) != z) continue;
    // The row is made current with signals blocked, and DrawCurrentElement below draws z directly,
    // even if no row matched.
    elementList_->scrollToItem(elementList_->item(row), QAbstractItemView::PositionAtTop);
    QSignalBlocker quiet(elementList_);
    elementList_->setCurrentRow(row);
    break;
  }
  DrawCurrentElement(z);
}

void MainWindow::SelectNuclide(int i) {
  const NuclideRecord& n = data_.Nuclide(i);
  SelectElement(n.AtomicNumber);
  tabSet_->setVisible(true);
  if (pageControl_->currentIndex() == 0) pageControl_->setCurrentIndex(1);
  {
    QSignalBlocker quiet(nuclideList_);
    // The row is the nuclide index minus elementStart_, which the SelectElement call above has
    // just set: with elementStart_ 1200, nuclide 1205 is row 5.
    nuclideList_->setCurrentRow(i - elementStart_);
  }
  // currentChanged fires only on a real change, so when tab 0 is already current the properties
  // are drawn directly.
  if (tabSet_->currentIndex() != 0)
    tabSet_->setCurrentIndex(0);  // its change handler draws the properties
  else
    DrawNuclideProperties();
}

// ---- pages ----

void MainWindow::DrawCurrentElement(int z) {
  SetSeriesEnabled(false);
  // The nuclide tabs stay hidden until a nuclide is chosen; SelectNuclide shows them again.
  tabSet_->setVisible(false);
  const ElementPage page = BuildElementPage(data_, z);
  WriteRichPage(elementEdit_, page.page);
  // currentElement_ is set before ShowNuclideOverview because the status bar message reads it.
  currentElement_ = page.currentElement;
  ShowNuclideOverview(z);
}

void MainWindow::ShowNuclideOverview(int z) {
  tabSet_->setVisible(false);
  const NuclideOverview overview = BuildNuclideOverview(data_, z, UserDecimalSeparator());
  // Kept so that row r of the nuclide list maps back to nuclide elementStart_ + r.
  elementStart_ = overview.elementStart;
  nuclideList_->setUpdatesEnabled(false);
  nuclideList_->clear();
  for (const QString& name : overview.nuclideNames) {
    auto* item = new QListWidgetItem(name, nuclideList_);
    item->setSizeHint(QSize(0, 16));
  }
  nuclideList_->setUpdatesEnabled(true);
  WriteRichPage(nucInfo_, overview.page);
  statusBar()->showMessage(
      QStringLiteral("%1 (Z = %2): %3 nuclides").arg(currentElement_).arg(z).arg(overview.nuclideNames.size()));
  // Focus returns to the element list, so arrow keys keep moving through the elements; the
  // keyboard handler reacts only while the list has focus.
  elementList_->setFocus();
}

void MainWindow::showPage(int index) {
  // The tab is found by the caption FormCreate gave it, not by its index.
  if (pageControl_->tabText(index) == QLatin1String(" Properties ")) elementList_->setFocus();
}

void MainWindow::showAbout() {
  AboutDialog box(this);
  box.exec();
}

}  // namespace halvora
