/*
 * Builds the one DialogService on first use. Its members are lambdas over the Qt modal dialogs and
 * the desktop service. Callers reach it by reference, so ScopedDialogs can assign into the same
 * object and swap every member at once.
 */
#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace halvora {

DialogService& Dialogs() {
  // The function-local static is built once and lives to program exit.
  static DialogService service{
      [](QPrinter& printer, QWidget* parent) {
        QPrintDialog dialog(&printer, parent);
        // Only Accepted counts as a confirmed print.
        return dialog.exec() == QDialog::Accepted;
      },
      [](QPrinter& printer, QWidget* parent) {
        QPageSetupDialog dialog(&printer, parent);
        // The result is ignored: the dialog edits the printer in place.
        dialog.exec();
      },
      [](const QColor& initial, QWidget* parent) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(initial, parent);
        // getColor gives an invalid colour when cancelled, which becomes nullopt.
        if (!c.isValid()) return std::nullopt;
        return c;
      },
      [](const QUrl& url) { return QDesktopServices::openUrl(url); },
      [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
      },
      {},  // the source age: the asking window's own dialog
  };
  return service;
}

}  // namespace halvora
