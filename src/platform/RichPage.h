#pragma once
// A text page as data: lines, each with its own face, size, colour and style,
// and a number of leading characters shown in the label colour (maroon).
// Page builders return a RichPage; one writer puts it into a text box.
#include <QColor>
#include <QList>
#include <QString>

#include "platform/Palette.h"

namespace halvora {

namespace colors {
inline constexpr const QColor& Navy = palette::kNavy;
inline constexpr const QColor& Maroon = palette::kMaroon;
inline constexpr const QColor& Black = palette::kBlack;
inline constexpr const QColor& Red = palette::kRed;
inline constexpr const QColor& Green = palette::kGreen;
}  // namespace colors

struct RichStyle {
  QString face;     // empty: the face of the box's own font
  qreal size = 12;  // points
  QColor color = colors::Black;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const RichStyle&) const = default;
};

struct RichLine {
  QString text;
  RichStyle style;
  int labelChars = 0;  // leading characters shown in maroon
};

struct RichPage {
  QList<RichLine> lines;
  // The page as plain text, one line per line, joined by '\n'.
  QString PlainText() const;
};

// Builds a page step by step, keeping the current attributes as a rich-text
// box keeps its insertion attributes.
class RichPageBuilder {
 public:
  explicit RichPageBuilder(RichStyle start = {}) : style_(std::move(start)) {}

  RichPageBuilder& Face(const QString& face) {
    style_.face = face;
    return *this;
  }
  RichPageBuilder& Size(qreal points) {
    style_.size = points;
    return *this;
  }
  RichPageBuilder& Color(const QColor& color) {
    style_.color = color;
    return *this;
  }
  RichPageBuilder& Bold(bool on) {
    style_.bold = on;
    return *this;
  }
  RichPageBuilder& Italic(bool on) {
    style_.italic = on;
    return *this;
  }
  RichPageBuilder& Underline(bool on) {
    style_.underline = on;
    return *this;
  }

  // Appends a line in the current attributes.
  RichPageBuilder& Add(const QString& text);
  // Appends an empty line in 6-point size; the size stays 6 until changed.
  RichPageBuilder& Spacer();
  // Shows the first n characters of the last line in maroon.
  RichPageBuilder& LabelColour(int n);

  const RichStyle& style() const { return style_; }
  const RichPage& page() const { return page_; }
  RichPage Take() { return std::move(page_); }

 private:
  RichStyle style_;
  RichPage page_;
};

}  // namespace halvora
