#pragma once
// Writing a file the user asked for, whole or not at all.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace halvora {

// Writes bytes to path through a temporary file beside it, renamed over it
// once every byte is on the disk. Empty on success; otherwise the system's
// reason (a full disk, no permission), and path keeps what it held. The
// temporary file's last bytes are flushed and checked before the rename: a
// write that fails only then (the disk filled up) is an error, not an empty
// file put in place of the old one.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// A picture written as a PNG file the same way. Empty on success.
QString WritePngFile(const QString& path, const QImage& picture);

}  // namespace halvora
