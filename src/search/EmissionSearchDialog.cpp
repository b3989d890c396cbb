#include "search/EmissionSearchDialog.h"

#include <QAction>
#include <QApplication>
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
#include "platform/Palette.h"
#include "search/SearchPictures.h"

namespace halvora {

namespace {
using palette::kMaroon;
using palette::kNavy;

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
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 16);
  }
};
}  // namespace

// ---------------------------------------------------------------- SearchProgress

SearchProgress::SearchProgress(QWidget* parent) : QWidget(parent) {}

void SearchProgress::setProgress(int percent) {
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
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(537, 452);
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

  Bevel = new QFrame(this);
  Bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Bevel->setGeometry(16, 8, 505, 81);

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

  EnergyLab = label(QStringLiteral("Photon Energy:"), 28, 18, navy);
  PhotonEdit = edit(144, 16, 73, 25);
  PhotonEdit->setFont(PixelFont(QStringLiteral("Times New Roman"), 15, true));
  EnergyUnitLab = label(QStringLiteral("keV"), 224, 20, navy);
  RangeLab = label(QStringLiteral("Energy Range:"), 280, 18, navy);
  PlusMinus = new QLabel(this);
  PlusMinus->setGeometry(384, 20, kPlusMinusWidth, kPlusMinusHeight);
  PlusMinus->setPixmap(QPixmap::fromImage(PlusMinusPicture()));
  RangeEdit = edit(400, 16, 65, 25);
  RangeUnitLab = label(QStringLiteral("keV"), 472, 20, navy);

  const QString probHint = QStringLiteral("Search for Photons with Probability above this value.");
  ProbLab = label(QStringLiteral("Probability >"), 28, 55, navy);
  ProbLab->setToolTip(probHint);
  ProbEdit = edit(144, 52, 73, 25);
  ProbEdit->setText(QStringLiteral("0.01"));
  ProbEdit->setToolTip(QStringLiteral("Only Search for Particles with Probability above this value."));
  PercentLab = label(QStringLiteral("%"), 224, 56, navy);
  PercentLab->setToolTip(probHint);

  SearchBut = button(QStringLiteral("Start Search"), SearchButtonPicture::Search, QRect(272, 50, 233, 29));
  SearchBut->setToolTip(QStringLiteral("Search for Elements that emitt a Particle with this Energy"));
  // Return in a field starts the search; on a focused button it presses that button.
  SearchBut->setDefault(true);

  SrcHead = label(QStringLiteral("Elements to Search"), 43, 96, maroon);
  DstHead = label(QStringLiteral("Elements Found with Photon"), 331, 96, maroon);

  auto list = [&](int left) {
    auto* l = new QListWidget(this);
    l->setGeometry(left, 120, 169, 325);
    l->setFont(PixelFont(QStringLiteral("Courier New"), 13, false));
    l->setItemDelegate(new RowHeightDelegate(l));
    l->setUniformItemSizes(true);
    return l;
  };
  SrcLst = list(24);
  SrcLst->setSortingEnabled(true);
  SrcLst->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ResLst = list(344);
  ResLst->setSelectionMode(QAbstractItemView::SingleSelection);
  ResLst->setFocusPolicy(Qt::ClickFocus);  // not a tab stop

  TrxBtn = button(QStringLiteral("Transfer List"), SearchButtonPicture::Transfer, QRect(208, 136, 121, 33));
  TrxBtn->setToolTip(QStringLiteral("Transfer Elements from Found List to Search List"));
  RemoveBut = button(QStringLiteral("Remove"), SearchButtonPicture::Remove, QRect(208, 192, 121, 33));
  RemoveBut->setToolTip(QStringLiteral("Remove highligted Elements in Search List"));
  AllBut = button(QStringLiteral("Replace All"), SearchButtonPicture::ReplaceAll, QRect(208, 240, 121, 33));
  AllBut->setToolTip(QStringLiteral("Enter ALL Elements into Search List"));

  Progress = new SearchProgress(this);
  Progress->setGeometry(208, 302, 121, 23);
  Progress->hide();

  StopBut = button(QStringLiteral("Stop Search"), SearchButtonPicture::Stop, QRect(208, 352, 121, 33));
  StopBut->setEnabled(false);

  OKBtn = button(QStringLiteral("Close Window"), SearchButtonPicture::Close, QRect(206, 408, 123, 33));
  OKBtn->setFont(PixelFont(QStringLiteral("System"), 13, true));
  OKBtn->setToolTip(QStringLiteral("Return to Main Window"));

  setTabOrder(PhotonEdit, RangeEdit);
  setTabOrder(RangeEdit, ProbEdit);
  setTabOrder(ProbEdit, SearchBut);
  setTabOrder(SearchBut, SrcLst);
  setTabOrder(SrcLst, TrxBtn);
  setTabOrder(TrxBtn, RemoveBut);
  setTabOrder(RemoveBut, AllBut);
  setTabOrder(AllBut, StopBut);
  setTabOrder(StopBut, OKBtn);

  // The context menu of the window and both lists.
  mnCopyFound = new QAction(QStringLiteral("Copy &Found Elements to Clipboard"), this);
  mnCopyFound->setData(1);
  mnCopySearch = new QAction(QStringLiteral("Copy &Search Elements to Clipboard"), this);
  mnCopySearch->setData(2);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(SrcLst), static_cast<QWidget*>(ResLst)}) {
    w->addAction(mnCopyFound);
    w->addAction(mnCopySearch);
    w->setContextMenuPolicy(Qt::ActionsContextMenu);
  }

  connect(AllBut, &QPushButton::clicked, this, &EmissionSearchDialog::searchAllKinds);
  connect(RemoveBut, &QPushButton::clicked, this, &EmissionSearchDialog::removeSelectedResults);
  connect(TrxBtn, &QPushButton::clicked, this, &EmissionSearchDialog::transferList);
  connect(SearchBut, &QPushButton::clicked, this, &EmissionSearchDialog::runSearch);
  connect(StopBut, &QPushButton::clicked, this, &EmissionSearchDialog::stopSearch);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(mnCopyFound, &QAction::triggered, this, [this] { copyResults(1); });
  connect(mnCopySearch, &QAction::triggered, this, [this] { copyResults(2); });
  AddTableCommands();
}

