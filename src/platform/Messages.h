#pragma once
// The message service: every message box of the program goes through it, so
// tests can record messages instead of blocking on a modal box. Errors are
// also written to standard error.
#include <QList>
#include <QString>

namespace halvora {

enum class MessageIcon { Error, Warning, Information };

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual void show(MessageIcon icon, const QString& caption, const QString& text) = 0;
};

// Writes to standard error only (the service of --dump and other modes
// without windows, and the default until a window service is installed).
class StderrMessages : public MessageService {
 public:
  void show(MessageIcon icon, const QString& caption, const QString& text) override;
};

// Keeps every message for inspection by tests.
class RecordingMessages : public MessageService {
 public:
  struct Entry {
    MessageIcon icon;
    QString caption;
    QString text;
  };
  void show(MessageIcon icon, const QString& caption, const QString& text) override;
  QList<Entry> entries;
  void clear() { entries.clear(); }
  QString lastText() const { return entries.isEmpty() ? QString() : entries.last().text; }
};

// Installs a service (not owned); nullptr restores the standard-error service.
void SetMessageService(MessageService* service);
MessageService& CurrentMessageService();

// Shows a message through the current service. Errors and warnings are also
// written to standard error unless the service writes there itself.
void ShowMessage(MessageIcon icon, const QString& caption, const QString& text);
inline void ShowError(const QString& caption, const QString& text) { ShowMessage(MessageIcon::Error, caption, text); }
inline void ShowInfo(const QString& caption, const QString& text) {
  ShowMessage(MessageIcon::Information, caption, text);
}

// Installs a RecordingMessages for the life of the object (tests).
class ScopedRecordingMessages : public RecordingMessages {
 public:
  ScopedRecordingMessages() : previous_(&CurrentMessageService()) { SetMessageService(this); }
  ~ScopedRecordingMessages() override { SetMessageService(previous_); }

 private:
  MessageService* previous_;
};

}  // namespace halvora
