#pragma once
// "Periodic Table of the Elements": a modal dialog that shows the drawn
// periodic table and lets the user pick an element. Created once at
// start-up; its picture is drawn once (DrawTable) and reused.
#include <QDialog>
#include <QImage>
#include <QPoint>

#include "charts/PeriodicTable.h"
#include "data/NuclearData.h"

class QLabel;

namespace halvora {

class PeriodicTableDialog : public QDialog {
  Q_OBJECT

 public:
  PeriodicTableDialog(const NuclearData& data, QWidget* parent);

  // Draws the table into the picture.
  void DrawTable();
  // Shows the dialog modally; the atomic number clicked, or 0 when the dialog
  // was closed without a choice.
  int PickElement();

  const QImage& Picture() const { return picture_; }
  int HoverElement() const { return hoverElement_; }

  // The mouse over the picture at pos: finds the element there and, when
  // there is one, shows its symbol, name and state.
  void PicMouseMove(QPoint pos);
  // A click on the picture: closes the dialog with the element under the
  // mouse; on an empty place nothing happens.
  void selectElementAtMouse();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class PeriodicPic;
  void copySelection();
  void printPage();

  const NuclearData& data_;
  QImage picture_;
  QWidget* pic_ = nullptr;
  QLabel* symbolLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* stateLabel_ = nullptr;
  int hoverElement_ = 0;
  int elementChosen_ = 0;
};

}  // namespace halvora
