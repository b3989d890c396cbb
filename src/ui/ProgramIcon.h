#pragma once
// The program's icon and the name under which the desktop knows it (the
// desktop entry, the icon in the hicolor theme and the AppStream metainfo
// are all installed under this name).
#include <QIcon>

namespace halvora {

inline constexpr const char* kApplicationId = "org.example.Halvora";

// The installed icon from the icon theme; from the build tree, where no theme
// holds it, the atom picture of the about box on a square.
QIcon ProgramIcon();

}  // namespace halvora