void EmissionSearchDialog::Prepare(const std::filesystem::path& dataDir, EmissionKind emissionKind) {
  kind_ = emissionKind;
  const QString word = EmissionKindWord(emissionKind);
  setWindowTitle(QStringLiteral("Search for ") + word + QStringLiteral(" Emission"));
  EnergyLab->setText(word + QStringLiteral(" Energy:"));
  EnergyLab->adjustSize();
  DstHead->setText(QStringLiteral("Elements Found with ") + word);
  DstHead->adjustSize();
  dataDir_ = dataDir;
}

int EmissionSearchDialog::ShowSearch(const std::filesystem::path& dataDir, EmissionKind emissionKind) {
  Prepare(dataDir, emissionKind);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  exec();
  return SelectedNuclide();
}

int EmissionSearchDialog::SelectedNuclide() const {
  const QList<QListWidgetItem*> selected = ResLst->selectedItems();
  if (selected.isEmpty()) return -1;
  return NuclideIndexOfRow(selected.first()->text());
}

void EmissionSearchDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  searchAllKinds();
  ResLst->clear();
  PhotonEdit->setFocus();
}

void EmissionSearchDialog::closeEvent(QCloseEvent* event) {
  // "Start Search" is disabled while a search runs and has not been stopped.
  if (!SearchBut->isEnabled()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void EmissionSearchDialog::reject() {
  if (!SearchBut->isEnabled()) return;
  QDialog::reject();
}

QStringList EmissionSearchDialog::Rows(const QListWidget* list) const {
  QStringList rows;
  rows.reserve(list->count());
  for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
  return rows;
}

void EmissionSearchDialog::searchAllKinds() {
  BusyCursor busy;
  ResLst->clear();
  SrcLst->setUpdatesEnabled(false);
  SrcLst->clear();
  SrcLst->addItems(AllNuclideRows(data_));
  SrcLst->setUpdatesEnabled(true);
}

void EmissionSearchDialog::removeSelectedResults() {
  BusyCursor busy;
  SrcLst->setUpdatesEnabled(false);
  for (int i = SrcLst->count() - 1; i >= 0; --i)
    if (SrcLst->item(i)->isSelected()) delete SrcLst->takeItem(i);
  SrcLst->setUpdatesEnabled(true);
}

void EmissionSearchDialog::transferList() {
  if (ResLst->count() == 0) return;
  const QStringList rows = Rows(ResLst);
  SrcLst->clear();
  SrcLst->addItems(rows);
  ResLst->clear();
}

void EmissionSearchDialog::SetSearchControls(bool searching) {
  SearchBut->setEnabled(!searching);
  TrxBtn->setEnabled(!searching);
  RemoveBut->setEnabled(!searching);
  AllBut->setEnabled(!searching);
  OKBtn->setEnabled(!searching);
  StopBut->setEnabled(searching);
  Progress->setVisible(searching);
}

void EmissionSearchDialog::runSearch() {
  // "Stop Search" enables this button at once, while the stopped loop is still
  // finishing its nuclide; a press then is ignored.
  if (running_) return;
  stopFlag_ = 0;
  const SearchInputCheck input = CheckSearchInput(PhotonEdit->text(), RangeEdit->text(), ProbEdit->text());
  if (!input.ok()) {
    stopFlag_ = 1;
    ShowError(input.problem->caption, input.problem->message);
    return;
  }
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
  running_ = true;
  Progress->setProgress(0);
  SetSearchControls(true);
  StopBut->setFocus();
  ResLst->clear();

  const QStringList rows = Rows(SrcLst);  // the search list cannot change while the search runs
  const int rowCount = int(rows.size());
  foundBounds_ = input.bounds;
  const SearchRunResult result = RunEmissionSearch(data_, file, kind_, input.bounds, rows, [&](int row, bool) {
    Progress->setProgress(SearchGaugePercent(row, rowCount));
    emit rowSearched(row, Progress->progress());
    QCoreApplication::processEvents();
    return stopFlag_ == 0;
  });

  // The rows found are shown only now: the found list stays empty, and still,
  // while the search runs.
  ResLst->addItems(result.found);
  file.Close();
  SetSearchControls(false);
  OKBtn->setFocus();
  busy_.reset();
  running_ = false;
  if (!result.error.empty()) {
    ShowError(QStringLiteral("Data File Error"), QStringLiteral("The search stopped: a data file cannot be read.\r") +
                                                     QString::fromStdString(result.error));
  }
}

void EmissionSearchDialog::stopSearch() {
  stopFlag_ = 1;
  OKBtn->setEnabled(true);
  SearchBut->setEnabled(true);
  busy_.reset();
}

void EmissionSearchDialog::copyResults(int tag) {
  const QStringList rows = Rows(tag == 1 ? ResLst : SrcLst);
  QGuiApplication::clipboard()->setText(SearchListClipboardText(tag, PhotonEdit->text(), RangeEdit->text(), rows));
}

}  // namespace halvora
