#include "ui/ProgramIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "ui/AtomPicture.h"

namespace halvora {

// Prefers the theme icon under kApplicationId; otherwise it draws the atom on a 185 by 185
// transparent square, shifted down by (185 − 137) / 2 = 24 pixels so that it sits centred.
QIcon ProgramIcon() {
  const QString name = QLatin1String(kApplicationId);
  if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  const int side = kAtomPictureSize.width();
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  QPainter painter(&square);
  painter.translate(0, (side - kAtomPictureSize.height()) / 2);
  DrawAtom(painter, kAtomPictureSize);
  painter.end();
  return QIcon(QPixmap::fromImage(square));
}

}  // namespace halvora
