#pragma once
// The main window: element list, element and nuclide pages, menus. It owns
// the data tables and the selection state that the other windows read.
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>

#include "app/ElementList.h"
#include "chain/SourceView.h"
#include "data/NuclearData.h"
#include "data/NuclideValues.h"
#include "data/UncertaintyFiles.h"
#include "ui/HelpWindow.h"

class QAction;
class QActionGroup;
class QLineEdit;
class QListWidget;
class QMenu;
class QPrinter;
class QTabBar;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace halvora {

class DecayCalculatorDialog;
class DecayChainWindow;
struct TableResult;
class PeriodicTableDialog;

// Where the main window finds its data and settings (set by the program
// entry from the command line; tests point them at fixtures).
struct StartupOptions {
  QString dataDir;               // the record files
  QString settingsFile;          // Halvora.Ini
  bool pauseAtFirstShow = true;  // the 500 ms pause before the splash goes
  QString helpFile;              // the HTML help; empty: halvora.html beside the executable
};

// Why a text-box background is refused (text of a page colour on it would not
// reach a readable contrast); empty when it is readable.
QString BackgroundProblem(const QColor& background);

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The window shows the tables it is given (LoadStartupData reads them).
  MainWindow(NuclearData tables, const StartupOptions& options, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The splash screen to destroy at the end of the first show.
  void SetSplash(QWidget* splash) { splash_ = splash; }
  // Closes and destroys the splash screen, if it is still there.
  void CloseSplash();

  const NuclearData& Data() const { return data_; }

  // State read by the other windows and the tests.
  bool SortByEnergy() const { return sortByEnergy_; }
  const SourceView& EmissionsOf() const { return emissionsOf_; }
  bool ShowsUncertainties() const { return showUncertainties_; }
  // The uncertainties the pages show: none when the option is off or no
  // companion file was read.
  const EvaluatedUncertainties* ShownUncertainties() const;
  int ElementStart() const { return elementStart_; }
  // The size the graph and chart windows open with.
  QSize GraphSize() const { return QSize(graphWidth_, graphHeight_); }
  void SetGraphSize(QSize size) {
    graphWidth_ = size.width();
    graphHeight_ = size.height();
  }
  const QString& CurrentElement() const { return currentElement_; }
  const QString& CurrentHalfLife() const { return currentHalfLife_; }

  // The two ways other windows steer the main window.
  void SelectElement(int z);
  void SelectNuclide(int i);

  void DrawCurrentElement(int z);
  void MakeElementList();
  void DrawNuclideProperties();
  void DrawNuclideAlphas() { DrawEmissionPage(kAlpha); }
  void DrawNuclideBetas() { DrawEmissionPage(kBeta); }
  void DrawNuclideGammas() { DrawEmissionPage(kGamma); }
  void DrawNuclideXRays() { DrawEmissionPage(kXray); }
  void DrawReference();
  // The nuclide selected in the nuclide list, or -1.
  int CurrentNuclide() const;

  // The text box of the active page: ElementEdit on " Properties ", else NucInfo.
  QTextEdit* ActiveBox() const;
  // Prints the page that is shown (element page, nuclide page or emission
  // page) as the screen shows it; false when the printer fails.
  bool PrintActivePage(QPrinter& printer);
  // Writes the progeny export to path and shows it in NucInfo; an empty
  // string or the error message.
  QString MakeProgeny(const QString& path);
  ElementOrder CurrentOrder() const { return order_; }

  // The finder of the tool bar: shows the nuclide or the element a typed name
  // stands for; otherwise says why in the field, in red, and returns false.
  bool FindName(const QString& text);
  QLineEdit* Finder() const { return finder_; }
  // The message the finder shows, or empty.
  const QString& FinderProblem() const { return finderProblem_; }
  // The table of the page shown, for Export as CSV and Copy Table: a
  // nuclide's emission lines, the nuclides of the element shown, the density
  // or the abundance table. error says why it cannot be read.
  TableResult ShownTable() const;
  // A file name for the shown table ("Co-60 Gammas.csv").
  QString ShownTableName() const;

  // Controls, for the handlers of other files and for tests.
  QListWidget* ElementList() const { return elementList_; }
  QListWidget* NuclideList() const { return nuclideList_; }
  QTextEdit* ElementEdit() const { return elementEdit_; }
  QTextEdit* NucInfo() const { return nucInfo_; }
  QTabBar* TabSet() const { return tabSet_; }
  QTabWidget* PageControl() const { return pageControl_; }
  QToolButton* SortButton() const { return sortButton_; }
  QToolButton* SeriesSBut() const { return seriesSBut_; }
  // A menu action by its object name (kept in a table, not searched for).
  QAction* Action(const QString& objectName) const { return actions_.value(objectName); }
  DecayCalculatorDialog* CalcDlg() const { return calcDlg_; }
  DecayChainWindow* ChainWin() const { return chainWin_; }
  // Opens (or raises) the decay chain calculator with a nuclide, an amount
  // with its unit, and the five time fields (empty: as they are).
  void OpenDecayChainWith(const QString& nuclide, const QString& amount, const QString& unit,
                          const QStringList& timeFields);
  PeriodicTableDialog* PerTable() const { return perTable_; }
  HelpWindow* Help() const { return helpWindow_; }

 signals:
  void FirstShowDone();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void showSelectedElement();
  void sortElementsBy(QAction* item);
  void cycleElementOrder();
  void setEmissionOrder(QAction* item);
  // Own lines, with descendants in equilibrium, or at a source age (asked for).
  void setEmissionSource(QAction* item);
  void showUncertainties(bool on);
  void showPage(int index);
  void showSelectedNuclide();
  void showNuclideTab(int index);
  void showAbout();
  void EnableCopy();
  void copySelection();
  void selectAllText();
  void printPage();
  void printerSetup();
  void chooseColours();
  void showHelp();
  void showDensities();
  void showAbundances(int tag);
  void exportProgeny();
  void openDecayCalculator();
  void openDecayChain();
  void openPeriodicTable();
  void openNuclideChart();
  void openDecaySeries();
  void openEmissionSearch(EmissionKind kind);
  void focusFinder();
  void findTypedName();
  void clearFinderProblem();
  void exportTableAsCsv();
  void exportNuclideTable();
  void copyTable();

 private:
  bool sortByEnergy_ = true;
  SourceView emissionsOf_;                      // the lines the emission pages show
  QString sourceAge_ = QStringLiteral("30 d");  // the last source age asked for
  bool showUncertainties_ = true;
  int elementStart_ = 0;
  int graphWidth_ = 0;
  int graphHeight_ = 0;
  QString programDir_;  // the directory of the record files
  QString currentElement_;
  QString currentHalfLife_;
  void FormCreate();
  void BuildLayout();
  void BuildMenus();
  void ApplyStartGeometry();
  void SetSeriesEnabled(bool enabled);
  // Checks the "Emissions of" item of EmissionsOf; the age item shows the age.
  void CheckEmissionSource();
  void SetOrder(ElementOrder order);
  void ShowNuclideOverview(int z);
  void DrawEmissionPage(EmissionKind kind);
  void DrawSubPage(int tab);
  bool NucInfoMouseDown(QPoint pos);
  void ApplyTabColour();
  void ConnectCommands();
  void CreateChildWindows();
  void ConnectWindows();
  void ShowPropertiesPage();
  void CloseOtherWindows();
  void BuildFinder();
  void BuildTableCommands();
  void SaveTableAsCsv(const TableResult& table, const QString& name);
  int ShownElement() const;  // the atomic number of the element shown, or 0

  StartupOptions options_;
  NuclearData data_;
  bool firstShow_ = true;
  ElementOrder order_ = ElementOrder::Name;
  QPointer<QWidget> splash_;

  QListWidget* elementList_ = nullptr;
  QListWidget* nuclideList_ = nullptr;
  QTextEdit* elementEdit_ = nullptr;
  QTextEdit* nucInfo_ = nullptr;
  QTabBar* tabSet_ = nullptr;
  QTabWidget* pageControl_ = nullptr;
  QToolButton* sortButton_ = nullptr;
  QToolButton* periodSpBut_ = nullptr;
  QToolButton* abunSpBut_ = nullptr;
  QToolButton* calcSBut_ = nullptr;
  QToolButton* seriesSBut_ = nullptr;
  QMenu* editPopUp_ = nullptr;
  // Every menu action by object name, and the ones each selection updates.
  QHash<QString, QAction*> actions_;
  QAction* copyAction_ = nullptr;
  QAction* popCopyAction_ = nullptr;
  QAction* seriesAction_ = nullptr;
  QActionGroup* orderGroup_ = nullptr;
  QActionGroup* emissionOrderGroup_ = nullptr;
  QActionGroup* emissionSourceGroup_ = nullptr;
  DecayCalculatorDialog* calcDlg_ = nullptr;
  DecayChainWindow* chainWin_ = nullptr;  // made at its first opening, then kept
  EvaluatedUncertainties uncertainties_;  // read at the start; empty without the companion files
  QString uncertaintyError_;              // a damaged companion, shown once the window is up
  NuclideValues values_;                  // read with the chain calculator's first opening
  PeriodicTableDialog* perTable_ = nullptr;
  QPointer<HelpWindow> helpWindow_;

  // What the " Properties " page shows, for its table commands.
  enum class PropertiesTable { Element, Densities, Abundance };
  PropertiesTable propertiesTable_ = PropertiesTable::Element;
  int abundanceColumn_ = 1;
  QString exportDir_;  // where the last CSV file went
  QLineEdit* finder_ = nullptr;
  QString finderProblem_;
};

}  // namespace halvora
