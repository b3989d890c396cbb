/*
 * Helpers for the fixed pixel layouts: a Times New Roman font sized in pixels, and a coloured
 * label parented to a widget, placed at a point and sized to its text.
 */
#include "ui/WindowText.h"

namespace halvora {

QFont TimesFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, const QFont& font,
                   const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->move(pos);
  // This runs after the font is set, so the label's size fits its text in that font.
  label->adjustSize();
  return label;
}

}  // namespace halvora
