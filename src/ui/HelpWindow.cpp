/*
 * Builds the help window around a QTextBrowser that follows the help's own links, with a toolbar
 * for back, forward and the contents page. ShowFile loads a help file, or writes an HTML note
 * naming the file into the same pane when it cannot be read.
 */
#include "ui/HelpWindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>

#include "platform/Dialogs.h"

namespace halvora {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Halvora Help"));
  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  // Links to the outside go to the desktop's browser; the help's own stay here.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // A link that is not a local file, a relative link or a qrc resource goes to
    // Dialogs().openUrl, and the pane is then set back to the page it showed before the click.
    if (!url.isLocalFile() && !url.isRelative() && url.scheme() != QLatin1String("qrc")) {
      const QUrl back = browser_->source();
      Dialogs().openUrl(url);
      browser_->setSource(back);
    }
  });
  setCentralWidget(browser_);

  QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
  bar->setMovable(false);
  QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
  back->setShortcut(QKeySequence::Back);
  QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
  forward->setShortcut(QKeySequence::Forward);
  QAction* home = bar->addAction(QStringLiteral("Contents"), browser_, &QTextBrowser::home);
  // The browser reports whether its history allows each step, which keeps the buttons' enabled
  // state in line; both start disabled because there is no history yet.
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  back->setEnabled(false);
  forward->setEnabled(false);
  home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
  QAction* close = new QAction(this);
  close->setShortcuts({QKeySequence::Close, QKeySequence(Qt::Key_Escape)});
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);
  resize(720, 600);
}

void HelpWindow::ShowFile(const QString& path) {
  const QFileInfo file(path);
  if (!file.isReadable()) {
    // The path is shown absolute, with native separators, and HTML-escaped so that a name holding
    // < or & cannot break the message.
    browser_->setHtml(QStringLiteral("<h2>No help</h2><p>The help file <b>%1</b> could not be read.</p>")
                          .arg(QDir::toNativeSeparators(file.absoluteFilePath()).toHtmlEscaped()));
    return;
  }
  browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace halvora
