/*
 * Builds the modeless decay calculator and recalculates the remaining activity whenever one of its
 * fields changes. The constructor places every widget at a fixed position and connects each edit,
 * button and shortcut to a handler. The field texts go through Fields() into CalcFinal, whose
 * status either shows an in-place red label or fills the result list, and ClipLines reuses those
 * lines for copy and print. All change handlers share the updating_ flag: it stays set through
 * construction until the first program-requested show, and a handler sets it while it writes
 * another field so that field's textChanged does not run its own handler. SeedAndShow seeds before
 * showing, so the first show's recalculation already sees the seeded half-life.
 */
#include "calc/DecayCalculatorDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

#include "calc/CalcFonts.h"
#include "calc/DateInterval.h"
#include "calc/DateIntervalDialog.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/NumberFormat.h"
#include "platform/Palette.h"
#include "platform/Printing.h"

namespace halvora {

namespace {

using palette::kMaroon;
using palette::kNavy;
const QString kErrorCaption = QStringLiteral("Error");
const QString kActivityFormatText = QStringLiteral("*Activity Values have incorrect format*");
const QString kHalfLifeFormatText = QStringLiteral("*Half Life is incorrect*");
const QString kUserSelected = QStringLiteral("User Selected");
// Fixed height of each result row; recalculate pairs it with a width taken from the list's font
// metrics.
constexpr int kResultRowHeight = 18;

// Only the WindowText role is replaced, so the text colour changes while the other palette roles
// keep what the widget inherited.
void SetColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, color);
  w->setPalette(pal);
}

// The size is taken with the font the label has now, so callers that set another font afterwards
// call adjustSize again (as the element caption and row captions do).
QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// Resizes after each change so a longer text is not clipped to the size of the previous one.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

// Shows a red field label with the given text: every fault found while
// typing is shown in place, never in a message box that would take the keys.
void ShowFieldError(QLabel* label, const QString& text) {
  SetLabelText(label, text);
  label->show();
}

// Every edit is 24 pixels high in a monospaced font; only the position and width vary.
QLineEdit* MakeEdit(QWidget* parent, int x, int y, int w, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFont(DialogFont(QStringLiteral("Courier New"), 10));
  edit->setGeometry(x, y, w, 24);
  return edit;
}

// The small pictures of the buttons.
enum class Glyph { Graph, Copy, Print, Close, Dates };

// Draws on a transparent 16×16 pixmap; coordinates ending in .5 put 1-pixel lines on pixel centres
// so that they stay sharp under antialiasing.
QIcon MakeIcon(Glyph glyph) {
  QPixmap pix(16, 16);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  switch (glyph) {
    case Glyph::Graph: {
      p.setPen(QPen(Qt::black, 1));
      p.drawLine(QPointF(2.5, 1), QPointF(2.5, 13.5));
      p.drawLine(QPointF(2.5, 13.5), QPointF(15, 13.5));
      QPainterPath curve(QPointF(3, 2));
      curve.cubicTo(QPointF(6, 11), QPointF(9, 12), QPointF(15, 12.5));
      p.setPen(QPen(Qt::blue, 1.5));
      p.drawPath(curve);
      break;
    }
    case Glyph::Copy:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 1.5, 8, 10));
      p.drawRect(QRectF(6.5, 4.5, 8, 10));
      p.drawLine(QPointF(8.5, 7.5), QPointF(12.5, 7.5));
      p.drawLine(QPointF(8.5, 10.5), QPointF(12.5, 10.5));
      break;
    case Glyph::Print:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(QColor(192, 192, 192));
      p.drawRect(QRectF(1.5, 6.5, 13, 6));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(4.5, 10.5, 7, 4));
      break;
    case Glyph::Close:
      p.setPen(QPen(QColor(0, 128, 0), 2));
      p.drawLine(QPointF(2, 8), QPointF(6, 12.5));
      p.drawLine(QPointF(6, 12.5), QPointF(14, 3));
      break;
    case Glyph::Dates:
      p.setPen(QPen(Qt::black, 1));
      p.setBrush(Qt::white);
      p.drawRect(QRectF(1.5, 2.5, 13, 12));
      p.fillRect(QRectF(2, 3, 12, 3), QColor(192, 0, 0));
      // A 2 by 3 grid of 2-pixel day squares, 3.5 pixels apart across and 3 pixels apart down.
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) p.fillRect(QRectF(3.5 + 3.5 * c, 8 + 3 * r, 2, 2), Qt::black);
      break;
  }
  return QIcon(pix);
}

