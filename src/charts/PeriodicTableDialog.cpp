/*
 * Shows the drawn periodic table in a fixed-size modal dialog and returns the element the user
 * clicks. PeriodicPic paints the dialog's picture_ image and forwards mouse moves and left-button
 * releases to the dialog. PicMouseMove maps a position to an atomic number in hoverElement_ and
 * fills the info labels. selectElementAtMouse sets elementChosen_ and accepts, which ends the
 * exec() inside PickElement. DrawTable fills picture_, and the Copy and Print commands both use
 * that same image.
 */
#include "charts/PeriodicTableDialog.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "data/TextField.h"
#include "platform/BusyCursor.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Palette.h"
#include "platform/Printing.h"
#include "platform/RecordText.h"

namespace halvora {

namespace {

using palette::kNavy;

// Sized in pixels, not points, to match the fixed pixel geometry of every widget in the dialog.
QFont DialogFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Two overlapping sheets: the picture of the Copy button.
QIcon CopyIcon() {
  // The transparent fill leaves only the two drawn sheets visible on the button.
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(kNavy, 1));
  painter.setBrush(Qt::white);
  painter.drawRect(1, 1, 9, 11);
  // The second sheet, offset by (4, 3), is drawn last, so its white fill covers part of the first
  // and it appears in front.
  painter.drawRect(5, 4, 9, 11);
  // Draws lines at y = 7, 9 and 11 (13 passes the limit) as text on the front sheet.
  for (int y = 7; y <= 12; y += 2) painter.drawLine(7, y, 12, y);
  return QIcon(pixmap);
}

}  // namespace

// The picture of the table; reports mouse moves and clicks to the dialog.
class PeriodicPic : public QWidget {
 public:
  PeriodicPic(PeriodicTableDialog* owner) : QWidget(owner), owner_(owner) {
    // Without tracking, move events arrive only while a button is held, so the labels would not
    // follow the hover.
    setMouseTracking(true);
    // The widget is given the picture's size and paintEvent draws the image over it, so Qt need
    // not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, owner_->picture_);
  }
  void mouseMoveEvent(QMouseEvent* event) override { owner_->PicMouseMove(event->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint pos = event->position().toPoint();
    // A press inside that is released outside the widget, or any other button, selects nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(pos)) return;
    // Updates hoverElement_ for the exact release point before selecting, so the choice matches
    // where the button was let go.
    owner_->PicMouseMove(pos);
    owner_->selectElementAtMouse();
  }

 private:
  PeriodicTableDialog* owner_;
};

PeriodicTableDialog::PeriodicTableDialog(const NuclearData& tables, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      data_(tables),
      picture_(NewScreenPicture(kPeriodicPictureSize)) {
  setWindowTitle(QStringLiteral("Periodic Table of the Elements"));
  // Every child is placed with absolute geometry, so the dialog cannot be resized.
  setFixedSize(640, 395);
  setModal(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);
  setFont(DialogFont(16, true));

  pic_ = new PeriodicPic(this);
  pic_->setObjectName(QStringLiteral("Pic"));
  pic_->setGeometry(QRect(QPoint(0, 0), kPeriodicPictureSize));

  auto* info = new QLabel(QStringLiteral("Click to Select Element"), this);
  info->setObjectName(QStringLiteral("InfoPanel"));
  info->setGeometry(3, 332, 129, 17);
  info->setFrameStyle(QFrame::Box | QFrame::Plain);
  info->setAlignment(Qt::AlignCenter);
  info->setFont(DialogFont(13, false));
  QPalette yellow = info->palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 0));
  yellow.setColor(QPalette::WindowText, Qt::black);
  info->setPalette(yellow);
  info->setAutoFillBackground(true);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setGeometry(8, 355, 425, 34);
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette silver = panel->palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  silver.setColor(QPalette::WindowText, kNavy);
  panel->setPalette(silver);
  panel->setAutoFillBackground(true);
  // Together with the setFocus at the end, this makes the plain panel take the first focus rather
  // than a button.
  panel->setFocusPolicy(Qt::StrongFocus);
  // Makes a bold label inside the panel at height 5 with the given x and width. Every field of the
  // info strip is built this way.
  const auto label = [panel](const char* name, const QString& caption, int x, int width) {
    auto* l = new QLabel(caption, panel);
    l->setObjectName(QLatin1String(name));
    l->setFont(DialogFont(19, true));
    l->setGeometry(x, 5, width, 24);
    return l;
  };
  // Empty until the mouse is over an element: then its symbol and the name of the data.
  symbolLabel_ = label("Symbol", QString(), 16, 40);
  label("SepLabel", QStringLiteral(":"), 56, 14);
  nameLabel_ = label("Name", QString(), 72, 190);
  label("State_", QStringLiteral("State:"), 264, 56);
  stateLabel_ = label("State", QString(), 321, 100);

