#pragma once
// The about box.
#include <QDialog>

class QLabel;

namespace halvora {

class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  QLabel* EmailLabel() const { return emailLabel_; }

 public slots:
  // The e-mail link: address to the clipboard, a message, then the mail program.
  void openContactLink();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* emailLabel_ = nullptr;
};

}  // namespace halvora
