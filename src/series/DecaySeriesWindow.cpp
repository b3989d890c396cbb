/*
 * Shows one nuclide's decay series in a scrolling canvas, with a two-button bar laid over its top
 * and menus for printing, copying, view type and the branch filter. Every control writes into
 * state_ (view, root, threshold, scroll positions) and then calls FormPaint, which only schedules
 * an update. The canvas's paint callback then runs RenderBuffer, which draws the whole view afresh
 * into buffer_ and shows it below the bar. readyToPaint_ stays false until ShowSeries and is
 * cleared while ranges change, so those changes cause no stray redraws. The constructor builds
 * everything, and ShowSeries must follow before anything is drawn.
 */
#include "series/DecaySeriesWindow.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ScrollingCanvas.h"
#include "platform/WindowMenus.h"
#include "platform/WindowPlacement.h"
#include "series/SeriesExtent.h"

namespace halvora {

namespace {

constexpr int kTopBar = 25;  // PanelTop height; the picture starts below it
// Used when the requested outer size is 100 pixels or less on either side.
const QSize kDefaultOuterSize(575, 470);

// The small pictures of the two view buttons.
QIcon ChainIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(series_colours::kNavy, 1));
  p.setBrush(Qt::white);
  p.drawRect(0, 1, 4, 4);
  p.drawRect(11, 1, 4, 4);
  p.drawRect(11, 10, 4, 4);
  p.setPen(QPen(series_colours::kRed, 1));
  p.drawLine(5, 3, 10, 3);
  p.drawLine(7, 3, 7, 12);
  p.drawLine(7, 12, 10, 12);
  return QIcon(pixmap);
}

QIcon ChartIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QPen(series_colours::kSilver, 1));
  // k takes 0, 5, 10 and 15, giving four silver lines each way across the 16-pixel icon.
  for (int k = 0; k <= 15; k += 5) {
    p.drawLine(k, 0, k, 15);
    p.drawLine(0, k, 15, k);
  }
  p.setPen(QPen(series_colours::kRed, 1));
  p.drawLine(2, 2, 12, 12);
  p.setPen(QPen(series_colours::kFuchsia, 1));
  p.drawLine(12, 12, 12, 7);
  return QIcon(pixmap);
}

// Measures 'H' in the 12-point series font on a probe image with the buffer's resolution, the same
// way DrawLinear measures it. The chain-view drag unit is therefore right before the first paint.
int MeasureCharWidth() {
  QImage probe(1, 1, QImage::Format_RGB32);
  SetSeriesResolution(probe);
  QPainter painter(&probe);
  painter.setFont(SeriesFont(12));
  return painter.fontMetrics().horizontalAdvance(QLatin1Char('H'));
}

}  // namespace

