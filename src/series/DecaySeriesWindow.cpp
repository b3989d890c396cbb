#include "series/DecaySeriesWindow.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Printing.h"
#include "platform/WindowPlacement.h"
#include "series/SeriesExtent.h"

namespace halvora {

namespace {

constexpr int kTopBar = 25;   // PanelTop height; the picture starts below it
constexpr int kBarSide = 17;  // the scroll-bar panels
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

int MeasureCharWidth() {
  QImage probe(1, 1, QImage::Format_RGB32);
  SetSeriesResolution(probe);
  QPainter painter(&probe);
  painter.setFont(SeriesFont(12));
  return painter.fontMetrics().horizontalAdvance(QLatin1Char('H'));
}

}  // namespace

// The client area: the picture below the button bar, with the three panels
// laid over it as the window aligns them (top, bottom, then right).
class SeriesCanvas : public QWidget {
 public:
  explicit SeriesCanvas(DecaySeriesWindow* win) : QWidget(win), win_(win) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    win_->RenderBuffer();
    QPainter painter(this);
    painter.drawImage(QPoint(0, kTopBar), win_->buffer_);
  }
  void resizeEvent(QResizeEvent*) override {
    if (!win_->sideScrollBar_) return;  // still being built
    const int w = width();
    const int h = height();
    win_->panelTop_->setGeometry(0, 0, w, kTopBar);
    win_->botPanel_->setGeometry(0, h - kBarSide, w, kBarSide);
    win_->sidePanel_->setGeometry(w - kBarSide, kTopBar, kBarSide, std::max(0, h - kTopBar - kBarSide));
    // SideScrollBar as high as SidePanel; BotScrollBar 17 short of BotPanel.
    win_->sideScrollBar_->setGeometry(1, 0, kBarSide, win_->sidePanel_->height());
    win_->botScrollBar_->setGeometry(0, 1, std::max(0, win_->botPanel_->width() - kBarSide), kBarSide);
    win_->FormResize();
  }
  void mousePressEvent(QMouseEvent* event) override { win_->CanvasMouseDown(event->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* event) override { win_->CanvasMouseMove(event->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent*) override { win_->CanvasMouseUp(); }
  void wheelEvent(QWheelEvent* event) override {
    // The wheel scrolls the view as the scroll bars do: up and down, and
    // sideways with Shift or a tilting wheel.
    const QPoint delta = event->angleDelta();
    const bool sideways = delta.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    const int steps = (sideways ? (delta.x() != 0 ? delta.x() : delta.y()) : delta.y()) / 120;
    if (steps == 0) return;
    QScrollBar* bar = sideways ? win_->botScrollBar_ : win_->sideScrollBar_;
    bar->setValue(bar->value() - steps);
    event->accept();
  }

 private:
  DecaySeriesWindow* win_;
};

DecaySeriesWindow::DecaySeriesWindow(const NuclearData& tables, QSize outerSize, QWidget* parent)
    : QMainWindow(parent, Qt::Window), data_(tables) {
  setAttribute(Qt::WA_DeleteOnClose);
  readyToPaint_ = false;
  outerSize_ = (outerSize.width() > 100 && outerSize.height() > 100) ? outerSize : kDefaultOuterSize;
  charWidth_ = MeasureCharWidth();

  canvas_ = new SeriesCanvas(this);
  setCentralWidget(canvas_);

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
    button->setAutoExclusive(true);
    button->setAutoRaise(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(x, 2, 117, 21);
    return button;
  };
  spButChain_ = makeButton(QStringLiteral("SpButChain"), QStringLiteral("Decay Chain"), ChainIcon(), 4);
  spButChart_ = makeButton(QStringLiteral("SpButChart"), QStringLiteral("Tri-Linear Chart"), ChartIcon(), 122);
  spButChain_->setChecked(true);
  connect(spButChain_, &QToolButton::clicked, this, [this] { SetView(SeriesViewKind::Chain); });
  connect(spButChart_, &QToolButton::clicked, this, [this] { SetView(SeriesViewKind::Chart); });

  botPanel_ = new QWidget(canvas_);
  botPanel_->setObjectName(QStringLiteral("BotPanel"));
  botPanel_->setCursor(Qt::ArrowCursor);
  botScrollBar_ = new QScrollBar(Qt::Horizontal, botPanel_);
  botScrollBar_->setObjectName(QStringLiteral("BotScrollBar"));
  sidePanel_ = new QWidget(canvas_);
  sidePanel_->setObjectName(QStringLiteral("SidePanel"));
  sidePanel_->setCursor(Qt::ArrowCursor);
  sideScrollBar_ = new QScrollBar(Qt::Vertical, sidePanel_);
  sideScrollBar_->setObjectName(QStringLiteral("SideScrollBar"));
  for (QScrollBar* bar : {botScrollBar_, sideScrollBar_}) {
    bar->setRange(0, 250);
    bar->setPageStep(4);
    bar->setSingleStep(1);
    bar->setFocusPolicy(Qt::NoFocus);  // the keyboard stays with the picture
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      state_.HorzPos = botScrollBar_->value();
      state_.VertPos = sideScrollBar_->value();
      if (readyToPaint_) FormPaint();
    });
  }

