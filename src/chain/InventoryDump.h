#pragma once
// An inventory written out: the tab-separated table of the command line, the
// CSV and clipboard texts of the calculator window, and the graph of every
// member's activity on the program's plot component.
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

#include "chain/Inventory.h"
#include "platform/CsvWriter.h"
#include "plot/PlotModel.h"

class QTextStream;

namespace halvora {

// The command line's table: the header "Nuclide, Half-life, Atoms,
// Activity (Bq), Mass (g), Decays" (tab-separated), one row per member with
// atoms above zero, parents before daughters, numbers as C "%.12g" ("?" for
// a mass that is not known), then "Left the network", an empty half-life and
// those atoms when there are any. Rows with activity uncertainties get the
// column "Activity uncertainty (Bq)" after the activity ("%.2g").
QString InventoryTable(const InventoryState& state);
// The same rows as a table for CSV: numbers in full precision, empty cells
// for values that are not known.
DataTable InventoryDataTable(const InventoryState& state);

// The calculator window's columns, header first: Nuclide, Half-life, Atoms,
// Activity (Bq), Activity (Ci), Mass (g), Share (%), Decays.
QStringList InventoryColumnTitles();
// One cell of a row as the window's table shows it ("%.6g" numbers, the
// share with 3 decimals, "?" where unknown; the activity followed by " ± " and
// its uncertainty from the half-lives, "%.2g", when it has one).
QString InventoryCell(const InventoryRow& row, int column);
// Tab-separated (for the clipboard) or CSV (comma-separated, fields with a
// comma or quote in quotes) text of the given rows with the header, numbers
// in full ("%.12g"), and the "Left the network" line.
QString InventoryText(const InventoryState& state, const std::vector<int>& rowOrder, bool csv);

// How the graph shows the activities.
struct InventoryGraphOptions {
  bool logActivity = true;
  bool logTime = false;
  int highlightMember = -1;  // drawn in full colour with points, the others paler
  int points = 201;
};

// The time unit a graph of `seconds` is drawn in: name for the axis title
// ("years", "days", ...) and seconds per unit.
struct GraphTimeUnit {
  QString name;
  double seconds;
};
GraphTimeUnit GraphTimeUnitFor(double seconds);

// Builds the graph of every member that decays: one series per member (in
// network order, numbered from 1), activity in Bq from 0 to `seconds` (from
// seconds * 1e-6 on a logarithmic time axis), the legend of the strongest
// members at the right. Throws InventoryError when seconds is not above 0.
void BuildInventoryGraph(PlotModel& graph, const InventoryCalculation& calc, double seconds, QSize size,
                         const InventoryGraphOptions& options);

// The graph as a picture of the given size.
QImage InventoryGraphImage(const InventoryCalculation& calc, double seconds, QSize size,
                           const InventoryGraphOptions& options = {});

// Writes the picture to a PNG file; 0, or 1 with a message on err.
int RenderInventoryGraph(const InventoryCalculation& calc, double seconds, const QString& pngFile, QSize size,
                         QTextStream& err);

}  // namespace halvora
