#pragma once
// PNG files written for viewing rather than archiving: every row with the
// same simple filter and the fastest deflate level. Several times faster to
// write than the general encoder, at a somewhat larger file.
#include <QIODevice>
#include <QImage>

namespace halvora {

// Writes the picture as an 8-bit RGB PNG (RGBA when it has an alpha
// channel), with its resolution. False when the picture is empty or the
// device cannot be written.
bool WriteFastPng(const QImage& picture, QIODevice* device);

}  // namespace halvora
