// The main window's nuclide sub-pages and the name links in the nuclide text.
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

#include "app/MainWindow.h"
#include "app/NuclidePages.h"
#include "app/PageFormat.h"
#include "data/NuclideQueries.h"
#include "platform/Messages.h"
#include "platform/RecordText.h"
#include "platform/RichTextWriter.h"

namespace halvora {

// CurrentNuclide maps the selected row of the nuclide list to an index into the data by adding
// elementStart_, the data index of the shown element's first nuclide, and each drawing method
// returns at once when it gives -1. Showing a nuclide makes the sub-page tab bar visible, and
// DrawSubPage draws the chosen tab's page into nucInfo_. The window's event filter on the nucInfo_
// viewport turns a left click on a nuclide name in that text into a jump to that nuclide.
int MainWindow::CurrentNuclide() const {
  const QListWidgetItem* item = nuclideList_->currentItem();
  // A current item that is not selected counts as none. With elementStart_ 40 and row 2 the result
  // is 42; an index outside the data gives -1.
  if (!item || !item->isSelected()) return -1;
  const int i = nuclideList_->currentRow() + elementStart_;
  return (i >= 0 && i < data_.NuclideCount()) ? i : -1;
}

void MainWindow::showSelectedNuclide() {
  tabSet_->setVisible(true);
  // setCurrentIndex signals only when the index changes, so when the tab is already 0 the
  // properties are drawn here; either way they are drawn once.
  if (tabSet_->currentIndex() != 0)
    tabSet_->setCurrentIndex(0);  // its change handler draws the properties
  else
    DrawNuclideProperties();
  nuclideList_->setFocus();
}

void MainWindow::showNuclideTab(int index) { DrawSubPage(index); }

// The cases follow the tab order Properties, Alphas, Betas, Gammas, X-Rays, Ref:, and any other
// index draws nothing.
void MainWindow::DrawSubPage(int tab) {
  switch (tab) {
    case 0:
      DrawNuclideProperties();
      break;
    case 1:
      DrawNuclideAlphas();
      break;
    case 2:
      DrawNuclideBetas();
      break;
    case 3:
      DrawNuclideGammas();
      break;
    case 4:
      DrawNuclideXRays();
      break;
    case 5:
      DrawReference();
      break;
    default:
      break;
  }
}

void MainWindow::DrawNuclideProperties() {
  const int i = CurrentNuclide();
  if (i < 0) return;
  // Once a nuclide is shown, the decay series button and menu item are enabled.
  seriesSBut_->setEnabled(true);
  seriesAction_->setEnabled(true);
  WriteRichPage(nucInfo_, BuildNuclideProperties(data_, i, UserDecimalSeparator(), ShownUncertainties()));
  // The half-life text is kept so that the decay calculator can be seeded with it.
  currentHalfLife_ = FromRecord(data_.Nuclide(i).HalfLife);
  nuclideList_->setFocus();
}

void MainWindow::DrawEmissionPage(EmissionKind kind) {
  const int i = CurrentNuclide();
  if (i < 0) return;
  const EmissionPage page = BuildEmissionPage(data_, programDir_.toStdString(), i, kind, sortByEnergy_,
                                              UserDecimalSeparator(), emissionsOf_, ShownUncertainties());
  WriteRichPage(nucInfo_, page.page);
  nuclideList_->setFocus();
  // The page is written even when its builder reports an error, and the message is shown after it.
  if (!page.error.isEmpty()) ShowError(QStringLiteral("Halvora"), page.error);
}

void MainWindow::DrawReference() {
  WriteRichPage(nucInfo_, BuildReferencePage());
  nuclideList_->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nucInfo_->viewport() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
      NucInfoMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint()))
    return true;  // a name link was followed: the new page takes no click
  // Every other event goes on to the base class.
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::NucInfoMouseDown(QPoint pos) {
  if (CurrentNuclide() < 0) return false;
  const QTextCursor at = nucInfo_->cursorForPosition(pos);
  const QTextBlock block = at.block();
  const int line = block.blockNumber();
  const int column = at.position() - block.position();
  // Names count only from text block 10 on and for a click in columns 3 to 10, where a name sits
  // indented by three spaces.
  if (line < 10 || column < 3 || column > 10) return false;
  const QString text = block.text();
  if (text.size() < 11 || !text.startsWith(QLatin1String("   "))) return false;
  const int tab = int(text.indexOf(QLatin1Char('\t')));
  // The name is the line up to its first tab, or the whole line without one, trimmed; for example
  // "   Co-60\t..." gives "Co-60".
  const QString name = (tab < 0 ? text : text.left(tab + 1)).trimmed();
  const int target = FindNuclide(data_, ToRecord(name));
  // An unknown name is not handled, so the click reaches the text box as usual.
  if (target < 0) return false;
  SelectNuclide(target);
  return true;
}

}  // namespace halvora
