/*
 * Tests the program's CSV output. CsvText must quote only the cells that need it and read back
 * unchanged through the independent reader. TabSeparatedText must blank tabs and line breaks.
 * CsvNumber must give round-trip text with a point under a German default locale. WriteCsvFile
 * must either replace a file whole or leave nothing behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cmath>
#include <limits>

#include "CsvReadBack.h"
#include "platform/CsvWriter.h"
#include "support/Fixtures.h"

namespace halvora {
namespace {

TEST(CsvWriter, QuotesOnlyTheFieldsThatNeedIt) {
  const DataTable table{{QStringLiteral("Name"), QStringLiteral("Note")},
                        {{QStringLiteral("plain"), QStringLiteral("a, b")},
                         {QStringLiteral("say \"hi\""), QString()},
                         {QStringLiteral("two\nlines"), QStringLiteral("cr\rhere")},
                         {QString::fromUtf8("\xC2\xB5m \xE2\x84\xAB"), QStringLiteral("\"")}}};
  // The empty cell stays empty and unquoted, while the cell holding one quote becomes four quotes:
  // the opening quote, the doubled quote and the closing quote.
  EXPECT_EQ(CsvText(table), QString::fromUtf8("Name,Note\r\n"
                                              "plain,\"a, b\"\r\n"
                                              "\"say \"\"hi\"\"\",\r\n"
                                              "\"two\nlines\",\"cr\rhere\"\r\n"
                                              "\xC2\xB5m \xE2\x84\xAB,\"\"\"\"\r\n"));
  bool ok = false;
  // Parsing the writer's own output with the strict reader proves that the quoting round-trips:
  // first the header, then each row in order.
  const QList<QStringList> back = testing::ReadCsv(CsvText(table), &ok);
  ASSERT_TRUE(ok);
  ASSERT_EQ(back.size(), 5);
  EXPECT_EQ(back[0], table.header);
  for (qsizetype r = 0; r < table.rows.size(); ++r) EXPECT_EQ(back[r + 1], table.rows[r]);

  // The spreadsheet copy: tabs between cells; a tab or a line break in a cell
  // would shift the columns, so it becomes a blank.
  const DataTable tabs{{QStringLiteral("A"), QStringLiteral("B")}, {{QStringLiteral("x\ty"), QStringLiteral("1\n2")}}};
  EXPECT_EQ(TabSeparatedText(tabs), QStringLiteral("A\tB\nx y\t1 2\n"));
}

TEST(CsvWriter, NumbersReadBackExactlyWithAPointUnderAnyLocale) {
  const QLocale saved;
  // German writes a comma as its decimal separator, so any locale-dependent number formatting
  // would show up as a comma in the checks below.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const double values[] = {
      0.1,           1.0 / 3.0, 5.2714 * 365.25 * 86400.0,         2.0e-6, 1e-300, 1173.228, 99.9826, 1e20, -42.5,
      6.02214076e23, 0.0,       std::numeric_limits<double>::max()};
  for (double v : values) {
    const QString text = CsvNumber(v);
    EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
    // strtod must give back exactly the same double, so the text carries every digit needed. The
    // next checks also require the shortest form, e.g. 0.1 prints as "0.1".
    EXPECT_EQ(std::strtod(text.toLatin1().constData(), nullptr), v) << text.toStdString();
  }
  EXPECT_EQ(CsvNumber(1234.5), QStringLiteral("1234.5"));
  EXPECT_EQ(CsvNumber(0.1), QStringLiteral("0.1"));
  // NaN and infinity have no CSV number, so the cell is left empty.
  EXPECT_EQ(CsvNumber(std::nan("")), QString());
  EXPECT_EQ(CsvNumber(std::numeric_limits<double>::infinity()), QString());
  // Restores the default locale so that later tests in the same process see the original one.
  QLocale::setDefault(saved);
}

TEST(CsvWriter, FileIsWholeOrUntouched) {
  testing::TempDir dir;
  const QString path = QString::fromStdString((dir.path() / "lines.csv").string());
  const DataTable table{{QStringLiteral("E")}, {{QStringLiteral("1.5")}, {QString::fromUtf8("\xC2\xB5")}}};
  ASSERT_EQ(WriteCsvFile(path, table), QString());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("E\r\n1.5\r\n\xC2\xB5\r\n"));
  file.close();

  // A second export replaces the file.
  ASSERT_EQ(WriteCsvFile(path, DataTable{{QStringLiteral("F")}, {}}), QString());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("F\r\n"));
  file.close();

  // A file that cannot be written: the message names it, nothing is left.
  const QString nowhere = QString::fromStdString((dir.path() / "missing" / "x.csv").string());
  // The parent folder does not exist, so the write fails. The message must name the target, and
  // only the earlier file may remain in the directory, with no temporary file left over.
  const QString error = WriteCsvFile(nowhere, table);
  EXPECT_TRUE(error.contains(nowhere)) << error.toStdString();
  EXPECT_FALSE(QFile::exists(nowhere));
  EXPECT_EQ(QDir(QString::fromStdString(dir.path().string())).entryList(QDir::Files), QStringList{"lines.csv"});
}

}  // namespace
}  // namespace halvora
