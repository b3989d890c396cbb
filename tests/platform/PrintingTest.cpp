/*
 * Tests picture placement on a page and two print routines. PicturePlacement is checked on page
 * sizes given in device pixels at 600 dpi, in both orientations. The print routines write A4 PDF
 * files into a temporary directory. The external pdftotext tool then reads the text back, and its
 * form feeds show how many pages were written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include "platform/Printing.h"
#include "support/Fixtures.h"

using namespace halvora;
using halvora::testing::TempDir;

namespace {
// The text of a PDF file, read back with pdftotext.
QString PdfText(const QString& file) {
  // -layout keeps the lines as laid out, and '-' sends the text to standard output. A run that
  // does not finish within 20 seconds returns an empty string, so the text checks that follow fail
  // instead of hanging.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Points the printer at a PDF file on A4 paper in the given orientation.
void ToPdf(QPrinter& printer, const QString& file, QPageLayout::Orientation orientation) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
}
}  // namespace

// Worked case: portrait width is 4960 - 1200 = 3760, so the height should be about 3760 × 470 /
// 575 ≈ 3073. The ratio tolerance is one pixel over the fitted side.
TEST(PicturePlacement, OneInchMarginAndAspectRatio) {
  const int dpi = 600;
  const QSize picture(575, 470);
  // Portrait: the width is the page width less two inches.
  const QRect portrait = PicturePlacement(QSize(4960, 7016), dpi, picture);
  EXPECT_EQ(portrait.topLeft(), QPoint(dpi, dpi));
  EXPECT_EQ(portrait.width(), 4960 - 2 * dpi);
  EXPECT_NEAR(double(portrait.height()) / portrait.width(), 470.0 / 575.0, 1.0 / portrait.width());
  // Landscape: the height is the page height less two inches.
  const QRect landscape = PicturePlacement(QSize(7016, 4960), dpi, picture);
  EXPECT_EQ(landscape.height(), 4960 - 2 * dpi);
  EXPECT_NEAR(double(landscape.width()) / landscape.height(), 575.0 / 470.0, 1.0 / landscape.height());
  // A long series chain on a portrait page, a wide chart on a landscape page:
  // made smaller until the whole picture is on the page.
  for (auto [page, shape] : {std::pair{QSize(4960, 7016), QSize(400, 1600)}, {QSize(7016, 4960), QSize(3000, 500)}}) {
    // Each result must stay inside the one-inch margins on the right and bottom. One side must
    // meet its margins exactly, and the shape's ratio must be kept to within 0.01.
    const QRect r = PicturePlacement(page, dpi, shape);
    EXPECT_LE(r.right(), page.width() - dpi) << shape.width();
    EXPECT_LE(r.bottom(), page.height() - dpi) << shape.width();
    EXPECT_TRUE(r.width() == page.width() - 2 * dpi || r.height() == page.height() - 2 * dpi);
    EXPECT_NEAR(double(r.width()) / r.height(), double(shape.width()) / shape.height(), 0.01);
  }
}

TEST(PrintPicture, WritesTheTitleAndThePictureOnOnePage) {
  TempDir dir;
  for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    // Both orientations write to the same file name, so each pass replaces the file from the pass
    // before.
    const QString file = QString::fromStdString((dir.path() / "picture.pdf").string());
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, file, orientation);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(PrintPicture(printer, picture, QStringLiteral("TABLE OF NUCLIDES")));
    ASSERT_TRUE(QFile::exists(file));
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains("TABLE OF NUCLIDES")) << text.toStdString();
    EXPECT_EQ(text.count(QChar('\f')), 1);  // one page
  }
}

// 150 lines of 12 point type cannot fit on one A4 page. Tabs inside the lines are part of the
// input.
TEST(PrintTextLines, LinesFlowOntoNewPages) {
  TempDir dir;
  const QString file = QString::fromStdString((dir.path() / "lines.pdf").string());
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer, file, QPageLayout::Portrait);
  QStringList lines;
  for (int i = 0; i < 150; ++i) lines.append(QStringLiteral("Line %1\tof the page").arg(i));
  ASSERT_TRUE(PrintTextLines(printer, lines, QFont(QStringLiteral("Courier New"), 12)));
  const QString text = PdfText(file);
  EXPECT_TRUE(text.contains("Line 0")) << text.left(200).toStdString();
  EXPECT_TRUE(text.contains("Line 149"));
  EXPECT_GE(text.count(QChar('\f')), 2);  // more than one page
}