DecaySeriesWindow::DecaySeriesWindow(const NuclearData& tables, QSize outerSize, QWidget* parent)
    : QMainWindow(parent, Qt::Window), data_(tables) {
  // The window is deleted after it closes; closeEvent emits closedWithSize before that happens.
  setAttribute(Qt::WA_DeleteOnClose);
  readyToPaint_ = false;
  // For example, a requested size of (100, 600) fails the width test and gives 575 x 470.
  outerSize_ = (outerSize.width() > 100 && outerSize.height() > 100) ? outerSize : kDefaultOuterSize;
  charWidth_ = MeasureCharWidth();

  // The client area: the picture below the button bar, with the button bar
  // and the scroll-bar panels laid over it.
  canvas_ = new ScrollingCanvas(this, kTopBar);
  canvas_->setAutoFillBackground(true);
  QPalette white = canvas_->palette();
  white.setColor(QPalette::Window, Qt::white);
  canvas_->setPalette(white);
  setCentralWidget(canvas_);
  // The buffer is drawn below the button bar even when RenderBuffer skipped its redraw, so the
  // last picture stays on screen.
  canvas_->paint = [this](QPainter& painter) {
    RenderBuffer();
    painter.drawImage(QPoint(0, kTopBar), buffer_);
  };
  // Keeps the button bar at the canvas's full width, then recomputes the scroll ranges for the new
  // client size.
  canvas_->resized = [this] {
    if (!panelTop_) return;  // still being built
    panelTop_->setGeometry(0, 0, canvas_->width(), kTopBar);
    FormResize();
  };
  // Turns a drag into scroll positions, one step per unit pixels. Take x: startBars 10, start 300,
  // now 240, unit 12: 10 + (300 - 240) / 12 = 15. Dragging left or up moves the view forward.
  canvas_->dragTo = [this](QPoint startBars, QPoint startPos, QPoint pos) {
    const int unit = state_.view == SeriesViewKind::Chain ? charWidth_ : kChartDragUnit;
    return QPoint(DragPosition(startBars.x(), startPos.x(), pos.x(), unit),
                  DragPosition(startBars.y(), startPos.y(), pos.y(), unit));
  };

  panelTop_ = new QWidget(canvas_);
  panelTop_->setObjectName(QStringLiteral("PanelTop"));
  panelTop_->setAutoFillBackground(true);
  panelTop_->setCursor(Qt::ArrowCursor);
  QFont buttonFont(QStringLiteral("Times New Roman"));
  buttonFont.setPixelSize(13);
  auto makeButton = [&](const QString& name, const QString& caption, const QIcon& icon, int x) {
    auto* button = new QToolButton(panelTop_);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setFont(buttonFont);
    button->setCheckable(true);
    // The two buttons are the only checkable siblings in panelTop_, so checking one unchecks the
    // other.
    button->setAutoExclusive(true);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    // Each button is 117 pixels wide, so the one at x = 4 ends one pixel before the one at x =
    // 122.
    button->setGeometry(x, 2, 117, 21);
    return button;
  };
  spButChain_ = makeButton(QStringLiteral("SpButChain"), QStringLiteral("Decay Chain"), ChainIcon(), 4);
  spButChart_ = makeButton(QStringLiteral("SpButChart"), QStringLiteral("Tri-Linear Chart"), ChartIcon(), 122);
  spButChain_->setChecked(true);
  connect(spButChain_, &QToolButton::clicked, this, [this] { SetView(SeriesViewKind::Chain); });
  connect(spButChart_, &QToolButton::clicked, this, [this] { SetView(SeriesViewKind::Chart); });

  canvas_->BotPanel()->setObjectName(QStringLiteral("BotPanel"));
  canvas_->BotPanel()->setCursor(Qt::ArrowCursor);
  canvas_->SidePanel()->setObjectName(QStringLiteral("SidePanel"));
  canvas_->SidePanel()->setCursor(Qt::ArrowCursor);
  QScrollBar* botScrollBar = canvas_->BotScrollBar();
  QScrollBar* sideScrollBar = canvas_->SideScrollBar();
  for (QScrollBar* bar : {botScrollBar, sideScrollBar}) {
    // SetRanges replaces this range on every view change and resize.
    bar->setRange(0, 250);
    bar->setPageStep(4);
    bar->setSingleStep(1);
    // Both positions are copied on any change, including those made by SetRanges. The repaint is
    // left out while readyToPaint_ is false, so SetView and FormResize paint once afterwards
    // instead.
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      state_.horzPos = canvas_->BotScrollBar()->value();
      state_.vertPos = canvas_->SideScrollBar()->value();
      if (readyToPaint_) FormPaint();
    });
  }

  // Menus.
  AddFileMenu(
      *this, [this] { printPage(); }, [this] { pageSetup(); });
  AddEditMenu(*this,
              {{QStringLiteral("Copy as &Text"), QStringLiteral("mnCopy"), QKeySequence::Copy, [this] { copyText(); }},
               {QStringLiteral("Copy as &Picture"), QStringLiteral("mnCopyPic"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyPicture(); }}});
  // This looks up mnClose and mnCopyPic by name, so it must follow AddFileMenu and AddEditMenu.
  AddTableCommands();

  QMenu* type = menuBar()->addMenu(QStringLiteral("&Type"));
  auto* typeGroup = new QActionGroup(this);
  mnLinear_ =
      type->addAction(QStringLiteral("Show Series as &Decay Chain"), this, [this] { SetView(SeriesViewKind::Chain); });
  mnLinear_->setObjectName(QStringLiteral("mnLinear"));
  mnTable_ = type->addAction(QStringLiteral("Show Series as &Tri-Linear Chart"), this,
                             [this] { SetView(SeriesViewKind::Chart); });
  mnTable_->setObjectName(QStringLiteral("mnTable"));
  for (QAction* item : {mnLinear_, mnTable_}) {
    item->setCheckable(true);
    typeGroup->addAction(item);
  }
  mnLinear_->setChecked(true);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  // Starts checked to match ShowSeries, which turns the filter on.
  mnShowMainDaug_ = options->addAction(BranchFilterCaption(), this, &DecaySeriesWindow::toggleBranchFilter);
  mnShowMainDaug_->setObjectName(QStringLiteral("mnShowMainDaug"));
  mnShowMainDaug_->setCheckable(true);
  mnShowMainDaug_->setChecked(true);

  // The window is not yet framed, so it takes the full outer size here; ShowSeries corrects it
  // once framed.
  ApplyOuterSize();
  buffer_ = QImage();
}

