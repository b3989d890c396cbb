/*
 * Shows a message as a modal box with one OK button, with line endings made uniform.
 */
#include "platform/MessageBoxService.h"

#include <QApplication>
#include <QMessageBox>

namespace halvora {

void MessageBoxService::show(MessageIcon icon, const QString& caption, const QString& text) {
  QMessageBox::Icon boxIcon = QMessageBox::Information;
  if (icon == MessageIcon::Error) boxIcon = QMessageBox::Critical;
  if (icon == MessageIcon::Warning) boxIcon = QMessageBox::Warning;
  QString shown = text;
  // CR LF goes first. Replacing lone CR first would turn each CR LF into two line breaks.
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // An empty caption falls back to the application name. The box is parented to the active window,
  // if any.
  QMessageBox box(boxIcon, caption.isEmpty() ? QApplication::applicationName() : caption, shown, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

}  // namespace halvora
