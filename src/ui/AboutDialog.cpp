#include "ui/AboutDialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "platform/Messages.h"
#include "ui/AtomPicture.h"
#include "ui/WindowText.h"

namespace halvora {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(499, 226);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto* panel = new QFrame(this);
  panel->setGeometry(8, 8, 481, 177);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(panel);
  inner->setGeometry(2, 2, 477, 173);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);

  auto* icon = new QLabel(panel);
  icon->setObjectName(QStringLiteral("ProgramIcon"));
  icon->setPixmap(QPixmap::fromImage(AtomPicture()));
  icon->setGeometry(QRect(QPoint(8, 16), kAtomPictureSize));

  PlaceLabel(panel, "ProductName", QStringLiteral("HALVORA"), {206, 14}, TimesFont(27, true), QColor(128, 0, 0));
  PlaceLabel(panel, "Version", QStringLiteral("Version 4:   ") + QStringLiteral("29 September, 2005"), {207, 52},
             TimesFont(19, false), QColor(128, 0, 128));
  PlaceLabel(panel, "Comments", QStringLiteral("Author: ") + QLatin1String(kAuthorName), {208, 104},
             TimesFont(16, true), QColor(0, 0, 128));
  PlaceLabel(panel, "PositionLabel", QLatin1String(kAuthorPosition), {264, 123}, TimesFont(16, true),
             QColor(0, 0, 128));
  QFont linkFont = TimesFont(16, false);
  linkFont.setUnderline(true);
  emailLabel_ = PlaceLabel(panel, "EmailLabel", QLatin1String(kAuthorEmail), {264, 144}, linkFont, QColor(0, 128, 0));
  emailLabel_->setCursor(Qt::PointingHandCursor);
  emailLabel_->setToolTip(QStringLiteral("Write an e-mail to the authors"));
  emailLabel_->installEventFilter(this);
  PlaceLabel(panel, "Label32Edition", QStringLiteral("32Bit Edition"), {8, 158}, TimesFont(13, false),
             QColor(128, 0, 0));

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setGeometry(279, 192, 161, 28);
  QFont okFont(QStringLiteral("MS Sans Serif"));
  okFont.setPixelSize(11);
  okFont.setBold(true);
  ok->setFont(okFont);
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == emailLabel_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    openContactLink();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutDialog::openContactLink() {
  const QString address = QLatin1String(kAuthorEmail);
  QGuiApplication::clipboard()->setText(address);
  ShowInfo(QStringLiteral("E-Mail Link"), QStringLiteral("Email Address also copied to Clipboard."));
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));  // failure is not reported
}

}  // namespace halvora
