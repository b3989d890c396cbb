/*
 * Converts text between record bytes and QString through a 256-entry table built on first use by
 * decoding each byte value alone. FromRecord skips the table when every byte is below 0x80.
 * ToRecord writes characters below 0x80 as themselves and finds any other character by searching
 * the table's upper half, writing '?' when it is not there.
 */
#include "platform/RecordText.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace halvora {

namespace {
// The code page's 256 characters, looked up once.
const std::array<char16_t, 256>& CodePageTable() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    QStringDecoder decoder("windows-1252");
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString c = decoder.decode(QByteArrayView(&byte, 1));
      t[std::size_t(b)] = c.isEmpty() ? u'?' : c.front().unicode();
      // Each byte is decoded from a fresh state, so no byte's lookup depends on the byte before
      // it.
      decoder.resetState();
    }
    return t;
  }();
  return table;
}
}  // namespace

QString FromRecord(const std::string& bytes) {
  // Text of bytes below 0x80 only is read as Latin-1, with no table lookups.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
  if (ascii) return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
  const auto& table = CodePageTable();
  QString text(qsizetype(bytes.size()), Qt::Uninitialized);
  for (std::size_t i = 0; i < bytes.size(); ++i)
    text[qsizetype(i)] = QChar(table[static_cast<unsigned char>(bytes[i])]);
  return text;
}

std::string ToRecord(const QString& text) {
  const auto& table = CodePageTable();
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      bytes.push_back(char(c.unicode()));
      continue;
    }
    // The search starts at 0x80 because lower characters were handled above; it is linear, and the
    // first matching byte is taken.
    const auto it = std::find(table.begin() + 0x80, table.end(), c.unicode());
    bytes.push_back(it == table.end() ? '?' : char(it - table.begin()));
  }
  return bytes;
}

}  // namespace halvora
