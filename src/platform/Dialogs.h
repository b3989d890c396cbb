#pragma once
// The standard dialogs the windows open (print, printer set-up, colour, save
// file) and
// the desktop's "open" request, behind replaceable functions so that tests
// never block on a modal dialog.
#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace halvora {

struct DialogService {
  // Shows the print dialog for printer; true when confirmed.
  std::function<bool(QPrinter&, QWidget*)> print;
  // Shows the printer set-up dialog for printer.
  std::function<void(QPrinter&, QWidget*)> pageSetup;
  // Shows the colour dialog preset with a colour; the chosen colour, if confirmed.
  std::function<std::optional<QColor>(const QColor&, QWidget*)> colour;
  // Asks the desktop to open a URL; false when nothing could open it.
  std::function<bool(const QUrl&)> openUrl;
  // Asks for a file to save to (caption, suggested path, name filter); empty when cancelled.
  std::function<QString(QWidget*, const QString&, const QString&, const QString&)> saveFileName;
  // Asks for the age of a source, preset with an age text ("30 d"); the age
  // text confirmed, or empty when cancelled. Unset: the window's own dialog.
  std::function<std::optional<QString>(const QString&, QWidget*)> sourceAge;
};

// The current service (the real dialogs unless replaced).
DialogService& Dialogs();

// Replaces the service for the life of the object (tests).
class ScopedDialogs {
 public:
  explicit ScopedDialogs(DialogService replacement) : saved_(Dialogs()) { Dialogs() = std::move(replacement); }
  ~ScopedDialogs() { Dialogs() = saved_; }

 private:
  DialogService saved_;
};

}  // namespace halvora
