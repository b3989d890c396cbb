#include "platform/RecordText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace halvora {

QString FromRecord(const std::string& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string ToRecord(const QString& text) {
  QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
  const QByteArray bytes = encoder(text);
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace halvora