  // Menus.
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  QAction* mnPrint = file->addAction(QStringLiteral("&Print..."), this, &DecaySeriesWindow::printPage);
  mnPrint->setObjectName(QStringLiteral("mnPrint"));
  mnPrint->setShortcut(QKeySequence::Print);
  QAction* mnSetUp = file->addAction(QStringLiteral("P&rint Setup..."), this, &DecaySeriesWindow::pageSetup);
  mnSetUp->setObjectName(QStringLiteral("mnSetUp"));
  file->addSeparator();
  QAction* mnClose = file->addAction(QStringLiteral("C&lose Window"), this, &QWidget::close);
  mnClose->setObjectName(QStringLiteral("mnClose"));
  mnClose->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  QAction* mnCopy = edit->addAction(QStringLiteral("Copy as &Text"), this, &DecaySeriesWindow::copyText);
  mnCopy->setObjectName(QStringLiteral("mnCopy"));
  mnCopy->setShortcut(QKeySequence::Copy);
  QAction* mnCopyPic = edit->addAction(QStringLiteral("Copy as &Picture"), this, &DecaySeriesWindow::copyPicture);
  mnCopyPic->setObjectName(QStringLiteral("mnCopyPic"));
  mnCopyPic->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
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
  mnShowMainDaug_ = options->addAction(BranchFilterCaption(), this, &DecaySeriesWindow::toggleBranchFilter);
  mnShowMainDaug_->setObjectName(QStringLiteral("mnShowMainDaug"));
  mnShowMainDaug_->setCheckable(true);
  mnShowMainDaug_->setChecked(true);

  ApplyOuterSize();
  buffer_ = QImage();
}

DecaySeriesWindow::~DecaySeriesWindow() = default;

QWidget* DecaySeriesWindow::Canvas() const { return canvas_; }

QSize DecaySeriesWindow::ClientSize() const { return canvas_->size(); }

QAction* DecaySeriesWindow::MenuAction(const QString& name) const { return findChild<QAction*>(name); }

void DecaySeriesWindow::ApplyOuterSize() {
  // The outer size includes the frame; before the window is shown the frame
  // is not known and counts as nothing.
  const QSize frame = frameGeometry().size() - geometry().size();
  resize(outerSize_ - frame);
}

void DecaySeriesWindow::ShowSeries(int index, int z, int a) {
  state_.Root = SeriesRoot{index, z, a};
  state_.Threshold = kFilterOnThreshold;
  mnShowMainDaug_->setChecked(true);
  caption_ = SeriesCaption(data_, state_.Root);
  problemShown_ = false;
  setWindowTitle(caption_);
  readyToPaint_ = true;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect place(QPoint(0, 0), outerSize_);
    place.moveCenter(screen->availableGeometry().center());
    move(place.topLeft());
  }
  show();
  // Once the window manager has framed the window, take the frame out of the
  // outer size so that the window is as large as it was asked to be.
  QTimer::singleShot(0, this, [this] {
    if (frameGeometry().size() != geometry().size()) ApplyOuterSize();
    KeepOnScreen(this);
  });
}

