/*
 * Builds pages with RichPageBuilder's chained setters and writes them into a QTextEdit with
 * WriteRichPage, then inspects the blocks and fragments that result. One test checks per-line
 * fonts, the spacer block and label colouring. The other checks that repeated writes reuse the
 * box's single document.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextEdit>

#include "platform/RichTextWriter.h"

using namespace halvora;

// The default style's last field is true, and the box font is expected to come out bold.
// LabelColour(11) colours the first 11 characters, 'Half-Life  ', in the label colour and leaves
// the rest black.
TEST(RichTextWriter, LinesKeepTheirAttributesAndLabelColour) {
  RichPageBuilder b({QStringLiteral("Courier New"), 10, colors::Black, true});
  b.Face(QStringLiteral("Times New Roman")).Size(24).Color(colors::Navy).Add(QStringLiteral("Cs-137"));
  b.Spacer();
  b.Face(QStringLiteral("Courier New"))
      .Size(12)
      .Color(colors::Black)
      .Add(QStringLiteral("Half-Life     :\t30.08 y"))
      .LabelColour(11);
  QTextEdit box;
  box.setFont(QFont(QStringLiteral("Courier New"), 10));
  WriteRichPage(&box, b.Take());
  EXPECT_EQ(box.toPlainText(), "Cs-137\n\nHalf-Life     :\t30.08 y");
  EXPECT_TRUE(box.font().bold());
  // After writing, the cursor is left at the start of the page.
  EXPECT_EQ(box.textCursor().position(), 0);

  const QTextBlock title = box.document()->firstBlock();
  const QTextCharFormat tf = title.begin().fragment().charFormat();
  EXPECT_EQ(tf.fontPointSize(), 24);
  EXPECT_EQ(tf.foreground().color(), QColor(0, 0, 128));
  EXPECT_TRUE(tf.fontFamilies().toStringList().contains("Times New Roman"));

  const QTextBlock spacer = title.next();
  // The spacer is an empty block set in 6 point type.
  EXPECT_EQ(spacer.charFormat().fontPointSize(), 6);

  const QTextBlock line = spacer.next();
  auto it = line.begin();
  ASSERT_FALSE(it.atEnd());
  EXPECT_EQ(it.fragment().text(), "Half-Life  ");
  EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(128, 0, 0));
  ++it;
  EXPECT_EQ(it.fragment().text(), "   :\t30.08 y");
  EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(0, 0, 0));
  EXPECT_GT(line.blockFormat().textIndent(), 0);
}

TEST(RichTextWriter, RewritingABoxKeepsOneDocument) {
  QTextEdit box;
  for (int i = 0; i < 100; ++i) {
    RichPageBuilder b;
    b.Add(QStringLiteral("page %1").arg(i));
    WriteRichPage(&box, b.Take());
  }
  EXPECT_EQ(box.toPlainText(), "page 99");
  // findChildren counts the QTextDocument objects owned by the box. Finding exactly one shows that
  // a hundred writes left no extra documents behind.
  const QList<QTextDocument*> documents = box.findChildren<QTextDocument*>();
  ASSERT_EQ(documents.size(), 1);
  EXPECT_EQ(documents.front(), box.document());
}
