/*
 * Builds and runs the date interval dialog, which has six digit-only edits for two dates, a red
 * error label, result labels placed at fixed positions, and OK and Cancel buttons. Every change to
 * a field reruns the check through datesEdited. That either shows the error text or hands over to
 * recalculate, which fills the result labels from CalcDateInterval. The close path reads whether
 * the error label is visible: while it is shown and checkOnClose_ is set, OK and the window's
 * close button are refused, and Cancel clears checkOnClose_ and closes.
 */
#include "calc/DateIntervalDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "calc/CalcFonts.h"
#include "calc/DateInterval.h"
#include "platform/Messages.h"
#include "platform/Palette.h"
#include "ui/WindowText.h"

namespace halvora {

namespace {

using palette::kMaroon;
using palette::kNavy;

// The labels sit at fixed positions with no layout, so without adjustSize a longer text would be
// clipped to the label's old size.
void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  label->adjustSize();
}

}  // namespace

// Without given values, the entry order and the separator are read from the system's short date
// format once, here.
DateIntervalDialog::DateIntervalDialog(QWidget* parent, std::optional<bool> dayFirst, std::optional<QChar> separator)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      dayFirst_(dayFirst.value_or(SystemDayFirst())),
      separator_(separator.value_or(SystemDateSeparator())) {
  setFixedSize(297, 311);
  setFont(DialogFont(QStringLiteral("MS Sans Serif"), 8, true));
  setModal(true);
  // Short enough for the title bar of this narrow dialog.
  setWindowTitle(QStringLiteral("Dates as ") + DatePattern(dayFirst_).toUpper());

  auto* entryBevel = new QFrame(this);
  entryBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  entryBevel->setGeometry(8, 8, 282, 89);
  auto* resultBevel = new QFrame(this);
  resultBevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  resultBevel->setGeometry(8, 121, 281, 152);

  const QFont sayFont = DialogFont(QStringLiteral("Times New Roman"), 12, true);
  const QFont editFont = DialogFont(QStringLiteral("Times New Roman"), 12, true);
  const QFont slashFont = DialogFont(QStringLiteral("Courier"), 15, true);
  const QFont resultFont = DialogFont(QStringLiteral("Times New Roman"), 10, true);

  startCaption_ = PlaceLabel(this, "SayStartLabel", QStringLiteral("Starting Date:"), {24, 24}, sayFont, kNavy);
  endCaption_ = PlaceLabel(this, "SayFinalLabel", QStringLiteral("Final Date:"), {24, 64}, sayFont, kNavy);

  // Each edit sends its key presses through this dialog's eventFilter. It reruns the check on
  // every text change, including changes made with setText.
  const auto makeEdit = [&](int x, int y, int w) {
    auto* edit = new QLineEdit(this);
    edit->setFont(editFont);
    edit->setGeometry(x, y, w, 27);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { datesEdited(); });
    return edit;
  };
  startFirstEdit_ = makeEdit(132, 24, 33);
  startSecondEdit_ = makeEdit(184, 24, 33);
  startYearEdit_ = makeEdit(236, 24, 41);
  endFirstEdit_ = makeEdit(132, 64, 33);
  endSecondEdit_ = makeEdit(184, 64, 33);
  endYearEdit_ = makeEdit(236, 64, 41);
  for (int y : {24, 64})
    for (int x : {168, 220}) PlaceLabel(this, "SlashLabel", QStringLiteral("/"), {x, y}, slashFont, Qt::black);

  // The error label stays hidden until a check fails. Whether it is visible decides whether OK and
  // closing are refused (see RefuseClose).
  errorLabel_ = new QLabel(this);
  errorLabel_->setFont(DialogFont(QStringLiteral("MS Sans Serif"), 10, true));  // the longest message fits
  {
    QPalette pal = errorLabel_->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    errorLabel_->setPalette(pal);
  }
  errorLabel_->setAlignment(Qt::AlignCenter);
  errorLabel_->setGeometry(4, 99, 289, 20);
  errorLabel_->hide();

  fromCaption_ =
      PlaceLabel(this, "TotFromLabel", QStringLiteral("The total time from: "), {16, 128}, resultFont, kNavy);
  startDateLabel_ = PlaceLabel(this, "StartLabel", QString(), {176, 128}, resultFont, kMaroon);
  toCaption_ = PlaceLabel(this, "TotToLabel", QStringLiteral(" to: "), {128, 152}, resultFont, kNavy);
  endDateLabel_ = PlaceLabel(this, "FinalLabel", QString(), {176, 152}, resultFont, kMaroon);
  totalDaysCaption_ =
      PlaceLabel(this, "TotDaysLab", QStringLiteral("Equals total Days of:"), {24, 188}, resultFont, kNavy);
  totalDaysLabel_ = PlaceLabel(this, "CompDayLab", QString(), {176, 188}, resultFont, kMaroon);
  yearsCaption_ =
      PlaceLabel(this, "SolYearLabel", QStringLiteral("Or equals to Years: "), {32, 224}, resultFont, kNavy);
  yearsLabel_ = PlaceLabel(this, "TotYealLabel", QString(), {176, 224}, resultFont, kMaroon);
  daysCaption_ = PlaceLabel(this, "SolDayLabel", QStringLiteral("and Days: "), {92, 248}, resultFont, kNavy);
  daysLabel_ = PlaceLabel(this, "TotDayLabel", QString(), {176, 248}, resultFont, kMaroon);

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setGeometry(32, 280, 77, 27);
  okButton_->setDefault(true);
  okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  connect(okButton_, &QPushButton::clicked, this, &DateIntervalDialog::accept);
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setGeometry(188, 280, 77, 27);
  cancelButton_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(cancelButton_, &QPushButton::clicked, this, &DateIntervalDialog::reject);

  // Tab moves from OK to Cancel and then through the six fields, starting date first.
  setTabOrder(okButton_, cancelButton_);
  setTabOrder(cancelButton_, startFirstEdit_);
  setTabOrder(startFirstEdit_, startSecondEdit_);
  setTabOrder(startSecondEdit_, startYearEdit_);
  setTabOrder(startYearEdit_, endFirstEdit_);
  setTabOrder(endFirstEdit_, endSecondEdit_);
  setTabOrder(endSecondEdit_, endYearEdit_);

  // Centres the dialog on the available area of the parent's screen, or of the primary screen when
  // there is no parent. If neither gives a screen, the position is left as it is.
  if (const QScreen* screen = (parent ? parent->screen() : QGuiApplication::primaryScreen()))
    move(screen->availableGeometry().center() - rect().center());
}

