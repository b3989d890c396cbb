/*
 * A fixed-size dialog, laid out at absolute pixel positions, searches a list of nuclides for
 * emission lines of one kind in an energy window above a probability threshold. On the first show
 * the search list is filled with every nuclide; Transfer List, Remove and Replace All then edit
 * it, and each row keeps its nuclide index in a user data role. runSearch checks the three fields
 * and opens the emission file. It then runs RunEmissionSearch in the same thread, handling events
 * from its progress callback so that Stop Search and the gauge keep working. The hits are kept in
 * foundHits_ and listed only when the run ends, ordered by intensity when that box is checked.
 * While a search runs the window refuses to close, and ShowSearch returns the nuclide of the
 * selected found row.
 */
#include "search/EmissionSearchDialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "search/SearchPictures.h"

namespace halvora {

namespace {
using palette::kMaroon;
using palette::kNavy;

// Sizes are given in pixels, not points, so the text keeps to the fixed pixel layout whatever the
// screen's DPI.
QFont PixelFont(const QString& family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QIcon ButtonIcon(SearchButtonPicture which) { return QIcon(QPixmap::fromImage(SearchButtonImage(which))); }

// Rows of the two lists are 16 pixels high.
class RowHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The style's width is kept and only the height is forced.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 16);
  }
};
}  // namespace

// ---------------------------------------------------------------- SearchProgress

SearchProgress::SearchProgress(QWidget* parent) : QWidget(parent) {}

void SearchProgress::setProgress(int percent) {
  // Values out of range are clamped: 150 becomes 100 and -5 becomes 0. An unchanged value neither
  // repaints nor emits, so progressChanged fires only on real changes.
  percent = std::clamp(percent, 0, 100);
  if (percent == progress_) return;
  progress_ = percent;
  update();
  emit progressChanged(progress_);
}

void SearchProgress::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawSearchGauge(painter, size(), progress_);
}

// ---------------------------------------------------------------- EmissionSearchDialog

EmissionSearchDialog::EmissionSearchDialog(const NuclearData& tables, QWidget* parent)
    : QDialog(parent), data_(tables) {
  // The window gets only a title, a system menu and a close button, with no minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Every child below is placed at absolute coordinates inside this 880x452 area.
  setFixedSize(880, 452);
  setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11, true));
  setWindowTitle(QStringLiteral("Search for Photon Emission"));
  BuildControls();
}

EmissionSearchDialog::~EmissionSearchDialog() = default;

