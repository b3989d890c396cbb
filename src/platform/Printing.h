#pragma once
// The program's print paths: a picture with a title on one page, and plain
// text lines on a simple line printer.
#include <QFont>
#include <QImage>
#include <QPrinter>
#include <QRect>
#include <QSize>
#include <QStringList>

class QTextDocument;

namespace halvora {

// The program's one printer, as chosen in the print and set-up dialogs; every
// window prints through it so that the set-up is shared.
QPrinter& SharedPrinter();

// Where PrintPicture puts the picture on a page of pageSize device pixels
// with the given resolution: one inch from the top-left corner; on a portrait
// page the width is the page width less two inches, otherwise the height is
// the page height less two inches; the picture's aspect ratio is kept, and a
// picture that would then run off the page is made smaller until it fits.
QRect PicturePlacement(QSize pageSize, int dpi, QSize picture);

// Prints the picture on one page with the title in 12-point serif just above
// it. Returns false when the printer cannot be started.
bool PrintPicture(QPrinter& printer, const QImage& picture, const QString& title);

// Prints the lines from the top of a new document, one per printed line, in
// the given font, starting a new page when one is full. Tabs are expanded.
// Returns false when the printer cannot be started.
bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font);

// Prints a text document as the screen shows it: every character, its fonts
// and colours, tab columns aligned, broken into pages between lines.
// Returns false when the printer cannot be started.
bool PrintDocument(QPrinter& printer, const QTextDocument& document);

}  // namespace halvora
