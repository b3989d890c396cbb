/*
 * Connects a ScrollingCanvas, with its two scroll bars and callbacks, to the chart functions. Each
 * scroll or resize marks an off-screen picture as stale, and the next paint redraws that picture
 * once through DrawTable with the kept text cache before copying it to the screen. The scroll
 * positions are held only by the scroll bars; Scroll reads them back for drawing, click hit tests
 * and tooltips. A nuclide passed to ShowNuclide stays pending and is centred again on every
 * resize, until the window is on screen at its frame-fitted size. The event override shrinks the
 * window by its frame once, so the outer size equals the one requested and is the size reported on
 * close.
 */
#include "charts/NuclideChartWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>

#include "data/NuclideQueries.h"
#include "platform/BusyCursor.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/ScrollingCanvas.h"
#include "platform/WindowMenus.h"

namespace halvora {

NuclideChartWindow::NuclideChartWindow(const NuclearData& tables, QSize outerSize, QWidget* parent)
    : QMainWindow(parent), data_(tables) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Nuclides Table"));
  requestedOuter_ = outerSize.isEmpty() ? kChartDefaultSize : outerSize;

  canvas_ = new ScrollingCanvas(this);
  // PaintChart covers the whole area with a buffer of the canvas size, so Qt need not clear the
  // background before each paint.
  canvas_->setAttribute(Qt::WA_OpaquePaintEvent);
  setCentralWidget(canvas_);
  canvas_->BotPanel()->setAutoFillBackground(true);
  canvas_->SidePanel()->setAutoFillBackground(true);
  QScrollBar* bot = canvas_->BotScrollBar();
  // The range comes from the data, so the heaviest nuclide can always be scrolled into view.
  bot->setRange(0, ChartMassScrollMax(data_));
  bot->setSingleStep(1);
  bot->setPageStep(kChartScrollPage);
  bot->setValue(0);
  QScrollBar* side = canvas_->SideScrollBar();
  side->setRange(0, kChartZScrollMax);
  side->setSingleStep(1);
  side->setPageStep(kChartScrollPage);
  // With side at 110 the bottom row is Z = 111 - 110 = 1, so the chart opens at its lower left
  // corner.
  side->setValue(kChartZScrollMax);
  for (QScrollBar* bar : {bot, side}) connect(bar, &QScrollBar::valueChanged, this, [this] { scrollChart(); });

  canvas_->paint = [this](QPainter& painter) { PaintChart(painter); };
  canvas_->resized = [this] {
    // The centring depends on the client size, so a pending nuclide is centred again at each new
    // size.
    ApplyShownNuclide();
    bufferStale_ = true;
    canvas_->update();
  };
  // The bar positions are packed into a QPoint, x for the mass bar and y for the atomic-number
  // bar, both when passed in at drag start and when returned; the drag is clamped to the mass
  // bar's current maximum.
  canvas_->dragTo = [this](QPoint startBars, QPoint startPos, QPoint pos) {
    const ChartScroll scroll =
        DragScroll(ChartScroll{startBars.x(), startBars.y()}, startPos, pos, canvas_->BotScrollBar()->maximum());
    return QPoint(scroll.bot, scroll.side);
  };
  // A click (no drag) on a cell chooses its nuclide.
  canvas_->clicked = [this](QPoint pos) { ClickAt(pos); };
  canvas_->toolTipAt = [this](QPoint pos) {
    const auto nuclide = ChartNuclideAt(data_, canvas_->size(), Scroll(), pos);
    return nuclide ? ChartToolTip(data_, *nuclide) : QString();
  };

  MakeMenus();
  MakeLegend();
  resize(requestedOuter_);
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
  canvas_->setFocus();
}

void NuclideChartWindow::MakeMenus() {
  // Tag 2 prints, and tag 1 (Edit menu) copies to the clipboard.
  AddFileMenu(
      *this, [this] { copyOrPrint(2); }, [this] { pageSetup(); });
  AddEditMenu(*this, {{QStringLiteral("Copy as &Picture"), QStringLiteral("mnCopyPic"), QKeySequence::Copy,
                       [this] { copyOrPrint(1); }}});
}

void NuclideChartWindow::MakeLegend() {
  // The meaning of the cell colours, below the chart.
  auto* legend = new QToolBar(QStringLiteral("Legend"), this);
  legend->setObjectName(QStringLiteral("Legend"));
  legend->setMovable(false);
  legend->setFloatable(false);
  // Disabling the toggle action means the legend cannot be hidden from the tool bar context menu.
  legend->toggleViewAction()->setEnabled(false);
  auto* caption = new QLabel(QStringLiteral(" Half-life in: "));
  legend->addWidget(caption);
  for (const ChartColourKey& key : ChartColourKeys()) {
    auto* swatch = new QLabel(key.meaning);
    // A style sheet, as the tool bar's style would paint over a palette.
    swatch->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid gray; padding: 1px 4px; }")
            .arg(key.colour.name(), ReadableTextColour(Qt::black, key.colour).name()));
    legend->addWidget(swatch);
  }
  addToolBar(Qt::BottomToolBarArea, legend);
}

