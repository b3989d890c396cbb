#pragma once
// The results table of the decay chain calculator: one row per member of the
// network, the columns of InventoryColumnTitles. Sorting goes by the numbers
// themselves (role Qt::UserRole), not by their texts.
#include <QAbstractTableModel>

#include "chain/Inventory.h"

namespace halvora {

class InventoryTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetState(const InventoryState& state);
  void Clear();
  const InventoryState& State() const { return state_; }
  bool HasResults() const { return !state_.rows.empty(); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Set when the masses are unavailable: the Mass header's tooltip says why.
  QString massNote;

 private:
  InventoryState state_;
};

}  // namespace halvora
