/*
 * Qt writes the BMP into a memory buffer from a copy in RGB888, a format without alpha.
 */
#include "writers/PictureEncoders.h"

#include <QBuffer>
#include <QByteArray>

namespace langyu::assets {

std::string encodeBmp(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  return bytes.toStdString();
}

}  // namespace langyu::assets
