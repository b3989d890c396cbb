/*
 * Routes messages to one installed service. When no service is installed, a standard-error service
 * is used. ShowMessage also copies errors and warnings to standard error for any service that
 * neither writes there itself nor records.
 */
#include "platform/Messages.h"

#include <cstdio>

namespace halvora {

namespace {
StderrMessages& StderrService() {
  // The default service, built on first use and never replaced or destroyed.
  static StderrMessages service;
  return service;
}
// Not owned: whoever installs a service must keep it alive until it is removed.
MessageService* g_service = nullptr;

void WriteToStderr(const QString& caption, const QString& text) {
  QString flat = text;
  flat.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // CR LF and lone CR become LF, the same way the message box treats them, before the caption is
  // joined on.
  const QByteArray out = (caption.isEmpty() ? flat : caption + QLatin1String(": ") + flat).toUtf8();
  std::fprintf(stderr, "halvora: %s\n", out.constData());
  std::fflush(stderr);
}
}  // namespace

void StderrMessages::show(MessageIcon, const QString& caption, const QString& text) { WriteToStderr(caption, text); }

void RecordingMessages::show(MessageIcon icon, const QString& caption, const QString& text) {
  entries.append({icon, caption, text});
}

void SetMessageService(MessageService* service) { g_service = service; }

MessageService& CurrentMessageService() { return g_service ? *g_service : StderrService(); }

void ShowMessage(MessageIcon icon, const QString& caption, const QString& text) {
  MessageService& service = CurrentMessageService();
  // The type checks avoid printing twice through the standard-error service, and keep recording
  // tests silent.
  const bool writesItself = dynamic_cast<StderrMessages*>(&service) != nullptr;
  const bool recording = dynamic_cast<RecordingMessages*>(&service) != nullptr;
  // Information messages are never copied to standard error.
  if (icon != MessageIcon::Information && !writesItself && !recording) WriteToStderr(caption, text);
  service.show(icon, caption, text);
}

}  // namespace halvora
