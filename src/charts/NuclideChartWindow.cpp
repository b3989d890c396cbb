#include "charts/NuclideChartWindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>

#include "data/NuclideQueries.h"
#include "platform/BusyCursor.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Printing.h"

namespace halvora {

namespace {
constexpr int kBarThickness = 17;
constexpr int kWheelNotch = 120;
}  // namespace

// The client area of the window: shows the chart buffer and turns mouse,
// wheel and key input into scroll positions.
class ChartClient : public QWidget {
 public:
  explicit ChartClient(NuclideChartWindow* owner) : QWidget(owner), owner_(owner) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    owner_->FormPaint(painter);
  }
  void resizeEvent(QResizeEvent*) override { owner_->FormResize(); }
  void mousePressEvent(QMouseEvent* event) override { owner_->FormMouseDown(event->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* event) override { owner_->FormMouseMove(event->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->buttons() == Qt::NoButton) owner_->FormMouseUp(event->position().toPoint());
  }
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      auto* help = static_cast<QHelpEvent*>(event);
      const auto nuclide = ChartNuclideAt(owner_->data_, size(), owner_->Scroll(), help->pos());
      if (nuclide)
        QToolTip::showText(help->globalPos(), ChartToolTip(owner_->data_, *nuclide), this);
      else
        QToolTip::hideText();
      return true;
    }
    return QWidget::event(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    const QPoint delta = event->angleDelta();
    const bool across = std::abs(delta.x()) > std::abs(delta.y()) || (event->modifiers() & Qt::ShiftModifier);
    QScrollBar* bar = across ? owner_->botScrollBar_ : owner_->sideScrollBar_;
    wheelRest_ += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    const int notches = wheelRest_ / kWheelNotch;
    wheelRest_ -= notches * kWheelNotch;
    bar->setValue(bar->value() - notches * bar->singleStep());
    event->accept();
  }
  void keyPressEvent(QKeyEvent* event) override {
    QScrollBar* bot = owner_->botScrollBar_;
    QScrollBar* side = owner_->sideScrollBar_;
    switch (event->key()) {
      case Qt::Key_Left:
        bot->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
      case Qt::Key_Right:
        bot->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
      case Qt::Key_Up:
        side->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
      case Qt::Key_Down:
        side->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
      case Qt::Key_PageUp:
        side->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
      case Qt::Key_PageDown:
        side->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
      default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
  }

 private:
  NuclideChartWindow* owner_;
  int wheelRest_ = 0;
};

NuclideChartWindow::NuclideChartWindow(const NuclearData& tables, QSize outerSize, QWidget* parent)
    : QMainWindow(parent), data_(tables) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Nuclides Table"));
  requestedOuter_ = outerSize.isEmpty() ? kChartDefaultSize : outerSize;

  client_ = new ChartClient(this);
  setCentralWidget(client_);

  botPanel_ = new QWidget(client_);
  botPanel_->setAutoFillBackground(true);
  botScrollBar_ = new QScrollBar(Qt::Horizontal, botPanel_);
  botScrollBar_->setObjectName(QStringLiteral("BotScrollBar"));
  botScrollBar_->setRange(0, ChartMassScrollMax(data_));
  botScrollBar_->setSingleStep(1);
  botScrollBar_->setPageStep(kChartScrollPage);
  botScrollBar_->setValue(0);

  sidePanel_ = new QWidget(client_);
  sidePanel_->setAutoFillBackground(true);
  sideScrollBar_ = new QScrollBar(Qt::Vertical, sidePanel_);
  sideScrollBar_->setObjectName(QStringLiteral("SideScrollBar"));
  sideScrollBar_->setRange(0, kChartZScrollMax);
  sideScrollBar_->setSingleStep(1);
  sideScrollBar_->setPageStep(kChartScrollPage);
  sideScrollBar_->setValue(kChartZScrollMax);

  for (QScrollBar* bar : {botScrollBar_, sideScrollBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, [this] { scrollChart(); });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { client_->setFocus(); });
  }

  MakeMenus();
  MakeLegend();
  resize(requestedOuter_);
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) move(screen->availableGeometry().center() - rect().center());
  client_->setFocus();
}

void NuclideChartWindow::MakeMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* print = file->addAction(QStringLiteral("&Print..."));
  print->setObjectName(QStringLiteral("mnPrint"));
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this] { copyOrPrint(2); });
  QAction* setUp = file->addAction(QStringLiteral("P&rint Setup..."));
  setUp->setObjectName(QStringLiteral("mnSetUp"));
  connect(setUp, &QAction::triggered, this, [this] { pageSetup(); });
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("C&lose Window"));
  close->setObjectName(QStringLiteral("mnClose"));
  close->setShortcut(QKeySequence::Close);
  connect(close, &QAction::triggered, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* copy = edit->addAction(QStringLiteral("Copy as &Picture"));
  copy->setObjectName(QStringLiteral("mnCopyPic"));
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, [this] { copyOrPrint(1); });
}

