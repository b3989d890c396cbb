// The main window's controls and menus.
#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "app/MainWindow.h"
#include "app/ToolIcons.h"

namespace halvora {

namespace {
// Builds the main window by hand: a 26-pixel top panel with four tool buttons at fixed x
// positions, a 165-pixel left panel holding the sort bar and the element list, and a tab widget
// with the element properties box and a Radionuclides page made of the nuclide list, the nuclide
// text box and a hidden bottom bar of six sub-page tabs. BuildMenus makes each menu item through
// one helper that names it, stores an integer tag in its data and registers it in actions_ under
// its object name, and the other files find and connect the actions through those names. Exit is
// the only action connected here.
QFont Font(const char* family, int points, bool bold) {
  QFont f{QLatin1String(family)};
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// Both roles are set so that the colour applies to a label's text (WindowText) and to a tool
// button's caption (ButtonText).
void SetTextColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::ButtonText, color);
  w->setPalette(p);
}

// The box is read-only but selectable by mouse and keyboard, so Copy and Select All still work;
// with no wrapping, column-aligned rows stay intact; the custom context menu policy lets the
// shared Edit pop-up be shown in its place.
QTextEdit* MakeTextBox(const QString& name, const QFont& font) {
  auto* box = new QTextEdit;
  box->setObjectName(name);
  box->setReadOnly(true);
  box->setLineWrapMode(QTextEdit::NoWrap);
  box->setFont(font);
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

// A fixed-pitch bold font keeps the columns of the rows aligned, and uniform item sizes let the
// view skip measuring each row.
QListWidget* MakeList(const QString& name) {
  auto* list = new QListWidget;
  list->setObjectName(name);
  list->setFont(Font("Courier New", 10, true));
  list->setUniformItemSizes(true);
  list->setTextElideMode(Qt::ElideNone);  // rows are clipped, never shortened
  return list;
}

// The geometry is absolute inside the parent, at y 2 and 22 pixels high, which fits the 26-pixel
// top panel; the caller gives left and width.
QToolButton* SpeedButton(QWidget* parent, const QString& name, int left, int width, const QString& caption,
                         const QString& tip, ToolIcon icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setGeometry(left, 2, width, 22);
  b->setText(caption);
  b->setToolTip(tip);
  b->setIcon(MakeToolIcon(icon));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}
}  // namespace

void MainWindow::BuildLayout() {
  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  auto* panelTop = new QFrame;
  panelTop->setObjectName(QStringLiteral("PanelTop"));
  // The fixed 26 pixels hold the 22-pixel buttons placed at y 2 inside the raised frame.
  panelTop->setFixedHeight(26);
  panelTop->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // The buttons sit edge to edge: 4 + 117 = 121, 121 + 117 = 238, 238 + 127 = 365, and 365 + 117 =
  // 482, which leaves the finder field at x 490 clear of the last button.
  periodSpBut_ = SpeedButton(panelTop, QStringLiteral("PeriodSpBut"), 4, 117, QStringLiteral("Periodic Table"),
                             QStringLiteral("Show the Periodic Table"), ToolIcon::PeriodicTable);
  abunSpBut_ = SpeedButton(panelTop, QStringLiteral("AbunSpBut"), 121, 117, QStringLiteral("  Nuclides Table"),
                           QStringLiteral("Show the Table of the Nuclides"), ToolIcon::NuclidesTable);
  calcSBut_ = SpeedButton(panelTop, QStringLiteral("CalcSBut"), 238, 127, QStringLiteral("Decay Calculations"),
                          QStringLiteral("Do Decay Calculations"), ToolIcon::Calculator);
  seriesSBut_ = SpeedButton(panelTop, QStringLiteral("SeriesSBut"), 365, 117, QStringLiteral("  Decay Series"),
                            QStringLiteral("Show the Decay Chain"), ToolIcon::DecaySeries);
  column->addWidget(panelTop);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  // A stretch of 1 gives the body all of the height left under the top panel.
  column->addLayout(body, 1);

  // Left panel: the sort bar above the element list.
  auto* leftPanel = new QWidget;
  leftPanel->setObjectName(QStringLiteral("LeftPanel"));
  leftPanel->setFixedWidth(165);
  auto* left = new QVBoxLayout(leftPanel);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(0);
  auto* sortPanel = new QFrame;
  sortPanel->setObjectName(QStringLiteral("SortPanel"));
  sortPanel->setFixedHeight(24);
  sortPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* sortLabel = new QLabel(QStringLiteral("Sort by:"), sortPanel);
  sortLabel->setFont(Font("Times New Roman", 10, true));
  SetTextColor(sortLabel, QColor(0, 128, 128));
  sortLabel->move(8, 4);
  sortLabel->adjustSize();
  sortButton_ = new QToolButton(sortPanel);
  sortButton_->setObjectName(QStringLiteral("SortButton"));
  // The button starts at x 62, right of the label at x 8, and ends at 62 + 101 = 163, inside the
  // 165-pixel panel.
  sortButton_->setGeometry(62, 2, 101, 20);
  sortButton_->setText(QStringLiteral("Atomic Name"));
  sortButton_->setFont(Font("Times New Roman", 10, true));
  SetTextColor(sortButton_, QColor(128, 0, 0));
  sortButton_->setToolTip(QStringLiteral("Change the Element Sort Method"));
  left->addWidget(sortPanel);
  elementList_ = MakeList(QStringLiteral("ElementList"));
  left->addWidget(elementList_, 1);
  body->addWidget(leftPanel);

  // The page control.
  pageControl_ = new QTabWidget;
  pageControl_->setObjectName(QStringLiteral("PageControl"));
  elementEdit_ = MakeTextBox(QStringLiteral("ElementEdit"), Font("Times New Roman", 12, true));
  // ActiveBox compares against this exact caption, spaces included, to tell the element page from
  // the nuclide page.
  pageControl_->addTab(elementEdit_, QStringLiteral(" Properties "));

  auto* nuclidePage = new QWidget;
  auto* nuclideRow = new QHBoxLayout(nuclidePage);
  nuclideRow->setContentsMargins(0, 0, 0, 0);
  nuclideRow->setSpacing(0);
  nuclideList_ = MakeList(QStringLiteral("NuclideList"));
  // The nuclide list keeps 97 pixels, and the text panel beside it takes the rest through its
  // stretch of 1.
  nuclideList_->setFixedWidth(97);
  nuclideRow->addWidget(nuclideList_);
  auto* nuclidePanel = new QWidget;
  nuclidePanel->setObjectName(QStringLiteral("NuclidePanel"));
  auto* nuclideColumn = new QVBoxLayout(nuclidePanel);
  nuclideColumn->setContentsMargins(0, 0, 0, 0);
  nuclideColumn->setSpacing(0);
  nucInfo_ = MakeTextBox(QStringLiteral("NucInfo"), Font("Courier New", 10, true));
  nuclideColumn->addWidget(nucInfo_, 1);
  tabSet_ = new QTabBar;
  tabSet_->setObjectName(QStringLiteral("TabSet"));
  tabSet_->setShape(QTabBar::RoundedSouth);
  tabSet_->setFixedHeight(21);
  tabSet_->setExpanding(false);
  tabSet_->setDrawBase(false);
  // The order matches the cases of DrawSubPage (0 to 5); tabs 1 to 4 are the emission pages, which
  // the table commands read as kEmissionKinds[tab - 1].
  for (const char* t : {" Properties ", " Alphas ", " Betas ", " Gammas ", " X-Rays ", " Ref:"})
    tabSet_->addTab(QLatin1String(t));
  // The bar stays hidden until a nuclide is shown, when showSelectedNuclide makes it visible.
  tabSet_->setVisible(false);
  nuclideColumn->addWidget(tabSet_);
  nuclideRow->addWidget(nuclidePanel, 1);
  pageControl_->addTab(nuclidePage, QStringLiteral(" Radionuclides "));
  body->addWidget(pageControl_, 1);

  setCentralWidget(central);

  // The status bar: the element shown and the number of its nuclides, at the
  // height of a line of its text.
  QStatusBar* status = statusBar();
  status->setObjectName(QStringLiteral("StatusBar"));
  // The minimum height is one line of the status font plus 8 pixels.
  status->setMinimumHeight(status->fontMetrics().height() + 8);
}

void MainWindow::BuildMenus() {
  // The tag defaults to 0; registering under the object name is what lets Action(name) find the
  // item later, so an item not made here must be inserted into actions_ by hand.
  auto item = [this](QMenu* menu, const char* name, const QString& caption, int tag = 0) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    a->setData(tag);
    actions_.insert(a->objectName(), a);
    return a;
  };
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnPrint", QStringLiteral("&Print ..."))->setShortcut(QKeySequence::Print);
  item(file, "mnPrintSetup", QStringLiteral("Print &Setup ..."));
  file->addSeparator();
  QAction* exit = item(file, "mnExit", QStringLiteral("E&xit"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // Closing the main window is the only behaviour connected in this file.
  connect(exit, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  // The object name lets the command and table code find this menu with findChild.
  edit->setObjectName(QStringLiteral("mnEdit"));
  item(edit, "mnCopy", QStringLiteral("&Copy"))->setShortcut(QKeySequence::Copy);
  edit->addSeparator();
  item(edit, "mnSelectAll", QStringLiteral("Select &All"))->setShortcut(QKeySequence::SelectAll);

  QMenu* action = bar->addMenu(QStringLiteral("&Action"));
  item(action, "mnPeriodTable", QStringLiteral("Select Element from Periodic &Table ..."));
  item(action, "mnGeNuclidesTable", QStringLiteral("Generate &Nuclides Table ..."));
  item(action, "mnDecayCalc", QStringLiteral("Perform &Decay Calculations ..."));
  item(action, "mnDecayChain", QStringLiteral("Decay &Chain Calculator ..."));
  item(action, "mnDecaySeries", QStringLiteral("Generate the Decay &Series ..."));

  QMenu* search = bar->addMenu(QStringLiteral("S&earch"));
  // The tags 0 to 3 index kEmissionKinds when the search items are connected; Gammas, with tag 2,
  // searches kEmissionKinds[2].
  item(search, "mnAlphas", QStringLiteral("&Alphas..."), 0);
  item(search, "mnBetas", QStringLiteral("&Betas..."), 1);
  item(search, "mnGammas", QStringLiteral("&Gammas ..."), 2);
  item(search, "mnXRays", QStringLiteral("&X-Rays"), 3);

  QMenu* dataMenu = bar->addMenu(QStringLiteral("&Data"));
  // The Densities tag is not read by its slot; the abundance tags 1 to 3 are cast to
  // AbundanceColumn, and the table commands also use them for the file name, so tag 1 gives
  // "Solar".
  item(dataMenu, "mnMoreDensity", QStringLiteral("&Densities of Common Substances"), 0);
  dataMenu->addSeparator();
  item(dataMenu, "mnSolarAbun", QStringLiteral("&Solar System Abundance Table"), 1);
  item(dataMenu, "mnEarthAbun", QStringLiteral("&Earth Surface Abundance Table"), 2);
  item(dataMenu, "mnWindAbun", QStringLiteral("Earth &Ocean Abundance Table"), 3);

  QMenu* options = bar->addMenu(QStringLiteral("&Options"));
  // The group makes the checkable sort items exclusive, so checking one unchecks the others.
  orderGroup_ = new QActionGroup(this);
  for (auto [name, caption, tag] : {std::tuple{"mnSortName", "Sort Element by Atomic &Name", 1},
                                    std::tuple{"mnSortSymbol", "Sort Element by Atomic &Symbol", 2},
                                    std::tuple{"mnSortNumber", "Sort Element by Atomic N&umber", 3}}) {
    QAction* a = item(options, name, QLatin1String(caption), tag);
    a->setCheckable(true);
    orderGroup_->addAction(a);
  }
  // Name sorting starts checked, which matches the sort button's caption "Atomic Name".
  Action(QStringLiteral("mnSortName"))->setChecked(true);
  options->addSeparator();
  // Neither emission order item is checked here.
  emissionOrderGroup_ = new QActionGroup(this);
  for (auto [name, caption] : {std::pair{"mnSortByEngy", "Sort Emissions by &Energy"},
                               std::pair{"mnSortByInten", "Sort Emissions by &Intensity"}}) {
    QAction* a = item(options, name, QLatin1String(caption));
    a->setCheckable(true);
    emissionOrderGroup_->addAction(a);
  }
  options->addSeparator();
  QMenu* source = options->addMenu(QStringLiteral("E&missions of"));
  source->setObjectName(QStringLiteral("mnEmissionsOf"));
  emissionSourceGroup_ = new QActionGroup(this);
  for (auto [name, caption] : {std::pair{"mnEmissionsOwn", "&Nuclide Only"},
                               std::pair{"mnEmissionsEquilibrium", "With &Descendants in Equilibrium"},
                               std::pair{"mnEmissionsAge", "&Source Age..."}}) {
    QAction* a = item(source, name, QLatin1String(caption));
    a->setCheckable(true);
    emissionSourceGroup_->addAction(a);
  }
  // Emissions of the nuclide alone are the starting choice.
  Action(QStringLiteral("mnEmissionsOwn"))->setChecked(true);
  options->addSeparator();
  QAction* uncertainties = item(options, "mnShowUncertainties", QStringLiteral("Show &Uncertainties"));
  uncertainties->setCheckable(true);
  // Uncertainties start shown and are toggled with Ctrl+U.
  uncertainties->setChecked(true);
  uncertainties->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  options->addSeparator();
  item(options, "mnColour", QStringLiteral("Set Current Background &Colour ..."));

  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  item(help, "mnHelp", QStringLiteral("&Contents"))->setShortcut(QKeySequence::HelpContents);
  help->addSeparator();
  item(help, "mnAbout", QStringLiteral("&About ..."));

  // A maintenance command: present, never visible.
  QAction* progeny = bar->addAction(QStringLiteral("&MakeProgeny!"));
  progeny->setObjectName(QStringLiteral("mnMakeProgTxt"));
  progeny->setVisible(false);
  actions_.insert(progeny->objectName(), progeny);

  // The context menu of both text boxes.
  editPopUp_ = new QMenu(this);
  editPopUp_->setObjectName(QStringLiteral("EditPopUp"));
  // The pop-up actions are made without item(), so they are registered by hand and then connected
  // to the same slots as Edit's Copy and Select All.
  QAction* popCopy = editPopUp_->addAction(QStringLiteral("&Copy"));
  popCopy->setObjectName(QStringLiteral("mnPopCopy"));
  editPopUp_->addSeparator();
  QAction* popAll = editPopUp_->addAction(QStringLiteral("Select &All"));
  popAll->setObjectName(QStringLiteral("mnPopSelectAll"));
  actions_.insert(popCopy->objectName(), popCopy);
  actions_.insert(popAll->objectName(), popAll);

  // These pointers are kept for EnableCopy and for the nuclide page, which enables the decay
  // series item.
  copyAction_ = Action(QStringLiteral("mnCopy"));
  popCopyAction_ = popCopy;
  seriesAction_ = Action(QStringLiteral("mnDecaySeries"));
}

}  // namespace halvora
