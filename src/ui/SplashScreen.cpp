/*
 * Lays out the fixed-size, frameless start-up window: three bevels, the atom picture on the left
 * and four coloured labels on the right. ShowNow then puts the window on screen at once.
 */
#include "ui/SplashScreen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

#include "ui/AtomPicture.h"
#include "ui/WindowText.h"

namespace halvora {

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setFixedSize(497, 174);
  setAutoFillBackground(true);
  for (int inset : {0, 2, 4}) {  // three raised bevels over the whole area
    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Each frame is smaller by 2 × inset, so the three bevels nest 2 pixels apart.
    bevel->setGeometry(inset, inset, width() - 2 * inset, height() - 2 * inset);
  }
  auto* atom = new QLabel(this);
  atom->setObjectName(QStringLiteral("AtomImage"));
  atom->setPixmap(QPixmap::fromImage(AtomPicture()));
  // The picture spans x from 8 to 193, which leaves a gap before the labels that start at x 216.
  atom->setGeometry(QRect(QPoint(8, 16), kAtomPictureSize));
  PlaceLabel(this, "RadLabel", QStringLiteral("HALVORA"), {216, 12}, TimesFont(27, true), QColor(128, 0, 0));
  PlaceLabel(this, "EmissLabel", QStringLiteral("Emission Tables and Spectra"), {216, 52}, TimesFont(21, false),
             QColor(128, 0, 0));
  PlaceLabel(this, "Label4", QStringLiteral("Author: ") + QLatin1String(kAuthorName), {216, 88}, TimesFont(19, false),
             QColor(0, 0, 128));
  PlaceLabel(this, "ReadLabel", QStringLiteral("(Reading Data Files: Please Wait)"), {216, 128}, TimesFont(19, false),
             QColor(255, 0, 0));
}

void SplashScreen::ShowNow() {
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  show();
  raise();
  // repaint paints at once, and processEvents lets the window system show the screen before
  // control returns to the caller.
  repaint();
  QCoreApplication::processEvents();
}

}  // namespace halvora
