#include "platform/Printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace halvora {

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

QRect PicturePlacement(QSize page, int dpi, QSize picture) {
  const int m = dpi;
  if (picture.width() <= 0 || picture.height() <= 0) return QRect(m, m, 0, 0);
  int w = 0, h = 0;
  if (page.width() < page.height()) {
    w = page.width() - 2 * m;
    h = int(std::lround(double(w) / picture.width() * picture.height()));
  } else {
    h = page.height() - 2 * m;
    w = int(std::lround(double(h) / picture.height() * picture.width()));
  }
  return QRect(m, m, std::max(w, 0), std::max(h, 0));
}

bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& title) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const int dpi = printer.resolution();
  const QRect target = PicturePlacement(QSize(printer.width(), printer.height()), dpi, picture.size());
  // The title font is asked for as "TimesNewRoman"; where no font has that
  // name, the serif hint makes the stand-in a serif face too.
  QFont font(QStringLiteral("TimesNewRoman"), 12);
  font.setStyleHint(QFont::Serif);
  painter.setFont(font);
  const QFontMetrics metrics(painter.font(), &printer);
  const int top = dpi - metrics.height();
  painter.setPen(Qt::black);
  painter.drawText(QPoint(dpi, top + metrics.ascent()), title);
  painter.drawImage(target, picture);
  painter.end();
  return true;
}

bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetrics metrics(painter.font(), &printer);
  const int lineHeight = metrics.lineSpacing();
  const int pageHeight = printer.height();
  const int pageWidth = printer.width();
  int y = 0;
  for (const QString& line : lines) {
    if (y + lineHeight > pageHeight && y > 0) {
      printer.newPage();
      y = 0;
    }
    painter.drawText(QRect(0, y, pageWidth, lineHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextSingleLine, line);
    y += lineHeight;
  }
  painter.end();
  return true;
}

}  // namespace halvora
