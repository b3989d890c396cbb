#include "platform/WholeFile.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace halvora {

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // QSaveFile::commit() does not see an error of the flush it makes itself,
  // so the buffer is flushed here, where a failure still counts. After a
  // short write Qt knows no reason ("Unknown error"); the system's is kept.
  errno = 0;
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
    const int cause = errno;
    const QString reason = cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

QString WritePngFile(const QString& path, const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(picture)) return writer.errorString();
  return WriteWholeFile(path, png);
}

}  // namespace halvora
