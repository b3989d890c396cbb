/*
 * Collects lines with a copy of the builder's current style, and joins their texts for the plain
 * form.
 */
#include "platform/RichPage.h"

#include <QStringList>

namespace halvora {

QString RichPage::PlainText() const {
  QStringList texts;
  texts.reserve(lines.size());
  for (const RichLine& line : lines) texts.append(line.text);
  return texts.join(QLatin1Char('\n'));
}

RichPageBuilder& RichPageBuilder::Add(const QString& text) {
  page_.lines.append({text, style_, 0});
  return *this;
}

RichPageBuilder& RichPageBuilder::Spacer() {
  // Spacer changes the current style, so lines added after it are 6-point too.
  style_.size = 6;
  return Add(QString());
}

RichPageBuilder& RichPageBuilder::LabelColour(int n) {
  // With no lines yet, the call does nothing.
  if (!page_.lines.isEmpty()) page_.lines.last().labelChars = n;
  return *this;
}

}  // namespace halvora
