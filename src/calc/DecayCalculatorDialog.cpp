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
constexpr int kResultRowHeight = 18;

void SetColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, color);
  w->setPalette(pal);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->move(x, y);
  label->adjustSize();
  return label;
}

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

QLineEdit* MakeEdit(QWidget* parent, int x, int y, int w, const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setFont(DialogFont(QStringLiteral("Courier New"), 10));
  edit->setGeometry(x, y, w, 24);
  return edit;
}

// The small pictures of the buttons.
enum class Glyph { Graph, Copy, Print, Close, Dates };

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
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) p.fillRect(QRectF(3.5 + 3.5 * c, 8 + 3 * r, 2, 2), Qt::black);
      break;
  }
  return QIcon(pix);
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int x, int y, Glyph glyph) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(x, y, 77, 27);
  button->setIcon(MakeIcon(glyph));
  button->setAutoDefault(false);
  return button;
}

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
  // FormCreate: Updating stays set until the first show, so that no change
  // handler runs while the form is built; today's date for the date dialog.
  Updating = true;
  const QDate today = QDate::currentDate();
  TodayYear = today.year();
  TodayMonth = today.month();
  TodayDay = today.day();

  setWindowTitle(QStringLiteral("Decay Calculation"));
  setModal(false);
  setFixedSize(481, 423);
  setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8, true));

  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setGeometry(4, 4, 470, 381);

  Heading = MakeLabel(this, QString(), 20, 14);
  Heading->setFont(DialogFont(QStringLiteral("Times New Roman"), 16, true));
  SetColor(Heading, kNavy);

  ChemicalLabel = MakeLabel(this, QStringLiteral("Element Name:"), 152, 18);
  ChemicalLabel->setFont(DialogFont(QStringLiteral("System"), 10, true));
  ChemicalLabel->adjustSize();
  SetColor(ChemicalLabel, kMaroon);

  Element = MakeLabel(this, QString(), 272, 14);
  Element->setFont(DialogFont(QStringLiteral("Times New Roman"), 14));
  SetColor(Element, kNavy);

  HalfLBut = MakeFlatButton(this, QStringLiteral("Atomic Half Life:"), 150, 40, 113, 25);
  HalfLBut->setToolTip(QStringLiteral("Type a half-life of your own"));

  HalfLife = MakeLabel(this, QString(), 272, 44);
  HalfLife->setFont(DialogFont(QStringLiteral("Times New Roman"), 14));
  SetColor(HalfLife, kNavy);

  HalfLEdit = MakeEdit(this, 272, 40, 120, QString());
  HalfLEdit->hide();
  TimeComBox = new QComboBox(this);
  TimeComBox->addItems(TimeUnitItems());
  TimeComBox->setGeometry(400, 40, 65, 24);
  TimeComBox->setCurrentIndex(IndexOf(TimeUnit::Days));
  TimeComBox->hide();

  HalfErrorLabel = MakeLabel(this, kHalfLifeFormatText, 272, 66);
  HalfErrorLabel->setFont(DialogFont(QStringLiteral("Courier New"), 10, true));
  HalfErrorLabel->adjustSize();
  SetColor(HalfErrorLabel, Qt::red);
  HalfErrorLabel->hide();

  // The captions of the three rows; in serif like the nuclide lines above,
  // which keeps them clear of the edits that follow them.
  const QFont captionFont = DialogFont(QStringLiteral("Times New Roman"), 12, true, true);
  auto* label4 = MakeLabel(this, QStringLiteral("Original Activity:"), 12, 90);
  label4->setFont(captionFont);
  label4->adjustSize();
  BqEdit = MakeEdit(this, 136, 88, 120, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Bq  ="), 264, 92);
  CiEdit = MakeEdit(this, 312, 88, 120, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Ci"), 440, 92);
  ErrorLabel = MakeLabel(this, kActivityFormatText, 136, 120);
  SetColor(ErrorLabel, Qt::red);
  ErrorLabel->hide();

  auto* label7 = MakeLabel(this, QStringLiteral("Decay Time:"), 12, 148);
  label7->setFont(captionFont);
  label7->adjustSize();
  YearEdit = MakeEdit(this, 108, 144, 110, QStringLiteral("0"));
  DayEdit = MakeEdit(this, 108, 176, 110, QStringLiteral("0"));
  HourEdit = MakeEdit(this, 108, 208, 110, QStringLiteral("0"));
  MinEdit = MakeEdit(this, 292, 144, 110, QStringLiteral("0"));
  SecEdit = MakeEdit(this, 292, 176, 110, QStringLiteral("0"));
  MakeLabel(this, QStringLiteral("Years"), 224, 148);
  MakeLabel(this, QStringLiteral("Days"), 224, 180);
  MakeLabel(this, QStringLiteral("Hours"), 224, 212);
  MakeLabel(this, QStringLiteral("Minutes"), 408, 148);
  MakeLabel(this, QStringLiteral("Seconds"), 408, 180);
  DateSelBut = MakeFlatButton(this, QStringLiteral("Decay Dates"), 292, 208, 109, 25);
  DateSelBut->setIcon(MakeIcon(Glyph::Dates));
  DateSelBut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  DateSelBut->setToolTip(QStringLiteral("Take the decay time from two dates"));
  ChainBut = MakeFlatButton(this, QStringLiteral("Decay Chain"), 12, 208, 92, 25);
  ChainBut->setToolTip(
      QStringLiteral("Open the decay chain calculator: this nuclide and all its descendants after the decay time"));
  ErrTmeLabel = MakeLabel(this, QStringLiteral("*Time Values have incorrect format*"), 136, 240);
  SetColor(ErrTmeLabel, Qt::red);
  ErrTmeLabel->hide();
  FaultLabel = MakeLabel(this, kFinalOverflowMessage, 136, 244);
  SetColor(FaultLabel, Qt::red);
  FaultLabel->hide();

  auto* label8 = MakeLabel(this, QStringLiteral("Final Activity:"), 12, 244);
  label8->setFont(captionFont);
  label8->adjustSize();
  ResultBox = new QListWidget(this);
  ResultBox->setFont(DialogFont(QStringLiteral("Courier New"), 12));
  ResultBox->setGeometry(14, 264, 450, 112);

  GraphBut = MakeButton(this, QStringLiteral(" Graph"), 14, 390, Glyph::Graph);
  CpyBtn = MakeButton(this, QStringLiteral("  Copy"), 140, 390, Glyph::Copy);
  CpyBtn->setToolTip(QStringLiteral("Copy Text list to Clipboard"));
  PrintBut = MakeButton(this, QStringLiteral("  Print"), 258, 390, Glyph::Print);
  PrintBut->setToolTip(QStringLiteral("Print List to Current Printer"));
  OKBtn = MakeButton(this, QStringLiteral("Close"), 376, 390, Glyph::Close);
  // No default button: Enter in a field must not close the dialog.

  setTabOrder(OKBtn, BqEdit);
  setTabOrder(BqEdit, CiEdit);
  setTabOrder(CiEdit, YearEdit);
  setTabOrder(YearEdit, DayEdit);
  setTabOrder(DayEdit, HourEdit);
  setTabOrder(HourEdit, MinEdit);
  setTabOrder(MinEdit, SecEdit);
  setTabOrder(SecEdit, ResultBox);
  setTabOrder(ResultBox, GraphBut);
  setTabOrder(GraphBut, CpyBtn);
  setTabOrder(CpyBtn, PrintBut);
  setTabOrder(PrintBut, TimeComBox);
  setTabOrder(TimeComBox, HalfLEdit);

  connect(BqEdit, &QLineEdit::textChanged, this, [this] { becquerelsEdited(); });
  connect(CiEdit, &QLineEdit::textChanged, this, [this] { curiesEdited(); });
  connect(HalfLEdit, &QLineEdit::textChanged, this, [this] { halfLifeEdited(); });
  connect(TimeComBox, &QComboBox::currentIndexChanged, this, [this] { halfLifeEdited(); });
  for (QLineEdit* e : {YearEdit, DayEdit, HourEdit, MinEdit, SecEdit})
    connect(e, &QLineEdit::textChanged, this, [this] { timeEdited(); });
  connect(HalfLBut, &QToolButton::clicked, this, [this] { toggleHalfLifeEntry(); });
  connect(DateSelBut, &QToolButton::clicked, this, [this] { chooseDates(); });
  connect(GraphBut, &QPushButton::clicked, this, [this] { openGraph(); });
  connect(ChainBut, &QToolButton::clicked, this, [this] { openChain(); });
  connect(CpyBtn, &QPushButton::clicked, this, [this] { copyResults(); });
  connect(PrintBut, &QPushButton::clicked, this, [this] { printResults(); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { closeDialog(); });

  auto* print = new QShortcut(QKeySequence::Print, this);
  connect(print, &QShortcut::activated, this, [this] { printResults(); });
  auto* copy = new QShortcut(QKeySequence::Copy, ResultBox);
  copy->setContext(Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { copyResults(); });

  if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
    move(screen->availableGeometry().center() - rect().center());
}

void DecayCalculatorDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void DecayCalculatorDialog::FormShow() {
  Updating = false;
  ResultBox->clear();
  CalcFinal();
  BqEdit->setFocus();
}

void DecayCalculatorDialog::EnterTypedMode() {
  SetLabelText(Heading, QString());
  SetLabelText(Element, kUserSelected);
  SetLabelText(HalfLife, QString());
  HalfLEdit->show();
  TimeComBox->show();
}

void DecayCalculatorDialog::Seed(bool nuclideRowSelected, const QString& nuclideListLine, const QString& currentElement,
                                 const QString& currentHalfLife) {
  {
    // The seeding sets the fields itself and recalculates once at the end.
    const QSignalBlocker b1(YearEdit), b2(DayEdit), b3(HourEdit), b4(MinEdit), b5(SecEdit), b6(HalfLEdit),
        b7(TimeComBox);
    for (QLineEdit* e : {YearEdit, DayEdit, HourEdit, MinEdit, SecEdit}) e->setText(QStringLiteral("0"));
    HalfLEdit->hide();
    TimeComBox->hide();
    if (nuclideRowSelected && !HasNoHalfLife(currentHalfLife)) {
      const HalfLifeSeed seed = SeedHalfLife(currentHalfLife);
      if (seed.unit) TimeComBox->setCurrentIndex(IndexOf(*seed.unit));
      SetLabelText(Heading, nuclideListLine);
      SetLabelText(Element, currentElement);
      SetLabelText(HalfLife, currentHalfLife);
      HalfLEdit->setText(seed.numberText);
      // An unreadable number part is shown as a half-life error; 888 is
      // kept, but no result is shown while the error stands.
      SetLabelText(HalfErrorLabel, kHalfLifeFormatText);
      HalfErrorLabel->setVisible(!seed.numberRead);
      HalfLifeDays = seed.days;
    } else {
      EnterTypedMode();
      TimeComBox->setCurrentIndex(IndexOf(TimeUnit::Days));
      HalfLEdit->setText(QStringLiteral("100"));
      HalfErrorLabel->hide();
      HalfLifeDays = 100.0;
    }
  }
  // An open dialog shows the seeded fields at once; a hidden one calculates
  // when it is shown.
  if (isVisible() && !Updating) CalcFinal();
}

void DecayCalculatorDialog::SeedAndShow(bool nuclideRowSelected, const QString& nuclideListLine,
                                        const QString& currentElement, const QString& currentHalfLife) {
  Seed(nuclideRowSelected, nuclideListLine, currentElement, currentHalfLife);
  if (!isVisible()) {
    show();
  } else {
    raise();
    activateWindow();
  }
}

DecayFields DecayCalculatorDialog::Fields() const {
  DecayFields f;
  f.years = YearEdit->text();
  f.days = DayEdit->text();
  f.hours = HourEdit->text();
  f.minutes = MinEdit->text();
  f.seconds = SecEdit->text();
  f.bq = BqEdit->text();
  return f;
}

QStringList DecayCalculatorDialog::ResultLines() const {
  QStringList lines;
  for (int i = 0; i < ResultBox->count(); ++i) lines << ResultBox->item(i)->text();
  return lines;
}

void DecayCalculatorDialog::CalcFinal() {
  ResultBox->clear();
  ErrTmeLabel->hide();
  FaultLabel->hide();
  const DecayResult r = halvora::CalcFinal(Fields(), HalfLifeDays);
  if (r.status == DecayResult::Status::TimeError) {
    ErrTmeLabel->show();
    return;
  }
  if (r.status == DecayResult::Status::ActivityError) {
    ShowFieldError(ErrorLabel, kActivityFormatText);
    return;
  }
  // No result beside an input shown as wrong: it would not be the result of
  // what the fields say.
  if (!ErrorLabel->isHidden() || !HalfErrorLabel->isHidden()) return;
  if (r.status == DecayResult::Status::Fault) {
    FaultLabel->show();
    return;
  }
  const QFontMetrics metrics(ResultBox->font());
  for (const QString& line : r.lines) {
    auto* item = new QListWidgetItem(line, ResultBox);
    item->setSizeHint(QSize(metrics.horizontalAdvance(line) + 8, kResultRowHeight));
  }
}

void DecayCalculatorDialog::timeEdited() {
  if (Updating) return;
  CalcFinal();
}

void DecayCalculatorDialog::becquerelsEdited() {
  if (Updating) return;
  Updating = true;
  const auto bq = ParseNumber(BqEdit->text());
  QString ci;
  if (!bq) {
    ShowFieldError(ErrorLabel, kActivityFormatText);
  } else if (!CiTextOfBq(*bq, ci)) {
    ShowFieldError(ErrorLabel, QStringLiteral("*Numerical Overflow in Becquerel Activity*"));
  } else {
    ErrorLabel->hide();
    CiEdit->setText(ci);  // its change handler sees the guard
  }
  CalcFinal();
  Updating = false;
}

void DecayCalculatorDialog::curiesEdited() {
  if (Updating) return;
  Updating = true;
  const auto ci = ParseNumber(CiEdit->text());
  QString bq;
  if (!ci) {
    ShowFieldError(ErrorLabel, kActivityFormatText);
  } else if (!BqTextOfCi(*ci, bq)) {
    ShowFieldError(ErrorLabel, QStringLiteral("*Numerical Overflow in Curie Activity*"));
  } else {
    ErrorLabel->hide();
    BqEdit->setText(bq);
  }
  CalcFinal();
  Updating = false;
}

void DecayCalculatorDialog::toggleHalfLifeEntry() {
  const bool fromNuclide = HalfLEdit->isHidden();
  EnterTypedMode();
  if (fromNuclide) {
    // The edit and the unit list state the half-life in use, in days, so
    // that what is shown, copied and printed is what is calculated with.
    const QSignalBlocker b1(HalfLEdit), b2(TimeComBox);
    TimeComBox->setCurrentIndex(IndexOf(TimeUnit::Days));
    HalfLEdit->setText(FormatGeneral(HalfLifeDays, 12));
    HalfErrorLabel->hide();
  }
  HalfLEdit->setFocus();
}

void DecayCalculatorDialog::halfLifeEdited() {
  if (Updating) return;
  Updating = true;
  const auto value = ParseNumber(HalfLEdit->text());
  const double days = value ? TypedHalfLifeDays(*value, TimeUnitAt(TimeComBox->currentIndex()), HalfLifeDays) : 0;
  if (!value) {
    ShowFieldError(HalfErrorLabel, kHalfLifeFormatText);
  } else if (!std::isfinite(days)) {
    ShowFieldError(HalfErrorLabel, QStringLiteral("*Half Life is too large*"));
  } else if (days <= 0) {
    // "0" on the way to "0.5": said in place, and typing goes on. The graph
    // button refuses the value with its own message.
    ShowFieldError(HalfErrorLabel, QStringLiteral("*Half Life must be > 0*"));
    HalfLifeDays = days;
  } else {
    HalfErrorLabel->hide();
    HalfLifeDays = days;
  }
  CalcFinal();
  Updating = false;
}

void DecayCalculatorDialog::openChain() {
  const bool typed = HalfLEdit->isVisible();
  emit chainRequested(typed ? QString() : Heading->text(), BqEdit->text(),
                      {YearEdit->text(), DayEdit->text(), HourEdit->text(), MinEdit->text(), SecEdit->text()});
}

void DecayCalculatorDialog::chooseDates() {
  DateIntervalDialog dates(this, DayFirstOverride);
  const QString day = QString::number(TodayDay), month = QString::number(TodayMonth);
  dates.SetDates(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1900"), dates.DayFirst() ? day : month,
                 dates.DayFirst() ? month : day, QString::number(TodayYear));
  if (dates.exec() != QDialog::Accepted) return;
  {
    const QSignalBlocker b1(YearEdit), b2(DayEdit), b3(HourEdit), b4(MinEdit), b5(SecEdit);
    YearEdit->setText(QStringLiteral("0"));
    DayEdit->setText(dates.CompDayLab->text());
    HourEdit->setText(QStringLiteral("0"));
    MinEdit->setText(QStringLiteral("0"));
    SecEdit->setText(QStringLiteral("0"));
  }
  timeEdited();
}

void DecayCalculatorDialog::openGraph() {
  GraphCheck check;
  {
    const BusyCursor busy;
    check = CheckGraphFields(Fields(), HalfLifeDays, Element->text(), Heading->text());
  }
  if (!check.ok) {
    if (check.label == GraphCheck::Label::Time) ErrTmeLabel->show();
    if (check.label == GraphCheck::Label::Activity) ErrorLabel->show();
    ShowError(kErrorCaption, check.error);
    return;
  }
  emit graphRequested(check.request);
}

QStringList DecayCalculatorDialog::ClipLines() const {
  const QString twelve(12, QLatin1Char(' '));
  QStringList lines;
  lines << Heading->text();
  lines << QStringLiteral("Element Name: ") + Element->text();
  if (!HalfLEdit->isHidden())
    lines << QStringLiteral("Atomic Half Life: ") + HalfLEdit->text() + QLatin1Char(' ') + TimeComBox->currentText();
  else
    lines << QStringLiteral("Atomic Half Life: ") + HalfLife->text();
  lines << QString();
  lines << QStringLiteral("Original Activity: ") + BqEdit->text() + QStringLiteral(" Bq  = ") + CiEdit->text() +
               QStringLiteral(" Ci");
  lines << QString();
  lines << QStringLiteral("Decay Time: ") + YearEdit->text() + QStringLiteral(" Years, ");
  lines << twelve + DayEdit->text() + QStringLiteral(" Days,");
  lines << twelve + HourEdit->text() + QStringLiteral(" Hours,");
  lines << twelve + MinEdit->text() + QStringLiteral(" Minutes,");
  lines << twelve + SecEdit->text() + QStringLiteral(" Seconds");
  lines << twelve;
  lines << ResultLines();
  return lines;
}

void DecayCalculatorDialog::copyResults() {
  QString text;
  for (const QString& line : ClipLines()) text += line + QStringLiteral("\r\n");
  QGuiApplication::clipboard()->setText(text);
}

void DecayCalculatorDialog::printResults() {
  if (!Dialogs().print(SharedPrinter(), this)) return;
  bool printed = false;
  {
    const BusyCursor busy;
    printed = PrintTextLines(SharedPrinter(), ClipLines(), DialogFont(QStringLiteral("Courier New"), 12));
  }
  if (!printed) ShowError(kErrorCaption, QStringLiteral("Unable to start printing on the chosen printer."));
}

void DecayCalculatorDialog::closeDialog() { hide(); }

}  // namespace halvora
