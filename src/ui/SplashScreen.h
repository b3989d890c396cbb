#pragma once
// The splash screen shown while the program starts and reads its data files.
#include <QWidget>

namespace halvora {

class SplashScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SplashScreen(QWidget* parent = nullptr);
  // Shows the screen centred and paints it at once.
  void ShowNow();
};

}  // namespace halvora
