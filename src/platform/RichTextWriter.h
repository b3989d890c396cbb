#pragma once
// Puts a RichPage into a read-only rich-text box.
#include <QTextEdit>

#include "platform/RichPage.h"

namespace halvora {

// Replaces the box's text by the page: repainting suspended, every line with
// its own attributes, the first-line indent of the box kept, caret back at
// the start. baseBold sets the box's base font style first. The box holds
// one document however often it is written: the previous page's goes.
void WriteRichPage(QTextEdit* box, const RichPage& page, bool baseBold = true);

// The first-line indent the program gives its text boxes, in points.
constexpr qreal kFirstLineIndentPt = 5;

}  // namespace halvora