DecaySeriesWindow::~DecaySeriesWindow() = default;

QWidget* DecaySeriesWindow::Canvas() const { return canvas_; }

QScrollBar* DecaySeriesWindow::BotScrollBar() const { return canvas_->BotScrollBar(); }

QScrollBar* DecaySeriesWindow::SideScrollBar() const { return canvas_->SideScrollBar(); }

QSize DecaySeriesWindow::ClientSize() const { return canvas_->size(); }

QAction* DecaySeriesWindow::MenuAction(const QString& name) const { return findChild<QAction*>(name); }

void DecaySeriesWindow::ApplyOuterSize() {
  // The outer size includes the frame; before the window is shown the frame
  // is not known and counts as nothing.
  const QSize frame = frameGeometry().size() - geometry().size();
  resize(outerSize_ - frame);
}

// Each call resets the filter and problemShown_, so a drawing problem is added to the new caption
// once.
void DecaySeriesWindow::ShowSeries(int index, int z, int a) {
  state_.root = SeriesRoot{index, z, a};
  state_.threshold = kFilterOnThreshold;
  mnShowMainDaug_->setChecked(true);
  caption_ = SeriesCaption(data_, state_.root);
  problemShown_ = false;
  setWindowTitle(caption_);
  readyToPaint_ = true;
  // Centres the outer rectangle on the primary screen's available area; this is skipped when no
  // screen is reported.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place(QPoint(0, 0), outerSize_);
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
  }
  show();
  // Once the window manager has framed the window, take the frame out of the
  // outer size so that the window is as large as it was asked to be.
  QTimer::singleShot(0, this, [this] {
    // Resizes only when a frame has actually appeared, then keeps the window on screen.
    if (frameGeometry().size() != geometry().size()) ApplyOuterSize();
    KeepOnScreen(this);
  });
}

void DecaySeriesWindow::FormPaint() {
  if (canvas_) canvas_->update();
}

// Clears readyToPaint_ while drawing, so a scroll change made during the draw does not schedule
// another render. The buffer covers the whole frame at the canvas's pixel ratio. For example, a
// 575 x 470 frame at ratio 2 gives 1150 x 940 device pixels. It is only re-created when the size
// or ratio changes.
void DecaySeriesWindow::RenderBuffer() {
  if (!readyToPaint_) return;
  readyToPaint_ = false;
  // As large as the whole window, at the screen's pixel ratio so that text
  // stays sharp; sizes and fonts are in the window's own pixels.
  const QSize outer = frameGeometry().size().expandedTo(QSize(1, 1));
  const qreal ratio = canvas_->devicePixelRatioF();
  if (buffer_.deviceIndependentSize().toSize() != outer || buffer_.devicePixelRatio() != ratio) {
    buffer_ = QImage(outer * ratio, QImage::Format_RGB32);
    SetSeriesResolution(buffer_);
    buffer_.setDevicePixelRatio(ratio);
  }
  buffer_.fill(Qt::white);
  QPainter painter(&buffer_);
  const SeriesDrawResult drawn = DrawSeriesView(painter, ClientSize(), data_, state_);
  painter.end();
  // Only the chain drawing measures a character width; DrawTable leaves charWidth unset.
  if (state_.view == SeriesViewKind::Chain) charWidth_ = drawn.charWidth;
  if (!drawn.problem.isEmpty() && !problemShown_) {
    problemShown_ = true;
    setWindowTitle(CaptionWithProblem(caption_, drawn.problem));
  }
  readyToPaint_ = true;
}

