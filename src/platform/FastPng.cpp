#include "platform/FastPng.h"

#include <zlib.h>

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace halvora {

namespace {

// CRC-32 of the PNG chunks (polynomial 0xEDB88320, as zlib's).
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc(std::uint32_t crc, const char* data, qsizetype size) {
  const auto& table = CrcTable();
  for (qsizetype i = 0; i < size; ++i) crc = table[(crc ^ std::uint8_t(data[i])) & 0xFF] ^ (crc >> 8);
  return crc;
}

bool WriteChunk(QIODevice* device, const char type[4], const char* data, qsizetype size) {
  char length[4];
  qToBigEndian(std::uint32_t(size), length);
  std::uint32_t crc = Crc(0xFFFFFFFFu, type, 4);
  crc = Crc(crc, data, size) ^ 0xFFFFFFFFu;
  char crcBytes[4];
  qToBigEndian(crc, crcBytes);
  return device->write(length, 4) == 4 && device->write(type, 4) == 4 && device->write(data, size) == size &&
         device->write(crcBytes, 4) == 4;
}

}  // namespace

bool WriteFastPng(const QImage& picture, QIODevice* device) {
  if (picture.isNull() || !device || !device->isWritable()) return false;
  const bool alpha = picture.hasAlphaChannel();
  const QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  const int channels = alpha ? 4 : 3;
  const qsizetype rowBytes = qsizetype(width) * channels;

  static const char signature[8] = {char(0x89), 'P', 'N', 'G', '\r', '\n', char(0x1A), '\n'};
  char header[13];
  qToBigEndian(std::uint32_t(width), header);
  qToBigEndian(std::uint32_t(height), header + 4);
  header[8] = 8;                    // bits per sample
  header[9] = char(alpha ? 6 : 2);  // RGBA or RGB
  header[10] = 0;                   // deflate
  header[11] = 0;                   // adaptive filtering (one filter byte per row)
  header[12] = 0;                   // no interlace
  char physical[9];
  qToBigEndian(std::uint32_t(std::max(0, image.dotsPerMeterX())), physical);
  qToBigEndian(std::uint32_t(std::max(0, image.dotsPerMeterY())), physical + 4);
  physical[8] = 1;  // per metre
  if (device->write(signature, 8) != 8 || !WriteChunk(device, "IHDR", header, 13)) return false;
  if (image.dotsPerMeterX() > 0 && !WriteChunk(device, "pHYs", physical, 9)) return false;

  // The rows, each with filter 2 (Up: each byte less the byte above it, so
  // that a row like the one above becomes a run of zeros), deflated with the
  // run-length strategy at the fastest level, in IDAT chunks as they fill.
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK) return false;
  QByteArray chunk(256 * 1024, Qt::Uninitialized);
  bool ok = true;
  auto deflateSome = [&](const std::uint8_t* data, qsizetype size, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    int result = Z_OK;
    do {
      if (z.avail_out == 0) {
        ok = ok && WriteChunk(device, "IDAT", chunk.constData(), chunk.size());
        z.next_out = reinterpret_cast<Bytef*>(chunk.data());
        z.avail_out = uInt(chunk.size());
      }
      result = deflate(&z, flush);
    } while (ok && (z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END)));
  };
  z.next_out = reinterpret_cast<Bytef*>(chunk.data());
  z.avail_out = uInt(chunk.size());

  std::vector<std::uint8_t> rows(std::size_t(2 * rowBytes + 1), 0);  // the row above, then filter byte and row
  std::uint8_t* above = rows.data();
  std::uint8_t* filtered = above + rowBytes;
  auto current = std::vector<std::uint8_t>(std::size_t(rowBytes));
  const std::vector<std::uint8_t> sameAsAbove = [&] {
    std::vector<std::uint8_t> zeros(std::size_t(rowBytes + 1), 0);
    zeros[0] = 2;
    return zeros;
  }();
  const QRgb* previousLine = nullptr;
  for (int y = 0; y < height && ok; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // A row like the one above (most rows of a drawing) filters to zeros.
    if (previousLine && std::memcmp(line, previousLine, std::size_t(width) * sizeof(QRgb)) == 0) {
      deflateSome(sameAsAbove.data(), rowBytes + 1, Z_NO_FLUSH);
      continue;
    }
    previousLine = line;
    std::uint8_t* b = current.data();
    for (int x = 0; x < width; ++x) {
      const QRgb p = line[x];
      *b++ = std::uint8_t(qRed(p));
      *b++ = std::uint8_t(qGreen(p));
      *b++ = std::uint8_t(qBlue(p));
      if (alpha) *b++ = std::uint8_t(qAlpha(p));
    }
    filtered[0] = 2;
    for (qsizetype i = 0; i < rowBytes; ++i) filtered[i + 1] = std::uint8_t(current[std::size_t(i)] - above[i]);
    std::memcpy(above, current.data(), std::size_t(rowBytes));
    deflateSome(filtered, rowBytes + 1, Z_NO_FLUSH);
  }
  if (ok) deflateSome(nullptr, 0, Z_FINISH);
  deflateEnd(&z);
  const qsizetype pending = chunk.size() - qsizetype(z.avail_out);
  return ok && (pending == 0 || WriteChunk(device, "IDAT", chunk.constData(), pending)) &&
         WriteChunk(device, "IEND", nullptr, 0);
}

}  // namespace halvora
