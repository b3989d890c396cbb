#pragma once
// The help, shown inside the program: the HTML help file in a browser pane,
// with back and forward. Links within the help stay in the window; links to
// the outside go to the desktop's browser.
#include <QMainWindow>

class QTextBrowser;

namespace halvora {

class HelpWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the help file (its first page, or an anchor in it). A file that
  // cannot be read is said in the window itself, with its name.
  void ShowFile(const QString& path);

  QTextBrowser* Browser() const { return browser_; }

 private:
  QTextBrowser* browser_ = nullptr;
};

}  // namespace halvora
