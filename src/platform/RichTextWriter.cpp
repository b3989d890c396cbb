#include "platform/RichTextWriter.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace halvora {

namespace {
QTextCharFormat FormatOf(const RichStyle& style, const QFont& boxFont) {
  QTextCharFormat f;
  f.setFontFamilies({style.face.isEmpty() ? boxFont.family() : style.face});
  f.setFontPointSize(style.size);
  f.setForeground(style.color);
  f.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(style.italic);
  f.setFontUnderline(style.underline);
  return f;
}
}  // namespace

void WriteRichPage(QTextEdit* box, const RichPage& page, bool baseBold) {
  box->setUpdatesEnabled(false);
  QFont base = box->font();
  base.setBold(baseBold);
  box->setFont(base);

  auto* doc = new QTextDocument(box);
  doc->setDefaultFont(base);
  doc->setUndoRedoEnabled(false);
  QTextCursor cursor(doc);
  QTextBlockFormat block;
  // The indent is in points; the document works in pixels of the screen.
  block.setTextIndent(kFirstLineIndentPt * box->logicalDpiX() / 72.0);

  cursor.beginEditBlock();
  bool first = true;
  for (const RichLine& line : page.lines) {
    const QTextCharFormat format = FormatOf(line.style, base);
    if (first) {
      cursor.setBlockFormat(block);
      cursor.setBlockCharFormat(format);
      first = false;
    } else {
      cursor.insertBlock(block, format);
    }
    const int n = std::clamp<int>(line.labelChars, 0, int(line.text.size()));
    if (n > 0) {
      QTextCharFormat label = format;
      label.setForeground(colors::Maroon);
      cursor.insertText(line.text.left(n), label);
    }
    if (n < line.text.size()) cursor.insertText(line.text.mid(n), format);
  }
  cursor.endEditBlock();

  // The box keeps one document. Its text control deletes only the document it
  // made itself; a page written here before belongs to the box and goes here.
  QTextDocument* previous = box->document();
  const bool previousIsOurs = previous && previous->parent() == box;
  box->setDocument(doc);
  if (previousIsOurs) delete previous;
  box->moveCursor(QTextCursor::Start);
  box->horizontalScrollBar()->setValue(0);
  box->verticalScrollBar()->setValue(0);
  box->setUpdatesEnabled(true);
}

}  // namespace halvora
