#pragma once
// Fonts of the calculator and date dialogs.
#include <QFont>
#include <QString>

namespace halvora {

inline QFont DialogFont(const QString& family, int points, bool bold = false, bool italic = false) {
  QFont f(family);
  f.setPointSize(points);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

}  // namespace halvora
