// The fast PNG writer, read back by Qt's own PNG reader.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

#include "platform/FastPng.h"

using namespace halvora;

namespace {

QImage ReadBack(const QByteArray& png) {
  QImage image;
  image.loadFromData(png, "PNG");
  return image;
}

QByteArray Write(const QImage& image) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteFastPng(image, &buffer));
  return buffer.data();
}

}  // namespace

TEST(FastPng, EveryPixelAndTheResolutionSurviveTheRoundTrip) {
  // Noise (no runs), rows repeating the row above (all-zero filtered rows),
  // and flat areas; an odd size; opaque and translucent pictures.
  QRandomGenerator random(15);
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha);
    QImage image(37, 23, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const quint32 noise = random.generate();
        const QRgb p = y < 8 ? noise : (y < 16 ? qRgba(200, 30, 40, 255) : image.pixel(x, 8));
        image.setPixel(x, y, alpha ? p : (p | 0xFF000000u));
      }
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(2835);
    const QImage back = ReadBack(Write(image));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.hasAlphaChannel(), alpha);
    EXPECT_EQ(back.convertToFormat(image.format()), image);
    EXPECT_EQ(back.dotsPerMeterX(), 3780);
    EXPECT_EQ(back.dotsPerMeterY(), 2835);
  }
  // A large flat picture is written in several data chunks and compresses.
  QImage flat(2000, 1500, QImage::Format_RGB32);
  flat.fill(qRgb(255, 255, 255));
  flat.setPixel(1999, 1499, qRgb(1, 2, 3));
  const QByteArray png = Write(flat);
  EXPECT_LT(png.size(), 100000);
  EXPECT_EQ(ReadBack(png).convertToFormat(QImage::Format_RGB32), flat);
  // A picture large enough to be deflated in two bands: noise in the rows on
  // both sides of the joint and repeated rows within each band.
  for (bool alpha : {false, true}) {
    SCOPED_TRACE(alpha);
    QImage large(1201, 1001, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    large.fill(qRgba(10, 20, 30, 255));
    for (int y : {0, 1, 499, 500, 501, 502, 1000})
      for (int x = 0; x < large.width(); ++x) {
        const quint32 noise = random.generate();
        large.setPixel(x, y, alpha ? noise : (noise | 0xFF000000u));
      }
    EXPECT_EQ(ReadBack(Write(large)).convertToFormat(large.format()), large);
  }
}

TEST(FastPng, NothingToWriteOrNowhereToWriteIt) {
  QBuffer closed;
  EXPECT_FALSE(WriteFastPng(QImage(4, 4, QImage::Format_RGB32), &closed));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  EXPECT_FALSE(WriteFastPng(QImage(), &buffer));
  EXPECT_FALSE(WriteFastPng(QImage(4, 4, QImage::Format_RGB32), nullptr));
}
