#pragma once
// The small pictures of the main window's tool buttons, drawn by the program.
#include <QIcon>

namespace halvora {

enum class ToolIcon { PeriodicTable, NuclidesTable, Calculator, DecaySeries };

QIcon MakeToolIcon(ToolIcon which);

}  // namespace halvora
