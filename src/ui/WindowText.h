#pragma once
// Small helpers for the fixed-layout windows: fonts by pixel height and
// labels placed at a given point.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPoint>

namespace halvora {

inline constexpr const char* kAuthorName = "The Halvora developers";
inline constexpr const char* kAuthorPosition = "Radiation Data Group, Example Laboratory";

QFont TimesFont(int pixelHeight, bool bold);

// A label with its own font and colour, sized to its text, at pos.
QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, QPoint pos, const QFont& font,
                   const QColor& color);

}  // namespace halvora
