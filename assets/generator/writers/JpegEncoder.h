#pragma once
// JPEG files through libjpeg-turbo's compressor: baseline, no chroma
// subsampling (the dialog's small text stays crisp in colour), optimised
// Huffman tables. The same picture always gives the same bytes.

#include <string>

#include <QImage>

namespace langyu::assets {

// Throws std::runtime_error when libjpeg reports an error.
std::string encodeJpeg(const QImage& picture, int quality);

}  // namespace langyu::assets