// Chain ranges are fixed at 250 by 500, while chart ranges follow the grid. For example, a client
// width of 575 gives (575 - 70) / 50 = 10 columns, so a root with A = 238 gets horzMax (238 - 10 +
// 3) / 2 = 115. When initial is false, setRange clamps the old positions into the new range before
// they are read back.
void DecaySeriesWindow::SetRanges(bool initial) {
  const SeriesScroll ranges = SeriesScrollRanges(state_.view, ClientSize(), state_.root);
  canvas_->BotScrollBar()->setRange(0, ranges.horzMax);
  canvas_->SideScrollBar()->setRange(0, ranges.vertMax);
  if (initial) {
    canvas_->SideScrollBar()->setValue(InitialVertPos(state_.view, ranges));
    canvas_->BotScrollBar()->setValue(0);
  }
  state_.horzPos = canvas_->BotScrollBar()->value();
  state_.vertPos = canvas_->SideScrollBar()->value();
}

void DecaySeriesWindow::SetView(SeriesViewKind view) {
  // Held false so that SetRanges's value changes do not paint; the single FormPaint at the end
  // draws the new view. setChecked emits neither clicked nor triggered, so the handlers do not run
  // again.
  readyToPaint_ = false;
  state_.view = view;
  const bool chain = view == SeriesViewKind::Chain;
  mnLinear_->setChecked(chain);
  mnTable_->setChecked(!chain);
  spButChain_->setChecked(chain);
  spButChart_->setChecked(!chain);
  SetRanges(true);
  readyToPaint_ = true;
  FormPaint();
}

void DecaySeriesWindow::FormResize() {
  // Restores the previous flag rather than setting it, so a resize before ShowSeries or after
  // close still paints nothing.
  const bool ready = readyToPaint_;
  readyToPaint_ = false;
  SetRanges(false);
  readyToPaint_ = ready;
  FormPaint();
}

void DecaySeriesWindow::toggleBranchFilter() {
  // The action has already toggled its check mark.
  state_.threshold = mnShowMainDaug_->isChecked() ? kFilterOnThreshold : kFilterOffThreshold;
  // The threshold changes only what is walked; scroll ranges stay as they are.
  FormPaint();
}

// Draws into its own image, leaving buffer_ and the caption untouched.
QImage DecaySeriesWindow::ViewPicture() const { return SeriesPicture(ClientSize(), data_, state_); }

// Only the root nuclide is passed, so the text does not depend on the view, scroll positions or
// branch filter.
QString DecaySeriesWindow::CopyText() const { return SeriesText(SeriesDetailWalk(data_, state_.root.nuclide).lines); }

QString BranchFilterCaption() {
  return QStringLiteral("Only Show Daughters of %1% Probability or More").arg(kFilterOnThreshold);
}

void DecaySeriesWindow::copyText() {
  BusyCursor busy;
  QGuiApplication::clipboard()->setText(CopyText());
}

QImage DecaySeriesWindow::WholePicture() const { return WholeSeriesPicture(data_, state_); }

void DecaySeriesWindow::copyPicture() {
  BusyCursor busy;
  QGuiApplication::clipboard()->setImage(WholePicture());
}

bool DecaySeriesWindow::PrintTo(QPrinter& printer) const {
  BusyCursor busy;
  return PrintPicture(printer, WholePicture(), windowTitle());
}

void DecaySeriesWindow::printPage() {
  // Returns if the dialog is cancelled. The same SharedPrinter() object goes to the dialog and to
  // PrintTo, so the choices made in the dialog apply.
  if (!Dialogs().print(SharedPrinter(), this)) return;
  if (!PrintTo(SharedPrinter()))
    ShowError(windowTitle(), QStringLiteral("The printer could not be started; nothing was printed."));
}

void DecaySeriesWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

void DecaySeriesWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the canvas does not scroll by go to the main window's usual handling.
  if (!canvas_->ScrollByKey(event->key())) QMainWindow::keyPressEvent(event);
}

void DecaySeriesWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // A refused close leaves the window as it was.
  if (!event->isAccepted()) return;
  readyToPaint_ = false;
  // The size is emitted before the buffer is freed; deletion follows because of WA_DeleteOnClose.
  emit closedWithSize(frameGeometry().size());
  buffer_ = QImage();
}

DecaySeriesWindow* OpenSeriesWindow(const NuclearData& data, int index, QSize outerSize, QWidget* parent) {
  const std::optional<SeriesRoot> root = SeriesRootOf(data, index);
  // Returns nullptr, and creates no window, when SeriesRootOf finds no root for the index.
  if (!root) return nullptr;
  auto* win = new DecaySeriesWindow(data, outerSize, parent);
  win->ShowSeries(root->nuclide, root->z, root->a);
  return win;
}

}  // namespace halvora