void EmissionSearchDialog::BuildControls() {
  const QFont labelFont = PixelFont(QStringLiteral("Times New Roman"), 16, true);
  QPalette navy = palette();
  navy.setColor(QPalette::WindowText, kNavy);
  QPalette maroon = palette();
  maroon.setColor(QPalette::WindowText, kMaroon);

  bevel_ = new QFrame(this);
  bevel_->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel_->setGeometry(16, 8, 505, 81);

  // Each label is sized to its text after its font is set. Prepare resizes the two labels whose
  // text it changes in the same way.
  auto label = [&](const QString& text, int left, int top, const QPalette& colour) {
    auto* l = new QLabel(text, this);
    l->setFont(labelFont);
    l->setPalette(colour);
    l->move(left, top);
    l->adjustSize();
    return l;
  };
  auto edit = [&](int left, int top, int width, int height) {
    auto* e = new QLineEdit(this);
    e->setGeometry(left, top, width, height);
    return e;
  };
  auto button = [&](const QString& text, SearchButtonPicture picture, const QRect& geometry) {
    auto* b = new QPushButton(ButtonIcon(picture), text, this);
    b->setFont(labelFont);
    b->setIconSize(QSize(kButtonPictureSize, kButtonPictureSize));
    b->setGeometry(geometry);
    return b;
  };

  energyLabel_ = label(QStringLiteral("Photon Energy:"), 28, 18, navy);
  energyEdit_ = edit(144, 16, 73, 25);
  energyEdit_->setFont(PixelFont(QStringLiteral("Times New Roman"), 15, true));
  energyUnitLabel_ = label(QStringLiteral("keV"), 224, 20, navy);
  rangeLabel_ = label(QStringLiteral("Energy Range:"), 280, 18, navy);
  plusMinusLabel_ = new QLabel(this);
  plusMinusLabel_->setGeometry(384, 20, kPlusMinusWidth, kPlusMinusHeight);
  plusMinusLabel_->setPixmap(QPixmap::fromImage(PlusMinusPicture()));
  rangeEdit_ = edit(400, 16, 65, 25);
  rangeUnitLabel_ = label(QStringLiteral("keV"), 472, 20, navy);

  const QString probHint = QStringLiteral("Search for Photons with Probability above this value.");
  intensityLabel_ = label(QStringLiteral("Probability >"), 28, 55, navy);
  intensityLabel_->setToolTip(probHint);
  intensityEdit_ = edit(144, 52, 73, 25);
  // The default threshold is 0.01 percent.
  intensityEdit_->setText(QStringLiteral("0.01"));
  intensityEdit_->setToolTip(QStringLiteral("Only Search for Particles with Probability above this value."));
  percentLabel_ = label(QStringLiteral("%"), 224, 56, navy);
  percentLabel_->setToolTip(probHint);

  searchButton_ = button(QStringLiteral("Start Search"), SearchButtonPicture::Search, QRect(272, 50, 233, 29));
  searchButton_->setToolTip(QStringLiteral("Search for Nuclides that emit a Particle with this Energy"));
  // Return in a field starts the search; on a focused button it presses that button.
  searchButton_->setDefault(true);

  // A source emits its descendants' lines too: Cs-137 is found by Ba-137m's 661.66 keV line.
  descendantsBox_ = new QCheckBox(QStringLiteral("Include &descendants in equilibrium"), this);
  descendantsBox_->setObjectName(QStringLiteral("DescendantsBox"));
  descendantsBox_->setFont(labelFont);
  descendantsBox_->setPalette(navy);
  descendantsBox_->setToolTip(
      QStringLiteral("Find a nuclide by the lines of its descendants too, per decay of the nuclide, as a source in "
                     "equilibrium emits them"));
  descendantsBox_->setGeometry(536, 18, 330, 24);
  byIntensityBox_ = new QCheckBox(QStringLiteral("Order found by &intensity"), this);
  byIntensityBox_->setObjectName(QStringLiteral("ByIntensityBox"));
  byIntensityBox_->setFont(labelFont);
  byIntensityBox_->setPalette(navy);
  byIntensityBox_->setToolTip(QStringLiteral("The found nuclide with the strongest matching line first"));
  byIntensityBox_->setGeometry(536, 54, 330, 24);

  searchListHeading_ = label(QStringLiteral("Nuclides to Search"), 43, 96, maroon);
  foundListHeading_ = label(QStringLiteral("Nuclides Found with Photon"), 344, 96, maroon);

  auto list = [&](int left, int width) {
    auto* l = new QListWidget(this);
    l->setGeometry(left, 120, width, 325);
    l->setFont(PixelFont(QStringLiteral("Courier New"), 13, false));
    // The list is the delegate's parent, so the list owns it.
    l->setItemDelegate(new RowHeightDelegate(l));
    // With all rows 16 pixels high, uniform sizes let the list skip measuring each row.
    l->setUniformItemSizes(true);
    return l;
  };
  searchList_ = list(24, 169);
  // The search list keeps its rows sorted by text, so the order in which nuclides are searched
  // follows the displayed order, not the order they were added.
  searchList_->setSortingEnabled(true);
  searchList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  foundList_ = list(344, 520);
  foundList_->setToolTip(QStringLiteral("Each nuclide found with its strongest matching line"));
  foundList_->setSelectionMode(QAbstractItemView::SingleSelection);
  foundList_->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

  transferButton_ = button(QStringLiteral("Transfer List"), SearchButtonPicture::Transfer, QRect(208, 136, 121, 33));
  transferButton_->setToolTip(QStringLiteral("Transfer Nuclides from Found List to Search List"));
  removeButton_ = button(QStringLiteral("Remove"), SearchButtonPicture::Remove, QRect(208, 192, 121, 33));
  removeButton_->setToolTip(QStringLiteral("Remove highlighted Nuclides in Search List"));
  allButton_ = button(QStringLiteral("Replace All"), SearchButtonPicture::ReplaceAll, QRect(208, 240, 121, 33));
  allButton_->setToolTip(QStringLiteral("Enter ALL Nuclides into Search List"));

  gauge_ = new SearchProgress(this);
  gauge_->setGeometry(208, 302, 121, 23);
  // The gauge is shown only while a search runs (SetSearchControls).
  gauge_->hide();

  stopButton_ = button(QStringLiteral("Stop Search"), SearchButtonPicture::Stop, QRect(208, 352, 121, 33));
  // Stop Search is enabled only while a search runs.
  stopButton_->setEnabled(false);

  okButton_ = button(QStringLiteral("Close Window"), SearchButtonPicture::Close, QRect(206, 408, 123, 33));
  okButton_->setFont(PixelFont(QStringLiteral("System"), 13, true));
  okButton_->setToolTip(QStringLiteral("Return to Main Window"));

  // The tab chain runs from the fields through the buttons and boxes to Close Window; the found
  // list is left out of it.
  setTabOrder(energyEdit_, rangeEdit_);
  setTabOrder(rangeEdit_, intensityEdit_);
  setTabOrder(intensityEdit_, searchButton_);
  setTabOrder(searchButton_, descendantsBox_);
  setTabOrder(descendantsBox_, byIntensityBox_);
  setTabOrder(byIntensityBox_, searchList_);
  setTabOrder(searchList_, transferButton_);
  setTabOrder(transferButton_, removeButton_);
  setTabOrder(removeButton_, allButton_);
  setTabOrder(allButton_, stopButton_);
  setTabOrder(stopButton_, okButton_);

  // The context menu of the window and both lists.
  copyFoundAction_ = new QAction(QStringLiteral("Copy &Found Elements to Clipboard"), this);
  // The action data match the tags the lambdas below pass to copyResults: 1 for the found list, 2
  // for the search list.
  copyFoundAction_->setData(1);
  copySearchAction_ = new QAction(QStringLiteral("Copy &Search Elements to Clipboard"), this);
  copySearchAction_->setData(2);
  for (QWidget* w :
       {static_cast<QWidget*>(this), static_cast<QWidget*>(searchList_), static_cast<QWidget*>(foundList_)}) {
    w->addAction(copyFoundAction_);
    w->addAction(copySearchAction_);
    // A right click on the window or on either list shows the same two actions as its menu.
    w->setContextMenuPolicy(Qt::ActionsContextMenu);
  }

  connect(allButton_, &QPushButton::clicked, this, &EmissionSearchDialog::searchAllKinds);
  connect(removeButton_, &QPushButton::clicked, this, &EmissionSearchDialog::removeSelectedResults);
  connect(transferButton_, &QPushButton::clicked, this, &EmissionSearchDialog::transferList);
  connect(searchButton_, &QPushButton::clicked, this, &EmissionSearchDialog::runSearch);
  connect(stopButton_, &QPushButton::clicked, this, &EmissionSearchDialog::stopSearch);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(copyFoundAction_, &QAction::triggered, this, [this] { copyResults(1); });
  connect(copySearchAction_, &QAction::triggered, this, [this] { copyResults(2); });
  // Toggling the box reorders the hits already found without searching again.
  connect(byIntensityBox_, &QCheckBox::toggled, this, &EmissionSearchDialog::showFound);
  AddTableCommands();
}

