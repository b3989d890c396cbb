/*
 * Turns a DataTable into CSV or tab-separated text, row by row with the header first. WriteCsvFile
 * checks the target path, then writes the CSV as UTF-8 in one call. It returns the first problem
 * as a message that names the path.
 */
#include "platform/CsvWriter.h"

#include <QLocale>
#include <cmath>

#include "platform/SaveTarget.h"
#include "platform/WholeFile.h"

namespace halvora {

QString CsvNumber(double value) {
  // A NaN or infinite value becomes an empty cell.
  if (!std::isfinite(value)) return {};
  // QString::number always writes the C form, never the user's locale.
  return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString CsvField(const QString& text) {
  // A field is quoted only when it holds a separator, a quote or a line break.
  const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                     text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
  if (!quote) return text;
  QString quoted = text;
  // Quotes are doubled before the outer quotes are added: a"b becomes "a""b".
  quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {
QString CsvLine(const QStringList& cells) {
  QString line;
  for (qsizetype i = 0; i < cells.size(); ++i) {
    if (i > 0) line += QLatin1Char(',');
    line += CsvField(cells[i]);
  }
  // Every line, the last one included, ends in CR LF.
  return line + QLatin1String("\r\n");
}

QString TabLine(const QStringList& cells) {
  QStringList clean;
  clean.reserve(cells.size());
  // Each cell is taken by value, so the caller's table stays as it was.
  for (QString cell : cells) {
    cell.replace(QLatin1Char('\t'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    clean.append(cell);
  }
  // No quoting here: tabs and line breaks are replaced instead, so each cell stays in one cell and
  // each row on one line.
  return clean.join(QLatin1Char('\t')) + QLatin1Char('\n');
}
}  // namespace

QString CsvText(const DataTable& table) {
  QString text = CsvLine(table.header);
  for (const QStringList& row : table.rows) text += CsvLine(row);
  return text;
}

QString TabSeparatedText(const DataTable& table) {
  QString text = TabLine(table.header);
  for (const QStringList& row : table.rows) text += TabLine(row);
  return text;
}

QString WriteCsvFile(const QString& path, const DataTable& table) {
  // The target is checked before anything is written, so a refused path never reaches the file
  // writer.
  if (const QString problem = SaveTargetProblem(path); !problem.isEmpty())
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, problem);
  if (const QString reason = WriteWholeFile(path, CsvText(table).toUtf8()); !reason.isEmpty())
    return QStringLiteral("Cannot write \"%1\": %2").arg(path, reason);
  return {};
}

}  // namespace halvora
