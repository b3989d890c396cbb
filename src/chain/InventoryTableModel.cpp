/*
 * Holds one InventoryState and shows its rows through Qt's table model interface. Display texts
 * come from InventoryCell, while Qt::UserRole gives each column a plain number that a sorting
 * proxy can compare. SetState and Clear replace the whole state between beginResetModel and
 * endResetModel, so attached views drop all their indexes at once. The public massNote is read by
 * both the Mass cell tooltip and the Mass header tooltip.
 */
#include "chain/InventoryTableModel.h"

#include <cmath>

#include "chain/InventoryDump.h"

namespace halvora {

void InventoryTableModel::SetState(const InventoryState& state) {
  // The reset brackets the assignment, so views never read rows while state_ changes size.
  beginResetModel();
  state_ = state;
  endResetModel();
}

void InventoryTableModel::Clear() {
  beginResetModel();
  state_ = {};
  endResetModel();
}

int InventoryTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(state_.rows.size());
}

int InventoryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(InventoryColumnTitles().size());
}

QVariant InventoryTableModel::data(const QModelIndex& index, int role) const {
  // The row bound check guards against an index kept from before a reset.
  if (!index.isValid() || index.row() >= int(state_.rows.size())) return {};
  const InventoryRow& r = state_.rows[std::size_t(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return InventoryCell(r, index.column());
    case Qt::UserRole:  // the sort key
      switch (index.column()) {
        case 0:
          // Sorting the Nuclide column by row number brings back the calculator's order rather
          // than an alphabetic one.
          return index.row();  // network order: parents before daughters
        case 1:
          // The half-life is derived as ln 2 / lambda: lambda 1e-3 per second gives about 693 s. A
          // member with lambda 0 gets infinity and sorts after every decaying member.
          return r.lambda > 0 ? std::log(2.0) / r.lambda : INFINITY;
        case 2:
          return r.atoms;
        case 3:
        // The Bq and Ci columns hold the same activity, so both sort by it.
        case 4:
          return r.activity;
        case 5:
          // An unknown (NaN) mass or share becomes the fixed key -1. A NaN key compares false with
          // every number and would leave the sort order undefined.
          return std::isnan(r.mass) ? -1.0 : r.mass;
        case 6:
          return std::isnan(r.share) ? -1.0 : r.share;
        case 7:
          return r.decays;
      }
      return {};
    case Qt::TextAlignmentRole:
      // Columns from Atoms on hold numbers and are right-aligned; the name and half-life columns
      // are left-aligned.
      return index.column() >= 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
      if (index.column() == 0 && r.unknownHalfLife)
        return QStringLiteral("The half-life of %1 is not known: it is held as stable.").arg(r.name);
      if (index.column() == 5 && std::isnan(r.mass))
        return massNote.isEmpty() ? QStringLiteral("The atomic mass of %1 is not known.").arg(r.name) : massNote;
      return {};
    default:
      return {};
  }
}

QVariant InventoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Row headers keep the base class behaviour.
  if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) return InventoryColumnTitles().value(section);
  // Only the Mass header (section 5) gets a tooltip, and only while a note is set.
  if (role == Qt::ToolTipRole && section == 5 && !massNote.isEmpty()) return massNote;
  return {};
}

}  // namespace halvora