  auto* copyBtn = new QPushButton(CopyIcon(), QStringLiteral("Copy"), this);
  copyBtn->setObjectName(QStringLiteral("CopyBtn"));
  copyBtn->setGeometry(440, 355, 90, 34);
  // With autoDefault off and no default button, Enter presses neither Copy nor Cancel.
  copyBtn->setAutoDefault(false);
  connect(copyBtn, &QPushButton::clicked, this, [this] { copySelection(); });
  auto* cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  cancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  cancelBtn->setGeometry(536, 355, 90, 34);
  cancelBtn->setAutoDefault(false);
  connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);

  // ActionsContextMenu shows these actions on a right-click. Their shortcuts (the platform Copy
  // and Print keys) work while the dialog is active.
  auto* mnCopy = new QAction(QStringLiteral("&Copy Periodic Table"), this);
  mnCopy->setObjectName(QStringLiteral("mnCopy"));
  mnCopy->setShortcut(QKeySequence::Copy);
  connect(mnCopy, &QAction::triggered, this, [this] { copySelection(); });
  auto* mnPrint = new QAction(QStringLiteral("&Print Periodic Table"), this);
  mnPrint->setObjectName(QStringLiteral("mnPrint"));
  mnPrint->setShortcut(QKeySequence::Print);
  connect(mnPrint, &QAction::triggered, this, [this] { printPage(); });
  addAction(mnCopy);
  addAction(mnPrint);
  setContextMenuPolicy(Qt::ActionsContextMenu);

  panel->setFocus();
}

void PeriodicTableDialog::DrawTable() {
  QPainter canvas(&picture_);
  DrawPeriodicTable(canvas, data_);
  // Ends painting before the update, so the repaint shows the finished image.
  canvas.end();
  pic_->update();
}

void PeriodicTableDialog::showEvent(QShowEvent* event) {
  // Centred on the screen, not over the main window.
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  // Centres the dialog's own rectangle on the available area of that screen. With no screen, the
  // position is left unchanged.
  if (screen) move(screen->availableGeometry().center() - rect().center());
  QDialog::showEvent(event);
}

int PeriodicTableDialog::PickElement() {
  // Clears the results of any earlier run, so a previous pick cannot leak into this one.
  hoverElement_ = 0;
  elementChosen_ = 0;
  exec();
  // Only selectElementAtMouse sets elementChosen_, and only with a hoverElement_ above 0. Cancel,
  // Escape or the close button therefore return 0.
  return elementChosen_ > 0 ? hoverElement_ : 0;
}

void PeriodicTableDialog::PicMouseMove(QPoint pos) {
  // A result of 0 or less means no element at that cell. The labels then keep the last element
  // shown.
  hoverElement_ = ElementAtCell(data_, PeriodicCellAt(pos));
  if (hoverElement_ <= 0) return;
  // Element throws DataError for a number outside 1 to the table size.
  const ElementRecord& element = data_.Element(hoverElement_);
  const QString state = StateText(element.State);
  // The state label is overwritten only when StateText gives text for the element's state.
  if (!state.isEmpty()) stateLabel_->setText(state);
  symbolLabel_->setText(FromRecord(Trimmed(element.Symbol)));
  nameLabel_->setText(FromRecord(Trimmed(element.Name)));
}

void PeriodicTableDialog::selectElementAtMouse() {
  if (hoverElement_ <= 0) return;
  elementChosen_ = 1;
  accept();
}

// Puts the whole table image on the clipboard.
void PeriodicTableDialog::copySelection() { QGuiApplication::clipboard()->setImage(picture_); }

void PeriodicTableDialog::printPage() {
  // Returns quietly when the user cancels the print dialog.
  if (!Dialogs().print(SharedPrinter(), this)) return;
  // Keeps the busy cursor until printing and any error message are done.
  BusyCursor busy;
  if (!PrintPicture(SharedPrinter(), picture_, QStringLiteral("Periodic Table")))
    ShowError(windowTitle(), QStringLiteral("The printer could not be started; nothing was printed."));
}

}  // namespace halvora
