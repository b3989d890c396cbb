// The main window's finder: a field in the tool bar that shows any nuclide
// or element by a typed name, with completion over the names.
#include <QAction>
#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <algorithm>

#include "app/MainWindow.h"
#include "names/NuclideNames.h"

namespace halvora {

namespace {
QString FinderTip() {
  return QStringLiteral("Type a nuclide (Co-60, 60Co, Tc-99m) or an element (uranium, Fe) and press Enter");
}
// Keeps the finder spread over the tool bar's free width, right of the buttons.
class FinderWidth : public QObject {
 public:
  FinderWidth(QWidget* panel, QLineEdit* finder) : QObject(finder), finder_(finder) { panel->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      const int width = static_cast<QWidget*>(watched)->width() - kLeft - 4;
      finder_->setGeometry(kLeft, 2, std::clamp(width, kNarrowest, kWidest), 22);
    }
    return false;
  }

 private:
  static constexpr int kLeft = 490;
  static constexpr int kNarrowest = 130;
  static constexpr int kWidest = 420;
  QLineEdit* finder_;
};
}  // namespace

void MainWindow::BuildFinder() {
  auto* panelTop = findChild<QFrame*>(QStringLiteral("PanelTop"));
  finder_ = new QLineEdit(panelTop);
  finder_->setObjectName(QStringLiteral("NuclideFinder"));
  finder_->setGeometry(490, 2, 130, 22);
  finder_->setPlaceholderText(QStringLiteral("Find nuclide (Ctrl+F)"));
  finder_->setToolTip(FinderTip());
  finder_->setClearButtonEnabled(true);
  new FinderWidth(panelTop, finder_);
  auto* completer = new QCompleter(FinderNames(data_), finder_);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setMaxVisibleItems(12);
  finder_->setCompleter(completer);

  connect(finder_, &QLineEdit::returnPressed, this, &MainWindow::findTypedName);
  // A name picked from the list is shown at once.
  connect(completer, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& name) {
    finder_->setText(name);
    findTypedName();
  });
  connect(finder_, &QLineEdit::textEdited, this, &MainWindow::clearFinderProblem);

  auto* focus = new QAction(this);
  focus->setObjectName(QStringLiteral("FocusFinder"));
  focus->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::CTRL | Qt::Key_L)});
  focus->setShortcutContext(Qt::WindowShortcut);
  addAction(focus);
  connect(focus, &QAction::triggered, this, &MainWindow::focusFinder);
}

void MainWindow::focusFinder() {
  finder_->setFocus(Qt::ShortcutFocusReason);
  finder_->selectAll();
}

void MainWindow::findTypedName() {
  if (finderProblem_.isEmpty()) FindName(finder_->text());
}

// Typing over the message: the field is the user's again.
void MainWindow::clearFinderProblem() {
  if (finderProblem_.isEmpty()) return;
  finderProblem_.clear();
  finder_->setPalette(QPalette());
  finder_->setToolTip(FinderTip());
}

bool MainWindow::FindName(const QString& text) {
  clearFinderProblem();
  const NameLookup found = LookUpName(data_, text);
  if (found.IsNuclide()) {
    SelectNuclide(found.nuclide);
    return true;
  }
  if (found.IsElement()) {
    SelectElement(found.z);
    ShowPropertiesPage();
    return true;
  }
  // The message takes the field, selected, so that the next key replaces it.
  QString message = found.problem;
  if (!message.isEmpty()) message[0] = message[0].toUpper();
  finderProblem_ = message;
  QPalette red = finder_->palette();
  red.setColor(QPalette::Text, QColor(192, 0, 0));
  red.setColor(QPalette::Highlight, QColor(192, 0, 0));
  red.setColor(QPalette::HighlightedText, Qt::white);
  finder_->setPalette(red);
  finder_->setText(message);
  finder_->setToolTip(message);
  finder_->setFocus();
  finder_->setSelection(int(message.size()), -int(message.size()));  // selected, its start in view
  return false;
}

}  // namespace halvora
