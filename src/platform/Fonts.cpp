/*
 * Maps two missing window font families to Arial, so text drawn in them keeps its widths.
 */
#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace halvora {

void InstallFontSubstitutes() {
  // Only missing families are mapped, so an installed font of that name is still used.
  const QStringList families = QFontDatabase::families();
  for (const char* name : {"MS Sans Serif", "System"})
    if (!families.contains(QLatin1String(name)))
      QFont::insertSubstitution(QLatin1String(name), QStringLiteral("Arial"));
}

}  // namespace halvora
