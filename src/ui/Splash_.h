#pragma once
// The splash screen shown while the program starts and reads its data files.
#include <QWidget>

namespace halvora {

class TSplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashScreen(QWidget* parent = nullptr);
  // Shows the screen centred and paints it at once.
  void ShowNow();
};

}  // namespace halvora
