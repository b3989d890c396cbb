/*
 * Parses CSV text one character at a time with two flags: quoted says the scan is inside a quoted
 * field, and wasQuoted says the current cell began with a quote, so any text after its closing
 * quote is refused. A cell ends at a comma or at CR LF, and CR LF also ends the row. A bare LF
 * outside quotes, or a CR without LF, fails. Every failure returns an empty list and leaves ok
 * false.
 */
#include "CsvReadBack.h"

namespace halvora::testing {

QList<QStringList> ReadCsv(const QString& text, bool* ok) {
  QList<QStringList> rows;
  QStringList row;
  QString cell;
  bool quoted = false;
  bool wasQuoted = false;
  *ok = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (quoted) {
      if (c != QLatin1Char('"')) {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
        cell += c;
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == QLatin1Char('"')) {
      if (!cell.isEmpty() || wasQuoted) return {};
      quoted = wasQuoted = true;
    } else if (c == QLatin1Char(',')) {
      row.append(cell);
      cell.clear();
      wasQuoted = false;
    } else if (c == QLatin1Char('\r')) {
      if (i + 1 >= text.size() || text[i + 1] != QLatin1Char('\n')) return {};
      ++i;
      row.append(cell);
      rows.append(row);
      row.clear();
      cell.clear();
      wasQuoted = false;
    } else if (c == QLatin1Char('\n')) {
      return {};
    } else {
      if (wasQuoted) return {};
      cell += c;
    }
  }
  // The text must end with CR LF, so an unclosed quote or a final row without a line end fails.
  if (quoted || !cell.isEmpty() || !row.isEmpty()) return {};
  *ok = true;
  return rows;
}

}  // namespace halvora::testing