// Every push button is 77×27; autoDefault is off so a focused button does not become the default
// that Enter would press.
QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, Glyph glyph) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(x, y, 77, 27);
  button->setIcon(MakeIcon(glyph));
  button->setAutoDefault(false);
  return button;
}

// Auto-raised and without focus, so a click leaves the keyboard focus in the field being typed in.
QToolButton* MakeFlatButton(QWidget* parent, const QString& text, int x, int y, int w, int h) {
  auto* button = new QToolButton(parent);
  button->setText(text);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setGeometry(x, y, w, h);
  return button;
}

}  // namespace

DecayCalculatorDialog::DecayCalculatorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint) {
  // FormCreate: updating_ stays set until the first show, so that no change
  // handler runs while the form is built; today's date for the date dialog.
  updating_ = true;
  // Stored as three ints so SetToday can replace them; chooseDates reads them as the end date.
  const QDate today = QDate::currentDate();
  todayYear_ = today.year();
  todayMonth_ = today.month();
  todayDay_ = today.day();

  setWindowTitle(QStringLiteral("Decay Calculation"));
  // Modeless: the dialog stays open beside the main window, which seeds it again through
  // SeedAndShow.
  setModal(false);
  // The fixed size matches the absolute geometry used below; no layouts are involved.
  setFixedSize(481, 423);
  setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8, true));

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(4, 4, 470, 381);

  // Empty until Seed writes the nuclide list line into it; EnterTypedMode empties it again.
  heading_ = MakeLabel(this, QString(), 20, 14);
  heading_->setFont(DialogFont(QStringLiteral("Times New Roman"), 16, true));
  SetColor(heading_, kNavy);

  elementCaption_ = MakeLabel(this, QStringLiteral("Element Name:"), 152, 18);
  elementCaption_->setFont(DialogFont(QStringLiteral("System"), 10, true));
  elementCaption_->adjustSize();
  SetColor(elementCaption_, kMaroon);

  elementLabel_ = MakeLabel(this, QString(), 272, 14);
  elementLabel_->setFont(DialogFont(QStringLiteral("Times New Roman"), 14));
  SetColor(elementLabel_, kNavy);

  // A click runs toggleHalfLifeEntry, which swaps the nuclide's half-life label for the typed edit
  // and unit box.
  halfLifeModeButton_ = MakeFlatButton(this, QStringLiteral("Atomic Half Life:"), 150, 40, 113, 25);
  halfLifeModeButton_->setToolTip(QStringLiteral("Type a half-life of your own"));

  halfLifeLabel_ = MakeLabel(this, QString(), 272, 44);
  halfLifeLabel_->setFont(DialogFont(QStringLiteral("Times New Roman"), 14));
  SetColor(halfLifeLabel_, kNavy);

  // The half-life edit and unit box stay hidden until typed mode; the unit box starts at days.
  halfLifeEdit_ = MakeEdit(this, 272, 40, 120, QString());
  halfLifeEdit_->hide();
  halfLifeUnitBox_ = new QComboBox(this);
  halfLifeUnitBox_->addItems(TimeUnitItems());
  halfLifeUnitBox_->setGeometry(400, 40, 65, 24);
  halfLifeUnitBox_->setCurrentIndex(IndexOf(TimeUnit::Days));
  halfLifeUnitBox_->hide();

  // Created with its text so adjustSize gives it a width, then hidden until halfLifeEdited or Seed
  // shows it.
  halfLifeError_ = MakeLabel(this, kHalfLifeFormatText, 272, 66);
  halfLifeError_->setFont(DialogFont(QStringLiteral("Courier New"), 10, true));
  halfLifeError_->adjustSize();
  SetColor(halfLifeError_, Qt::red);
  halfLifeError_->hide();

  // The captions of the three rows; in serif like the nuclide lines above,
  // which keeps them clear of the edits that follow them.
  const QFont captionFont = DialogFont(QStringLiteral("Times New Roman"), 12, true, true);
  auto* label4 = MakeLabel(this, QStringLiteral("Original Activity:"), 12, 90);
  label4->setFont(captionFont);
  label4->adjustSize();
  // Both activity edits start at "0"; each one's handler rewrites the other.
  becquerelEdit_ = MakeEdit(this, 136, 88, 120, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Bq  ="), 264, 92);
  curieEdit_ = MakeEdit(this, 312, 88, 120, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Ci"), 440, 92);
  // Shared by both activity handlers, recalculate and openGraph; only an activity handler that
  // accepts a value hides it again.
  errorLabel_ = MakeLabel(this, kActivityFormatText, 136, 120);
  SetColor(errorLabel_, Qt::red);
  errorLabel_->hide();

  auto* label7 = MakeLabel(this, QStringLiteral("Decay Time:"), 12, 148);
  label7->setFont(captionFont);
  label7->adjustSize();
  // Any change in these five edits goes through timeEdited to a recalculation.
  yearsEdit_ = MakeEdit(this, 108, 144, 110, QStringLiteral("0"));
  daysEdit_ = MakeEdit(this, 108, 176, 110, QStringLiteral("0"));
  hoursEdit_ = MakeEdit(this, 108, 208, 110, QStringLiteral("0"));
  minutesEdit_ = MakeEdit(this, 292, 144, 110, QStringLiteral("0"));
  secondsEdit_ = MakeEdit(this, 292, 176, 110, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Years"), 224, 148);
  MakeLabel(this, QStringLiteral("Days"), 224, 180);
  MakeLabel(this, QStringLiteral("Hours"), 224, 212);
  MakeLabel(this, QStringLiteral("Minutes"), 408, 148);
  MakeLabel(this, QStringLiteral("Seconds"), 408, 180);
  // Replaces the five time fields with a day count taken from two dates (see chooseDates).
  datesButton_ = MakeFlatButton(this, QStringLiteral("Decay Dates"), 292, 208, 109, 25);
  datesButton_->setIcon(MakeIcon(Glyph::Dates));
  datesButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  datesButton_->setToolTip(QStringLiteral("Take the decay time from two dates"));
  chainButton_ = MakeFlatButton(this, QStringLiteral("Decay Chain"), 12, 208, 92, 25);
  chainButton_->setToolTip(
      QStringLiteral("Open the decay chain calculator: this nuclide and all its descendants after the decay time"));
  timeError_ = MakeLabel(this, QStringLiteral("*Time Values have incorrect format*"), 136, 240);
  SetColor(timeError_, Qt::red);
  timeError_->hide();
  // Placed next to the time error; recalculate hides both first and then shows at most one of
  // them.
  faultLabel_ = MakeLabel(this, kFinalOverflowMessage, 136, 244);
  SetColor(faultLabel_, Qt::red);
  faultLabel_->hide();

  auto* label8 = MakeLabel(this, QStringLiteral("Final Activity:"), 12, 244);
  label8->setFont(captionFont);
  label8->adjustSize();
  // Filled only by recalculate and read back by ResultLines.
  resultList_ = new QListWidget(this);
  resultList_->setFont(DialogFont(QStringLiteral("Courier New"), 12));
  resultList_->setGeometry(14, 264, 450, 112);

  graphButton_ = MakeButton(this, QStringLiteral(" Graph"), 14, 390, Glyph::Graph);
  copyButton_ = MakeButton(this, QStringLiteral("  Copy"), 140, 390, Glyph::Copy);
  copyButton_->setToolTip(QStringLiteral("Copy Text list to Clipboard"));
  printButton_ = MakeButton(this, QStringLiteral("  Print"), 258, 390, Glyph::Print);
  printButton_->setToolTip(QStringLiteral("Print List to Current Printer"));
  // Despite its name, okButton_ only hides the dialog (closeDialog), so the fields keep their
  // contents.
  okButton_ = MakeButton(this, QStringLiteral("Close"), 376, 390, Glyph::Close);
  // No default button: Enter in a field must not close the dialog.

  setTabOrder(okButton_, becquerelEdit_);
  // Tab runs from Close through the activity and time fields and the buttons to the unit box and
  // half-life edit; Qt's focus chain skips the hidden ones.
  setTabOrder(becquerelEdit_, curieEdit_);
  setTabOrder(curieEdit_, yearsEdit_);
  setTabOrder(yearsEdit_, daysEdit_);
  setTabOrder(daysEdit_, hoursEdit_);
  setTabOrder(hoursEdit_, minutesEdit_);
  setTabOrder(minutesEdit_, secondsEdit_);
  setTabOrder(secondsEdit_, resultList_);
  setTabOrder(resultList_, graphButton_);
  setTabOrder(graphButton_, copyButton_);
  setTabOrder(copyButton_, printButton_);
  setTabOrder(printButton_, halfLifeUnitBox_);
  setTabOrder(halfLifeUnitBox_, halfLifeEdit_);

  // The lambdas drop the signals' arguments, so the handlers stay argument-free public methods.
  connect(becquerelEdit_, &QLineEdit::textChanged, this, [this] { becquerelsEdited(); });
  connect(curieEdit_, &QLineEdit::textChanged, this, [this] { curiesEdited(); });
  connect(halfLifeEdit_, &QLineEdit::textChanged, this, [this] { halfLifeEdited(); });
  // A unit change reconverts the typed number just as a text change does.
  connect(halfLifeUnitBox_, &QComboBox::currentIndexChanged, this, [this] { halfLifeEdited(); });
  for (QLineEdit* e : {yearsEdit_, daysEdit_, hoursEdit_, minutesEdit_, secondsEdit_})
    connect(e, &QLineEdit::textChanged, this, [this] { timeEdited(); });
  connect(halfLifeModeButton_, &QToolButton::clicked, this, [this] { toggleHalfLifeEntry(); });
  connect(datesButton_, &QToolButton::clicked, this, [this] { chooseDates(); });
  connect(graphButton_, &QPushButton::clicked, this, [this] { openGraph(); });
  connect(chainButton_, &QToolButton::clicked, this, [this] { openChain(); });
  connect(copyButton_, &QPushButton::clicked, this, [this] { copyResults(); });
  connect(printButton_, &QPushButton::clicked, this, [this] { printResults(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { closeDialog(); });

  // Print applies to the whole dialog, while Copy works only while the result list has focus, so
  // Ctrl+C in an edit still copies that edit's selection.
  auto* print = new QShortcut(QKeySequence::Print, this);
  connect(print, &QShortcut::activated, this, [this] { printResults(); });
  auto* copy = new QShortcut(QKeySequence::Copy, resultList_);
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { copyResults(); });

  // Centres on the parent's screen, or on the primary screen without a parent; no move if neither
  // gives a screen.
  if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
    move(screen->availableGeometry().center() - rect().center());
}

void DecayCalculatorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; only program-requested shows reinitialise, so a restore keeps the results.
  if (!event->spontaneous()) initialiseOnShow();
}

// The first calculation happens here: the handlers did nothing during construction because
// updating_ was set.
void DecayCalculatorDialog::initialiseOnShow() {
  updating_ = false;
  resultList_->clear();
  recalculate();
  becquerelEdit_->setFocus();
}

// Switches the display to a typed half-life; callers set the edit's text and halfLifeDays_
// themselves.
void DecayCalculatorDialog::EnterTypedMode() {
  halfLifeRelativeUncertainty_ = 0;  // a typed half-life has no evaluated uncertainty
  SetLabelText(heading_, QString());
  SetLabelText(elementLabel_, kUserSelected);
  SetLabelText(halfLifeLabel_, QString());
  halfLifeEdit_->show();
  halfLifeUnitBox_->show();
}

void DecayCalculatorDialog::Seed(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
                                 const QString& currentHalfLife, double halfLifeRelativeUncertainty) {
  {
    // The seeding sets the fields itself and recalculates once at the end.
    const QSignalBlocker b1(yearsEdit_), b2(daysEdit_), b3(hoursEdit_), b4(minutesEdit_), b5(secondsEdit_),
        b6(halfLifeEdit_), b7(halfLifeUnitBox_);
    for (QLineEdit* e : {yearsEdit_, daysEdit_, hoursEdit_, minutesEdit_, secondsEdit_})
      e->setText(QStringLiteral("0"));
    halfLifeEdit_->hide();
    halfLifeUnitBox_->hide();
    // A selected row whose half-life text HasNoHalfLife accepts falls into typed mode, just like
    // no selection.
    if (nuclideRowSelected && !HasNoHalfLife(currentHalfLife)) {
      const HalfLifeSeed seed = SeedHalfLife(currentHalfLife);
      // Without a unit read from the text, the box keeps its previous index.
      if (seed.unit) halfLifeUnitBox_->setCurrentIndex(IndexOf(*seed.unit));
      SetLabelText(heading_, nuclideListLine);
      SetLabelText(elementLabel_, currentElement);
      SetLabelText(halfLifeLabel_, currentHalfLife);
      halfLifeEdit_->setText(seed.numberText);
      // An unreadable number part is shown as a half-life error; 888 is
      // kept, but no result is shown while the error stands.
      SetLabelText(halfLifeError_, kHalfLifeFormatText);
      // halfLifeDays_ takes seed.days even when the error is shown.
      halfLifeError_->setVisible(!seed.numberRead);
      halfLifeDays_ = seed.days;
      halfLifeRelativeUncertainty_ = halfLifeRelativeUncertainty;
    } else {
      // Typed mode starts at 100 days with no uncertainty, matching the member's initial value.
      EnterTypedMode();
      halfLifeUnitBox_->setCurrentIndex(IndexOf(TimeUnit::Days));
      halfLifeEdit_->setText(QStringLiteral("100"));
      halfLifeError_->hide();
      halfLifeDays_ = 100.0;
      halfLifeRelativeUncertainty_ = 0;
    }
  }
  // An open dialog shows the seeded fields at once; a hidden one calculates
  // when it is shown.
  if (isVisible() && !updating_) recalculate();
}

// show() on a hidden dialog leads through showEvent to initialiseOnShow and a recalculation; a
// visible one was already recalculated inside Seed and is only brought to the front.
void DecayCalculatorDialog::SeedAndShow(bool nuclideRowSelected, const QString& nuclideListLine,
                                        const QString& currentElement, const QString& currentHalfLife,
                                        double halfLifeRelativeUncertainty) {
  Seed(nuclideRowSelected, nuclideListLine, currentElement, currentHalfLife, halfLifeRelativeUncertainty);
  if (!isVisible()) {
    show();
  } else {
    raise();
    activateWindow();
  }
}

// The Ci text is not read: the calculation works from the Bq text, and curiesEdited keeps that in
// step with Ci.
DecayFields DecayCalculatorDialog::Fields() const {
  DecayFields f;
  f.years = yearsEdit_->text();
  f.days = daysEdit_->text();
  f.hours = hoursEdit_->text();
  f.minutes = minutesEdit_->text();
  f.seconds = secondsEdit_->text();
  f.bq = becquerelEdit_->text();
  return f;
}

QStringList DecayCalculatorDialog::ResultLines() const {
  QStringList lines;
  for (int i = 0; i < resultList_->count(); ++i) lines << resultList_->item(i)->text();
  return lines;
}

// The order matters: time errors win, then activity errors, then an error label still showing from
// a handler, and only then a fault or the result lines. Each call starts from an empty list.
void DecayCalculatorDialog::recalculate() {
  resultList_->clear();
  timeError_->hide();
  faultLabel_->hide();
  // Returns status and lines together; the lines are used only when no earlier check returned.
  const DecayResult r = halvora::CalcFinal(Fields(), halfLifeDays_, halfLifeRelativeUncertainty_);
  if (r.status == DecayResult::Status::TimeError) {
    timeError_->show();
    return;
  }
  if (r.status == DecayResult::Status::ActivityError) {
    ShowFieldError(errorLabel_, kActivityFormatText);
    return;
  }
  // No result beside an input shown as wrong: it would not be the result of
  // what the fields say.
  if (!errorLabel_->isHidden() || !halfLifeError_->isHidden()) return;
  if (r.status == DecayResult::Status::Fault) {
    faultLabel_->show();
    return;
  }
  // Each item is sized to its text width plus 8 pixels and the fixed row height.
  const QFontMetrics metrics(resultList_->font());
  for (const QString& line : r.lines) {
    auto* item = new QListWidgetItem(line, resultList_);
    item->setSizeHint(QSize(metrics.horizontalAdvance(line) + 8, kResultRowHeight));
  }
}

// The guard drops changes written while seeding or while another handler is writing fields.
void DecayCalculatorDialog::timeEdited() {
  if (updating_) return;
  recalculate();
}

// Parses the Bq text, writes the matching Ci text, and recalculates. While the guard is set, the
// Ci write does not convert back and rewrite the Bq text being typed. On an unreadable or
// overflowing value the Ci field keeps its old text.
void DecayCalculatorDialog::becquerelsEdited() {
  if (updating_) return;
  updating_ = true;
  const auto bq = ParseNumber(becquerelEdit_->text());
  QString ci;
  if (!bq) {
    ShowFieldError(errorLabel_, kActivityFormatText);
  } else if (!CiTextOfBq(*bq, ci)) {
    ShowFieldError(errorLabel_, QStringLiteral("*Numerical Overflow in Becquerel Activity*"));
  } else {
    errorLabel_->hide();
    curieEdit_->setText(ci);  // its change handler sees the guard
  }
  // Runs on the error paths too: the visible activity error keeps the result list empty.
  recalculate();
  updating_ = false;
}

// Mirror of becquerelsEdited. Because the calculation reads only the Bq field, a Ci entry takes
// effect through the Bq text written here.
void DecayCalculatorDialog::curiesEdited() {
  if (updating_) return;
  updating_ = true;
  const auto ci = ParseNumber(curieEdit_->text());
  QString bq;
  if (!ci) {
    ShowFieldError(errorLabel_, kActivityFormatText);
  } else if (!BqTextOfCi(*ci, bq)) {
    ShowFieldError(errorLabel_, QStringLiteral("*Numerical Overflow in Curie Activity*"));
  } else {
    errorLabel_->hide();
    becquerelEdit_->setText(bq);
  }
  recalculate();
  updating_ = false;
}

// Only a switch from the nuclide display fills the edit. Clicking again while already typing just
// refocuses the edit, and EnterTypedMode still resets the uncertainty to 0.
void DecayCalculatorDialog::toggleHalfLifeEntry() {
  const bool fromNuclide = halfLifeEdit_->isHidden();
  EnterTypedMode();
  if (fromNuclide) {
    // The edit and the unit list state the half-life in use, in days, so
    // that what is shown, copied and printed is what is calculated with.
    const QSignalBlocker b1(halfLifeEdit_), b2(halfLifeUnitBox_);
    halfLifeUnitBox_->setCurrentIndex(IndexOf(TimeUnit::Days));
    // Twelve significant digits; with signals blocked, halfLifeEdited does not re-parse this
    // rounded text, so halfLifeDays_ keeps its exact value.
    halfLifeEdit_->setText(FormatGeneral(halfLifeDays_, 12));
    halfLifeError_->hide();
  }
  halfLifeEdit_->setFocus();
}

// An unreadable or infinite value leaves halfLifeDays_ as it was. A zero or negative one is
// stored, but its visible error keeps recalculate from showing a result.
void DecayCalculatorDialog::halfLifeEdited() {
  if (updating_) return;
  updating_ = true;
  const auto value = ParseNumber(halfLifeEdit_->text());
  // Set to 0 when the text does not parse; that branch never reads it.
  const double days =
      value ? TypedHalfLifeDays(*value, TimeUnitAt(halfLifeUnitBox_->currentIndex()), halfLifeDays_) : 0;
  if (!value) {
    ShowFieldError(halfLifeError_, kHalfLifeFormatText);
  } else if (!std::isfinite(days)) {
    ShowFieldError(halfLifeError_, QStringLiteral("*Half Life is too large*"));
  } else if (days <= 0) {
    // "0" on the way to "0.5": said in place, and typing goes on. The graph
    // button refuses the value with its own message.
    ShowFieldError(halfLifeError_, QStringLiteral("*Half Life must be > 0*"));
    halfLifeDays_ = days;
  } else {
    halfLifeError_->hide();
    halfLifeDays_ = days;
  }
  recalculate();
  updating_ = false;
}

void DecayCalculatorDialog::openChain() {
  // A typed half-life sends an empty nuclide name, so the chain calculator gets no name to look
  // up.
  const bool typed = halfLifeEdit_->isVisible();
  emit chainRequested(
      typed ? QString() : heading_->text(), becquerelEdit_->text(),
      {yearsEdit_->text(), daysEdit_->text(), hoursEdit_->text(), minutesEdit_->text(), secondsEdit_->text()});
}

// Runs a modal date dialog from 1 January 1900 to today. On acceptance, the whole interval goes
// into the days field and the other time fields are set to zero.
void DecayCalculatorDialog::chooseDates() {
  DateIntervalDialog dates(this, dayFirstOverride_);
  const QString day = QString::number(todayDay_), month = QString::number(todayMonth_);
  // The second date's first two fields follow the dialog's day order: day then month when
  // DayFirst, month then day otherwise.
  dates.SetDates(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1900"), dates.DayFirst() ? day : month,
                 dates.DayFirst() ? month : day, QString::number(todayYear_));
  if (dates.exec() != QDialog::Accepted) return;
  {
    // Blocked so the five writes cause one recalculation (the timeEdited below) instead of five.
    const QSignalBlocker b1(yearsEdit_), b2(daysEdit_), b3(hoursEdit_), b4(minutesEdit_), b5(secondsEdit_);
    yearsEdit_->setText(QStringLiteral("0"));
    daysEdit_->setText(dates.TotalDaysLabel()->text());
    hoursEdit_->setText(QStringLiteral("0"));
    minutesEdit_->setText(QStringLiteral("0"));
    secondsEdit_->setText(QStringLiteral("0"));
  }
  timeEdited();
}

// Checks the fields under a busy cursor. A failure marks the faulty row and shows a message box;
// on success it only emits graphRequested, and the receiver opens the window.
void DecayCalculatorDialog::openGraph() {
  GraphCheck check;
  {
    const BusyCursor busy;
    check = CheckGraphFields(Fields(), halfLifeDays_, elementLabel_->text(), heading_->text());
  }
  if (!check.ok) {
    if (check.label == GraphCheck::Label::Time) timeError_->show();
    if (check.label == GraphCheck::Label::Activity) errorLabel_->show();
    ShowError(kErrorCaption, check.error);
    return;
  }
  emit graphRequested(check.request);
}

// Twelve spaces line up the later time lines under the numbers, since "Decay Time: " is 12
// characters long. The lone line of twelve spaces separates the inputs from the result lines.
QStringList DecayCalculatorDialog::ClipLines() const {
  const QString twelve(12, QLatin1Char(' '));
  QStringList lines;
  lines << heading_->text();
  lines << QStringLiteral("Element Name: ") + elementLabel_->text();
  // When typed, the half-life line shows the edit's number and unit; otherwise it shows the
  // nuclide's label text.
  if (!halfLifeEdit_->isHidden())
    lines << QStringLiteral("Atomic Half Life: ") + halfLifeEdit_->text() + QLatin1Char(' ') +
                 halfLifeUnitBox_->currentText();
  else
    lines << QStringLiteral("Atomic Half Life: ") + halfLifeLabel_->text();
  lines << QString();
  lines << QStringLiteral("Original Activity: ") + becquerelEdit_->text() + QStringLiteral(" Bq  = ") +
               curieEdit_->text() + QStringLiteral(" Ci");
  lines << QString();
  lines << QStringLiteral("Decay Time: ") + yearsEdit_->text() + QStringLiteral(" Years, ");
  lines << twelve + daysEdit_->text() + QStringLiteral(" Days,");
  lines << twelve + hoursEdit_->text() + QStringLiteral(" Hours,");
  lines << twelve + minutesEdit_->text() + QStringLiteral(" Minutes,");
  lines << twelve + secondsEdit_->text() + QStringLiteral(" Seconds");
  lines << twelve;
  lines << ResultLines();
  return lines;
}

void DecayCalculatorDialog::copyResults() {
  QString text;
  // Each line, the last included, ends in CR LF.
  for (const QString& line : ClipLines()) text += line + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void DecayCalculatorDialog::printResults() {
  // A cancelled print dialog ends here without printing; the busy cursor covers only the printing
  // itself.
  if (!Dialogs().print(SharedPrinter(), this)) return;
  bool printed = false;
  {
    const BusyCursor busy;
    printed = PrintTextLines(SharedPrinter(), ClipLines(), DialogFont(QStringLiteral("Courier New"), 12));
  }
  if (!printed) ShowError(kErrorCaption, QStringLiteral("Unable to start printing on the chosen printer."));
}

// Hidden, not destroyed, so the same instance is seeded and shown again.
void DecayCalculatorDialog::closeDialog() { hide(); }

}  // namespace halvora