void DecaySeriesWindow::FormPaint() {
  if (canvas_) canvas_->update();
}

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
  if (state_.View == SeriesViewKind::Chain) charWidth_ = drawn.CharWidth;
  if (!drawn.Problem.isEmpty() && !problemShown_) {
    problemShown_ = true;
    setWindowTitle(CaptionWithProblem(caption_, drawn.Problem));
  }
  readyToPaint_ = true;
}

void DecaySeriesWindow::SetRanges(bool initial) {
  const SeriesScroll ranges = SeriesScrollRanges(state_.View, ClientSize(), state_.Root);
  botScrollBar_->setRange(0, ranges.HorzMax);
  sideScrollBar_->setRange(0, ranges.VertMax);
  if (initial) {
    sideScrollBar_->setValue(InitialVertPos(state_.View, ranges));
    botScrollBar_->setValue(0);
  }
  state_.HorzPos = botScrollBar_->value();
  state_.VertPos = sideScrollBar_->value();
}

void DecaySeriesWindow::SetView(SeriesViewKind view) {
  readyToPaint_ = false;
  state_.View = view;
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
  const bool ready = readyToPaint_;
  readyToPaint_ = false;
  SetRanges(false);
  readyToPaint_ = ready;
  FormPaint();
}

void DecaySeriesWindow::toggleBranchFilter() {
  // The action has already toggled its check mark.
  state_.Threshold = mnShowMainDaug_->isChecked() ? kFilterOnThreshold : kFilterOffThreshold;
  FormPaint();
}

QImage DecaySeriesWindow::ViewPicture() const { return SeriesPicture(ClientSize(), data_, state_); }

QString DecaySeriesWindow::CopyText() const { return SeriesText(SeriesDetailWalk(data_, state_.Root.Nuclide).Lines); }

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
  if (!Dialogs().print(SharedPrinter(), this)) return;
  if (!PrintTo(SharedPrinter()))
    ShowError(windowTitle(), QStringLiteral("The printer could not be started; nothing was printed."));
}

void DecaySeriesWindow::pageSetup() { Dialogs().pageSetup(SharedPrinter(), this); }

void DecaySeriesWindow::CanvasMouseDown(QPoint at) {
  dragStartX_ = at.x();
  dragStartY_ = at.y();
  dragStartBot_ = botScrollBar_->value();
  dragStartSide_ = sideScrollBar_->value();
  dragging_ = true;
}

void DecaySeriesWindow::CanvasMouseMove(QPoint at) {
  if (!dragging_) return;
  const int unit = state_.View == SeriesViewKind::Chain ? charWidth_ : kChartDragUnit;
  botScrollBar_->setValue(DragPosition(dragStartBot_, dragStartX_, at.x(), unit));
  sideScrollBar_->setValue(DragPosition(dragStartSide_, dragStartY_, at.y(), unit));
}

void DecaySeriesWindow::CanvasMouseUp() { dragging_ = false; }

void DecaySeriesWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      botScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Right:
      botScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_Up:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepSub);
      break;
    case Qt::Key_Down:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      break;
    case Qt::Key_PageUp:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderPageStepSub);
      break;
    case Qt::Key_PageDown:
      sideScrollBar_->triggerAction(QAbstractSlider::SliderPageStepAdd);
      break;
    default:
      QMainWindow::keyPressEvent(event);
      return;
  }
}

void DecaySeriesWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  readyToPaint_ = false;
  emit closedWithSize(frameGeometry().size());
  buffer_ = QImage();
}

DecaySeriesWindow* OpenSeriesWindow(const NuclearData& data, int index, QSize outerSize, QWidget* parent) {
  const std::optional<SeriesRoot> root = SeriesRootOf(data, index);
  if (!root) return nullptr;
  auto* win = new DecaySeriesWindow(data, outerSize, parent);
  win->ShowSeries(root->Nuclide, root->Z, root->A);
  return win;
}

}  // namespace halvora