// runSearch uses the kind and directory stored here; the labels are resized to their new text.
void EmissionSearchDialog::Prepare(const std::filesystem::path& dataDir, EmissionKind emissionKind) {
  kind_ = emissionKind;
  const QString word = EmissionKindWord(emissionKind);
  setWindowTitle(QStringLiteral("Search for ") + word + QStringLiteral(" Emission"));
  energyLabel_->setText(word + QStringLiteral(" Energy:"));
  energyLabel_->adjustSize();
  foundListHeading_->setText(QStringLiteral("Nuclides Found with ") + word);
  foundListHeading_->adjustSize();
  dataDir_ = dataDir;
}

int EmissionSearchDialog::ShowSearch(const std::filesystem::path& dataDir, EmissionKind emissionKind) {
  Prepare(dataDir, emissionKind);
  // The dialog is centred on the primary screen's free area; with no screen it stays where it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  // The dialog's result is not used: the selection in the found list decides what is returned.
  exec();
  return SelectedNuclide();
}

int EmissionSearchDialog::SelectedNuclide() const {
  const QList<QListWidgetItem*> selected = foundList_->selectedItems();
  // -1 when no found row is selected.
  if (selected.isEmpty()) return -1;
  // The found list allows a single selection, so the first selected item is the only one.
  return NuclideOf(selected.first());
}

