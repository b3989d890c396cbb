#pragma once
// A strict RFC 4180 reader for the tests: the CSV the program writes, read
// back into cells without any of the program's own code.
#include <QList>
#include <QString>
#include <QStringList>

namespace halvora::testing {

// Rows of cells; fails (returns nothing and sets ok false) on a stray quote
// or a line not ended by CR LF.
QList<QStringList> ReadCsv(const QString& text, bool* ok);

}  // namespace halvora::testing
