#include "platform/Printing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <memory>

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
  // A picture of another shape than the page is narrowed until it fits the
  // other side too: nothing of it is ever cut off at the page's edge.
  const int maxW = page.width() - 2 * m, maxH = page.height() - 2 * m;
  if (w > maxW) {
    w = maxW;
    h = int(std::lround(double(w) / picture.width() * picture.height()));
  }
  if (h > maxH) {
    h = maxH;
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

bool PrintDocument(QPrinter& printer, const QTextDocument& document) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The copy is laid out as the screen lays it out (fonts, tab stops and
  // indents in screen pixels, lines unwrapped), then drawn scaled to the
  // printer's resolution, narrowed to the page width where it is wider.
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setTextWidth(-1);
  QAbstractTextDocumentLayout* layout = copy->documentLayout();
  const QSizeF size = copy->size();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal screenDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  qreal scale = printer.resolution() / screenDpi;
  if (size.width() * scale > printer.width()) scale = printer.width() / size.width();
  const qreal pageHeight = printer.height() / scale;  // in the document's pixels

  // Pages break between lines, never through one.
  QList<qreal> pageTops{0.0};
  for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
    const QRectF r = layout->blockBoundingRect(block);
    if (r.bottom() > pageTops.last() + pageHeight && r.top() > pageTops.last()) pageTops.append(r.top());
  }
  for (qsizetype page = 0; page < pageTops.size(); ++page) {
    if (page > 0) printer.newPage();
    const qreal top = pageTops[page];
    const qreal bottom = page + 1 < pageTops.size() ? pageTops[page + 1] : size.height();
    painter.save();
    painter.scale(scale, scale);
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, size.width(), bottom - top);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    layout->draw(&painter, context);
    painter.restore();
  }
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