namespace {
// The item data role of a row's nuclide index.
constexpr int kNuclideRole = Qt::UserRole;
}  // namespace

int EmissionSearchDialog::NuclideOf(const QListWidgetItem* item) {
  bool ok = false;
  // A null item, or data that does not convert to an int, gives -1.
  const int index = item ? item->data(kNuclideRole).toInt(&ok) : -1;
  return ok ? index : -1;
}

// texts and nuclides run in parallel, so nuclides needs at least texts.size() entries. Updates are
// off while the rows are added, so the list repaints once.
void EmissionSearchDialog::SetRows(QListWidget* list, const QStringList& texts, const std::vector<int>& nuclides) {
  list->setUpdatesEnabled(false);
  list->clear();
  for (qsizetype k = 0; k < texts.size(); ++k) {
    auto* item = new QListWidgetItem(texts[k]);
    item->setData(kNuclideRole, nuclides[std::size_t(k)]);
    list->addItem(item);
  }
  list->setUpdatesEnabled(true);
}

void EmissionSearchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // This runs only on the first show that does not come from the window system, so later exec
  // calls keep both lists as the user left them.
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  searchAllKinds();
  foundList_->clear();
  energyEdit_->setFocus();
}

void EmissionSearchDialog::closeEvent(QCloseEvent* event) {
  // "Start Search" is disabled while a search runs and has not been stopped.
  if (!searchButton_->isEnabled()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void EmissionSearchDialog::reject() {
  // Escape is refused while a search runs, just as closing is.
  if (!searchButton_->isEnabled()) return;
  QDialog::reject();
}

QStringList EmissionSearchDialog::Rows(const QListWidget* list) const {
  QStringList rows;
  rows.reserve(list->count());
  for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
  return rows;
}

std::vector<int> EmissionSearchDialog::Nuclides(const QListWidget* list) const {
  std::vector<int> nuclides;
  nuclides.reserve(std::size_t(list->count()));
  // Nuclides come out in the list's displayed order; rows without a valid index give -1.
  for (int i = 0; i < list->count(); ++i) nuclides.push_back(NuclideOf(list->item(i)));
  return nuclides;
}

void EmissionSearchDialog::searchAllKinds() {
  BusyCursor busy;
  foundList_->clear();
  // Replace All also empties the found list.
  SetRows(searchList_, AllNuclideRows(data_), AllNuclides(data_));
}

void EmissionSearchDialog::removeSelectedResults() {
  BusyCursor busy;
  searchList_->setUpdatesEnabled(false);
  // The loop runs from the end, so that taking a row does not shift the rows still to be visited.
  // takeItem hands over the item, which is then deleted.
  for (int i = searchList_->count() - 1; i >= 0; --i)
    if (searchList_->item(i)->isSelected()) delete searchList_->takeItem(i);
  searchList_->setUpdatesEnabled(true);
}

void EmissionSearchDialog::transferList() {
  // With nothing found, the search list is left as it is.
  if (foundList_->count() == 0) return;
  // The found rows carry their lines; the search list takes the nuclides.
  QStringList rows;
  std::vector<int> nuclides;
  for (const int i : Nuclides(foundList_)) {
    // Indices out of range, including the -1 of a row without an index, are dropped.
    if (i < 0 || i >= data_.NuclideCount()) continue;
    rows.append(NuclideRowText(data_, i));
    nuclides.push_back(i);
  }
  SetRows(searchList_, rows, nuclides);
  foundList_->clear();
  // The hits are cleared along with the rows, so toggling the intensity order cannot bring them
  // back.
  foundHits_.clear();
}

// While a search runs, every button except Stop Search is disabled and the gauge is shown.
void EmissionSearchDialog::SetSearchControls(bool searching) {
  searchButton_->setEnabled(!searching);
  transferButton_->setEnabled(!searching);
  removeButton_->setEnabled(!searching);
  allButton_->setEnabled(!searching);
  okButton_->setEnabled(!searching);
  stopButton_->setEnabled(searching);
  gauge_->setVisible(searching);
}

void EmissionSearchDialog::runSearch() {
  // "Stop Search" enables this button at once, while the stopped loop is still
  // finishing its nuclide; a press then is ignored.
  if (running_) return;
  stopFlag_ = 0;
  const SearchInputCheck input = CheckSearchInput(energyEdit_->text(), rangeEdit_->text(), intensityEdit_->text());
  if (!input.ok()) {
    stopFlag_ = 1;
    ShowError(input.problem->caption, input.problem->message);
    return;
  }
  // The message names the path of the expected emission file.
  if (!FindEmissionFile(dataDir_, kind_)) {
    ShowError(QStringLiteral("Error"), MissingSearchFileMessage(dataDir_ / EmissionFileName(kind_)));
    return;
  }
  EmissionFile file;
  if (!file.Open(dataDir_, kind_)) {
    ShowError(QStringLiteral("Data File Error"), QString::fromStdString(file.error()));
    return;
  }

  busy_.emplace();
  // running_ blocks a second search started from inside processEvents during this run.
  running_ = true;
  gauge_->setProgress(0);
  SetSearchControls(true);
  // Focus moves to Stop Search, so the keyboard can stop the run.
  stopButton_->setFocus();
  foundList_->clear();
  foundHits_.clear();

  const std::vector<int> nuclides = Nuclides(searchList_);  // the search list cannot change while the search runs
  const int rowCount = int(nuclides.size());
  foundBounds_ = input.bounds;
  foundWithDescendants_ = descendantsBox_->isChecked();
  const SearchRunResult result = RunEmissionSearch(
      data_, file, kind_, input.bounds, nuclides,
      [&](int row, bool) {
        gauge_->setProgress(SearchGaugePercent(row, rowCount));
        emit rowSearched(row, gauge_->progress());
        QCoreApplication::processEvents();
        return stopFlag_ == 0;
      },
      foundWithDescendants_);

  // The rows found are shown only now: the found list stays empty, and still,
  // while the search runs.
  foundHits_ = result.hits;
  // Whatever hits the result holds are listed, in the order the box selects, even if a read error
  // follows below.
  showFound();
  file.Close();
  SetSearchControls(false);
  okButton_->setFocus();
  busy_.reset();
  running_ = false;
  // The error is reported only after the controls and running_ have been restored.
  if (!result.error.empty()) {
    ShowError(QStringLiteral("Data File Error"), QStringLiteral("The search stopped: a data file cannot be read.\r") +
                                                     QString::fromStdString(result.error));
  }
}

void EmissionSearchDialog::showFound() {
  // foundHits_ keeps the search order, so unchecking the box brings that order back.
  const std::vector<SearchHit> hits = byIntensityBox_->isChecked() ? HitsByIntensity(foundHits_) : foundHits_;
  QStringList rows;
  std::vector<int> nuclides;
  rows.reserve(qsizetype(hits.size()));
  for (const SearchHit& hit : hits) {
    // Numbers in the rows use the user's decimal separator.
    rows.append(FoundRowText(data_, hit, UserDecimalSeparator()));
    nuclides.push_back(hit.nuclide);
  }
  SetRows(foundList_, rows, nuclides);
}

void EmissionSearchDialog::stopSearch() {
  // Only the flag is set here: the search loop ends when its callback next returns false. Start
  // Search and Close Window are enabled at once, while running_ stays true until runSearch
  // finishes.
  stopFlag_ = 1;
  okButton_->setEnabled(true);
  searchButton_->setEnabled(true);
  busy_.reset();
}

void EmissionSearchDialog::copyResults(int tag) {
  // Tag 1 copies the found list and any other tag copies the search list, rows in their displayed
  // order.
  const QStringList rows = Rows(tag == 1 ? foundList_ : searchList_);
  // The energy and range texts are passed on as they stand in the fields.
  QGuiApplication::clipboard()->setText(SearchListClipboardText(tag, energyEdit_->text(), rangeEdit_->text(), rows));
}

}  // namespace halvora
