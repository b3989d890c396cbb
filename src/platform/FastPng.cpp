#include "platform/FastPng.h"

#include <zlib.h>

#include <QByteArray>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace halvora {

namespace {

// Pictures of at least this many pixels are deflated in two bands at once.
constexpr qsizetype kTwoBandPixels = qsizetype(1) << 20;
// The most bytes of one IDAT chunk.
constexpr qsizetype kChunkBytes = 256 * 1024;

bool WriteChunk(QIODevice* device, const char type[4], const char* data, qsizetype size) {
  char length[4];
  qToBigEndian(std::uint32_t(size), length);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (size > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(data), uInt(size));
  char crcBytes[4];
  qToBigEndian(std::uint32_t(crc), crcBytes);
  return device->write(length, 4) == 4 && device->write(type, 4) == 4 && device->write(data, size) == size &&
         device->write(crcBytes, 4) == 4;
}

// One band of rows, deflated on its own: raw deflate data that ends on a byte
// boundary (the last band ends the stream), the Adler-32 of the filtered
// bytes and their count, for joining the bands into one zlib stream.
struct DeflatedBand {
  QByteArray data;
  uLong adler = 1;
  uLong length = 0;
  bool ok = false;
};

DeflatedBand DeflateRows(const QImage& image, bool alpha, int rowBegin, int rowEnd, bool last) {
  DeflatedBand band;
  const int width = image.width();
  const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
  z_stream z{};
  if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK) return band;
  band.data.resize(qsizetype(deflateBound(&z, uLong(rowBytes + 1) * uLong(rowEnd - rowBegin))) + 64);
  z.next_out = reinterpret_cast<Bytef*>(band.data.data());
  z.avail_out = uInt(band.data.size());
  bool ok = true;
  auto deflateSome = [&](const std::uint8_t* data, qsizetype size, int flush) {
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = uInt(size);
    const int result = deflate(&z, flush);
    ok = ok && result != Z_STREAM_ERROR && z.avail_in == 0 && z.avail_out > 0;
  };

  // Each row with filter 2 (Up: each byte less the byte above it, so that a
  // row like the one above becomes a run of zeros).
  std::vector<std::uint8_t> filtered(std::size_t(rowBytes + 1));
  filtered[0] = 2;
  const std::vector<std::uint8_t> sameAsAbove = [&] {
    std::vector<std::uint8_t> zeros(std::size_t(rowBytes + 1), 0);
    zeros[0] = 2;
    return zeros;
  }();
  const uLong sameAsAboveAdler = adler32(1, sameAsAbove.data(), uInt(sameAsAbove.size()));
  for (int y = rowBegin; y < rowEnd && ok; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // A row like the one above (most rows of a drawing) filters to zeros.
    if (y > 0 && std::memcmp(line, image.constScanLine(y - 1), std::size_t(width) * sizeof(QRgb)) == 0) {
      deflateSome(sameAsAbove.data(), rowBytes + 1, Z_NO_FLUSH);
      band.adler = adler32_combine(band.adler, sameAsAboveAdler, z_off_t(sameAsAbove.size()));
      continue;
    }
    std::uint8_t* b = filtered.data() + 1;
    if (y == 0) {  // the row above the first is zeros
      for (int x = 0; x < width; ++x) {
        *b++ = std::uint8_t(qRed(line[x]));
        *b++ = std::uint8_t(qGreen(line[x]));
        *b++ = std::uint8_t(qBlue(line[x]));
        if (alpha) *b++ = std::uint8_t(qAlpha(line[x]));
      }
    } else {
      const auto* above = reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
      for (int x = 0; x < width; ++x) {
        const QRgb p = line[x], q = above[x];
        *b++ = std::uint8_t(qRed(p) - qRed(q));
        *b++ = std::uint8_t(qGreen(p) - qGreen(q));
        *b++ = std::uint8_t(qBlue(p) - qBlue(q));
        if (alpha) *b++ = std::uint8_t(qAlpha(p) - qAlpha(q));
      }
    }
    deflateSome(filtered.data(), rowBytes + 1, Z_NO_FLUSH);
    band.adler = adler32(band.adler, filtered.data(), uInt(filtered.size()));
  }
  band.length = uLong(rowBytes + 1) * uLong(rowEnd - rowBegin);
  if (ok) deflateSome(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH);
  band.data.resize(band.data.size() - qsizetype(z.avail_out));
  deflateEnd(&z);
  band.ok = ok;
  return band;
}

}  // namespace

bool WriteFastPng(const QImage& picture, QIODevice* device) {
  if (picture.isNull() || !device || !device->isWritable()) return false;
  const bool alpha = picture.hasAlphaChannel();
  const QImage image = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();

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

  // Large pictures are deflated in two bands at once, joined into one zlib
  // stream (each band ends on a byte boundary, their checksums combine).
  const bool twoBands = qsizetype(width) * height >= kTwoBandPixels && height >= 2;
  const int middle = twoBands ? height / 2 : height;
  DeflatedBand second;
  std::thread secondBand;
  if (twoBands) secondBand = std::thread([&] { second = DeflateRows(image, alpha, middle, height, true); });
  const DeflatedBand first = DeflateRows(image, alpha, 0, middle, !twoBands);
  if (twoBands) secondBand.join();
  if (!first.ok || (twoBands && !second.ok)) return false;

  QByteArray stream;
  stream.reserve(2 + first.data.size() + second.data.size() + 4);
  stream.append(char(0x78)).append(char(0x01));  // deflate, 32 KB window, fastest level
  stream.append(first.data).append(second.data);
  const uLong adler = twoBands ? adler32_combine(first.adler, second.adler, z_off_t(second.length)) : first.adler;
  char checksum[4];
  qToBigEndian(std::uint32_t(adler), checksum);
  stream.append(checksum, 4);
  bool ok = true;
  for (qsizetype at = 0; ok && at < stream.size(); at += kChunkBytes)
    ok = WriteChunk(device, "IDAT", stream.constData() + at, std::min(kChunkBytes, stream.size() - at));
  return ok && WriteChunk(device, "IEND", nullptr, 0);
}

}  // namespace halvora
