#pragma once
// Fonts of the calculator and date dialogs.
#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace halvora {

// The dialogs' sans-serif face: "MS Sans Serif" where it is installed,
// otherwise "Arial", whose metric stand-in is close to it (the generic
// substitute of "MS Sans Serif" is much wider and overruns the fixed layout).
inline QString DialogSansSerif() {
  static const QString family = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))
                                    ? QStringLiteral("MS Sans Serif")
                                    : QStringLiteral("Arial");
  return family;
}

inline QFont DialogFont(const QString& family, int points, bool bold = false, bool italic = false) {
  QFont f(family);
  f.setPointSize(points);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace halvora