void NuclideChartWindow::ShowNuclide(int index) {
  if (index < 0 || index >= data_.NuclideCount()) return;
  shownNuclide_ = index;
  ApplyShownNuclide();
}

void NuclideChartWindow::ApplyShownNuclide() {
  // While the canvas is smaller than 100 pixels either way, the nuclide stays pending; a later
  // resize applies it.
  if (shownNuclide_ < 0 || canvas_->width() < 100 || canvas_->height() < 100) return;
  const NuclideRecord& n = data_.Nuclide(shownNuclide_);
  const auto mass = ChartMassNumber(n.Name);
  // ChartMassNumber gives none for metastable names, so those fall back to MassNumberOf to find a
  // column to centre on.
  const auto massNumber = mass ? mass : MassNumberOf(n.Name);
  if (massNumber) {
    const ChartScroll scroll =
        ScrollToShow(canvas_->size(), *massNumber, n.AtomicNumber, canvas_->BotScrollBar()->maximum());
    canvas_->BotScrollBar()->setValue(scroll.bot);
    canvas_->SideScrollBar()->setValue(scroll.side);
  }
  // Resizes before the frame fit still re-centre, because the pending index is cleared only once
  // the window is visible and fitted.
  if (isVisible() && frameFitted_) shownNuclide_ = -1;  // once, at the size the window keeps
}

void NuclideChartWindow::ClickAt(QPoint pos) {
  if (const auto nuclide = ChartNuclideAt(data_, canvas_->size(), Scroll(), pos)) emit nuclideChosen(*nuclide);
}

void NuclideChartWindow::DrawTable(QPainter& canvas, int w, int h) const {
  DrawNuclideChart(canvas, QSize(w, h), data_, Scroll(), &texts_);
}

QImage NuclideChartWindow::ChartPicture() const {
  // The picture is drawn fresh rather than taken from buffer_, so it does not depend on whether
  // the buffer is stale.
  QImage picture = NewScreenPicture(canvas_->size());
  QPainter canvas(&picture);
  DrawTable(canvas, canvas_->width(), canvas_->height());
  return picture;
}

QScrollBar* NuclideChartWindow::BotScrollBar() const { return canvas_->BotScrollBar(); }

QScrollBar* NuclideChartWindow::SideScrollBar() const { return canvas_->SideScrollBar(); }

QWidget* NuclideChartWindow::ChartArea() const { return canvas_; }

ChartScroll NuclideChartWindow::Scroll() const {
  return ChartScroll{canvas_->BotScrollBar()->value(), canvas_->SideScrollBar()->value()};
}

QSize NuclideChartWindow::OuterSize() const { return frameGeometry().size(); }

bool NuclideChartWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (frameFitted_ || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show))
    return QMainWindow::event(event);  // (a deferred delete ends the object here)
  // The base class handles the event first, and the frame is measured afterwards from the
  // resulting geometry.
  const bool result = QMainWindow::event(event);
  // The window frame is known only once the window is on screen: the window
  // is then made as much smaller as the frame is large, so that its outer
  // size is the one asked for (and reported back unchanged on close).
  if (isVisible()) {
    // For example, a request of 575 x 470 with a 16 x 39 frame resizes the client to 559 x 431;
    // once frameFitted_ is set, this never runs again.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() > 0 || frame.height() > 0) {
      frameFitted_ = true;
      // expandedTo keeps the window at least 1 x 1 when the frame is larger than the request.
      resize((requestedOuter_ - frame).expandedTo(QSize(1, 1)));
    }
  }
  return result;
}

void NuclideChartWindow::closeEvent(QCloseEvent* event) {
  // The size is emitted before the base close handling, because WA_DeleteOnClose removes the
  // window after it closes.
  emit closedWithSize(OuterSize());
  QMainWindow::closeEvent(event);
}

void NuclideChartWindow::PaintChart(QPainter& painter) {
  const QSize size = canvas_->size();
  // A new size means a new buffer, and a new buffer always needs a full redraw.
  if (buffer_.size() != size) {
    buffer_ = NewScreenPicture(size);
    bufferStale_ = true;
  }
  if (bufferStale_) {
    QPainter canvas(&buffer_);
    DrawTable(canvas, size.width(), size.height());
    bufferStale_ = false;
  }
  painter.drawImage(0, 0, buffer_);
}

void NuclideChartWindow::scrollChart() {
  bufferStale_ = true;
  canvas_->update();
}

void NuclideChartWindow::copyOrPrint(int tag) {
  if (tag == 1) {
    BusyCursor busy;
    QGuiApplication::clipboard()->setImage(ChartPicture());
    return;
  }
  // A cancelled print dialog leaves without printing anything or showing a message.
  if (!Dialogs().print(SharedPrinter(), this)) return;
  BusyCursor busy;
  if (!PrintPicture(SharedPrinter(), ChartPicture(), QStringLiteral("TABLE OF NUCLIDES")))
    ShowError(windowTitle(), QStringLiteral("The printer could not be started; nothing was printed."));
}

void NuclideChartWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

}  // namespace halvora