void DateIntervalDialog::SetDates(const QString& startFirst, const QString& startSecond, const QString& startYear,
                                  const QString& endFirst, const QString& endSecond, const QString& endYear) {
  // setText emits textChanged only for a field whose text actually changes. The closing
  // datesEdited call makes the check run even when all six texts were already set.
  startFirstEdit_->setText(startFirst);
  startSecondEdit_->setText(startSecond);
  startYearEdit_->setText(startYear);
  endFirstEdit_->setText(endFirst);
  endSecondEdit_->setText(endSecond);
  endYearEdit_->setText(endYear);
  datesEdited();
}

void DateIntervalDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring a minimised window. Only a
  // show requested by the program resets the dialog.
  if (!event->spontaneous()) initialiseOnShow();
}

void DateIntervalDialog::initialiseOnShow() {
  // Arms the close check, puts the cursor in the first field and clears the five result labels,
  // then checks the fields as they stand at show time.
  checkOnClose_ = true;
  startFirstEdit_->setFocus();
  for (QLabel* l : {startDateLabel_, endDateLabel_, yearsLabel_, daysLabel_, totalDaysLabel_})
    SetLabelText(l, QString());
  datesEdited();
}

void DateIntervalDialog::ShowErrorText(const QString& text) {
  errorLabel_->setText(text);
  errorLabel_->show();
}

void DateIntervalDialog::datesEdited() {
  // Clears the results first, so a failed check leaves no stale numbers. A field error (errorCode
  // 1..6) shows its text and stops. Otherwise recalculate repeats the calculation, which also
  // catches an interval that is not good without a field error, such as an end before the start.
  for (QLabel* l : {startDateLabel_, endDateLabel_, yearsLabel_, daysLabel_, totalDaysLabel_})
    SetLabelText(l, QString());
  const DateFields fields{startFirstEdit_->text(), startSecondEdit_->text(), startYearEdit_->text(),
                          endFirstEdit_->text(),   endSecondEdit_->text(),   endYearEdit_->text()};
  const DateInterval interval = CalcDateInterval(fields, dayFirst_);
  if (interval.errorCode != 0) {
    ShowErrorText(interval.error);
    return;
  }
  recalculate();
}

void DateIntervalDialog::recalculate() {
  // Hiding the label before calculating lets a good interval remove an earlier error, which allows
  // OK and closing again.
  errorLabel_->hide();
  const DateFields fields{startFirstEdit_->text(), startSecondEdit_->text(), startYearEdit_->text(),
                          endFirstEdit_->text(),   endSecondEdit_->text(),   endYearEdit_->text()};
  const DateInterval interval = CalcDateInterval(fields, dayFirst_);
  if (!interval.ok) {
    ShowErrorText(interval.error);
    return;
  }
  SetLabelText(startDateLabel_, DisplayDate(interval.start, dayFirst_, separator_));
  SetLabelText(endDateLabel_, DisplayDate(interval.end, dayFirst_, separator_));
  SetLabelText(totalDaysLabel_, QString::number(interval.days));
  SetLabelText(yearsLabel_, QString::number(interval.years));
  SetLabelText(daysLabel_, QString::number(interval.remainingDays));
}

bool DateIntervalDialog::RefuseClose() {
  // Refuses, after showing the message box, only while the check is armed and an error is visible.
  // Without an error, or after Cancel, closing goes ahead.
  if (!checkOnClose_ || errorLabel_->isHidden()) return false;
  ShowError(QStringLiteral("Error"), QStringLiteral("Please correct Error in Dates"));
  return true;
}

void DateIntervalDialog::accept() {
  if (RefuseClose()) return;
  QDialog::accept();
}

void DateIntervalDialog::reject() {
  // Disarms the close check, so Cancel (and Escape, which QDialog routes to reject) closes even
  // while an error is shown.
  checkOnClose_ = false;
  QDialog::reject();
}

void DateIntervalDialog::closeEvent(QCloseEvent* event) {
  // The title bar's close button ends up here and is refused under the same rule as OK.
  if (RefuseClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool DateIntervalDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Typed characters other than digits are discarded with a beep; keys
    // without text (arrows, Delete, Tab) and control keys (Backspace, Enter,
    // Escape, shortcuts) work as usual.
    const bool modified = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Only unmodified keys with printable text are checked. A single non-digit anywhere in the
    // text rejects the whole key press, and returning true keeps it from reaching the edit; for
    // example, typing '/' beeps and leaves the field unchanged.
    if (!modified && !text.isEmpty() && text.front().isPrint()) {
      for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
          QApplication::beep();
          return true;
        }
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace halvora
