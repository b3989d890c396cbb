#pragma once
// Tables as text for other programs: CSV files (RFC 4180, UTF-8) and the
// tab-separated text a spreadsheet takes from the clipboard. Numbers are
// written in C form ('.' as decimal separator, whatever the user's locale)
// with every digit needed to read the same double back.
#include <QList>
#include <QString>
#include <QStringList>

namespace halvora {

// A table: one header row and rows of cells, each already text.
struct DataTable {
  QStringList header;
  QList<QStringList> rows;
};

// The shortest C-form text that reads back as the same double ("0.1",
// "5.2714e-05", "166348375.2"); empty for NaN and infinities.
QString CsvNumber(double value);

// One CSV field: quoted when it holds a comma, a double quote, CR or LF, with
// every double quote doubled.
QString CsvField(const QString& text);

// The table as CSV: the header row, then the rows, each line ended by CR LF.
QString CsvText(const DataTable& table);

// The table as tab-separated text for a spreadsheet's paste: the header row,
// then the rows, each line ended by LF; tabs and line breaks inside a cell
// become blanks.
QString TabSeparatedText(const DataTable& table);

// Writes CsvText(table) as UTF-8 to path through a QSaveFile, so that the file
// is either whole or untouched. Returns an empty string, or the error naming
// the file.
QString WriteCsvFile(const QString& path, const DataTable& table);

}  // namespace halvora