void NuclideChartWindow::MakeLegend() {
  // The meaning of the cell colours, below the chart.
  auto* legend = new QToolBar(QStringLiteral("Legend"), this);
  legend->setObjectName(QStringLiteral("Legend"));
  legend->setMovable(false);
  legend->setFloatable(false);
  legend->toggleViewAction()->setEnabled(false);
  auto* caption = new QLabel(QStringLiteral(" Half-life in: "));
  legend->addWidget(caption);
  for (const ChartColourKey& key : ChartColourKeys()) {
    auto* swatch = new QLabel(key.Meaning);
    // A style sheet, as the tool bar's style would paint over a palette.
    swatch->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid gray; padding: 1px 4px; }")
            .arg(key.Colour.name(), ReadableTextColour(Qt::black, key.Colour).name()));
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
  if (shownNuclide_ < 0 || client_->width() < 100 || client_->height() < 100) return;
  const NuclideRecord& n = data_.Nuclide(shownNuclide_);
  const auto mass = ChartMassNumber(n.Name);
  const auto massNumber = mass ? mass : MassNumberOf(n.Name);
  if (massNumber) {
    const ChartScroll scroll = ScrollToShow(client_->size(), *massNumber, n.AtomicNumber, botScrollBar_->maximum());
    botScrollBar_->setValue(scroll.Bot);
    sideScrollBar_->setValue(scroll.Side);
  }
  if (isVisible() && frameFitted_) shownNuclide_ = -1;  // once, at the size the window keeps
}

void NuclideChartWindow::ClickAt(QPoint pos) {
  if (const auto nuclide = ChartNuclideAt(data_, client_->size(), Scroll(), pos)) emit nuclideChosen(*nuclide);
}

void NuclideChartWindow::DrawTable(QPainter& canvas, int w, int h) const {
  DrawNuclideChart(canvas, QSize(w, h), data_, Scroll(), &texts_);
}

QImage NuclideChartWindow::ChartPicture() const {
  QImage picture = NewScreenPicture(client_->size());
  QPainter canvas(&picture);
  DrawTable(canvas, client_->width(), client_->height());
  return picture;
}

ChartScroll NuclideChartWindow::Scroll() const { return ChartScroll{botScrollBar_->value(), sideScrollBar_->value()}; }

QSize NuclideChartWindow::OuterSize() const { return frameGeometry().size(); }

bool NuclideChartWindow::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (frameFitted_ || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show))
    return QMainWindow::event(event);  // (a deferred delete ends the object here)
  const bool result = QMainWindow::event(event);
  // The window frame is known only once the window is on screen: the window
  // is then made as much smaller as the frame is large, so that its outer
  // size is the one asked for (and reported back unchanged on close).
  if (isVisible()) {
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() > 0 || frame.height() > 0) {
      frameFitted_ = true;
      resize((requestedOuter_ - frame).expandedTo(QSize(1, 1)));
    }
  }
  return result;
}

void NuclideChartWindow::closeEvent(QCloseEvent* event) {
  emit closedWithSize(OuterSize());
  QMainWindow::closeEvent(event);
}

void NuclideChartWindow::FormPaint(QPainter& painter) {
  const QSize size = client_->size();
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

void NuclideChartWindow::FormResize() {
  const int w = client_->width();
  const int h = client_->height();
  botPanel_->setGeometry(0, h - kBarThickness, w, kBarThickness);
  botScrollBar_->setGeometry(0, 1, std::max(0, w - kBarThickness), kBarThickness);
  sidePanel_->setGeometry(w - kBarThickness, 0, kBarThickness, std::max(0, h - kBarThickness));
  sideScrollBar_->setGeometry(1, 0, kBarThickness, sidePanel_->height());
  ApplyShownNuclide();
  bufferStale_ = true;
  client_->update();
}

void NuclideChartWindow::FormMouseDown(QPoint pos) {
  dragStart_ = pos;
  dragStartScroll_ = Scroll();
  dragging_ = true;
  dragMoved_ = false;
}

void NuclideChartWindow::FormMouseMove(QPoint pos) {
  if (!dragging_) return;
  if ((pos - dragStart_).manhattanLength() > 3) dragMoved_ = true;
  const ChartScroll scroll = DragScroll(dragStartScroll_, dragStart_, pos, botScrollBar_->maximum());
  botScrollBar_->setValue(scroll.Bot);
  sideScrollBar_->setValue(scroll.Side);
}

void NuclideChartWindow::FormMouseUp(QPoint pos) {
  // A click (no drag) on a cell chooses its nuclide.
  const bool click = dragging_ && !dragMoved_ && (pos - dragStart_).manhattanLength() <= 3;
  dragging_ = false;
  if (click) ClickAt(pos);
}

void NuclideChartWindow::scrollChart() {
  bufferStale_ = true;
  client_->update();
}

void NuclideChartWindow::copyOrPrint(int tag) {
  if (tag == 1) {
    BusyCursor busy;
    QGuiApplication::clipboard()->setImage(ChartPicture());
    return;
  }
  if (!Dialogs().print(SharedPrinter(), this)) return;
  BusyCursor busy;
  if (!PrintPicture(SharedPrinter(), ChartPicture(), QStringLiteral("TABLE OF NUCLIDES")))
    ShowError(windowTitle(), QStringLiteral("The printer could not be started; nothing was printed."));
}

void NuclideChartWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

}  // namespace halvora
