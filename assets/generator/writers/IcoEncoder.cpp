#include "writers/PictureEncoders.h"

#include "writers/LittleEndian.h"

#include <cstdint>

namespace langyu::assets {
namespace {

// One icon image: a bitmap header whose height counts the colour rows and the
// mask rows, the colour rows bottom-up in BGRA, then the AND mask bottom-up,
// each mask row padded to 32 bits; a set mask bit marks a transparent pixel.
std::string iconImage(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  const auto w = static_cast<std::uint32_t>(argb.width());
  const auto h = static_cast<std::uint32_t>(argb.height());
  const std::uint32_t maskStride = ((w + 31) / 32) * 4;

  std::string out;
  putLe32(out, 40);
  putLe32(out, w);
  putLe32(out, h * 2);
  putLe16(out, 1);   // planes
  putLe16(out, 32);  // bits per pixel
  putLe32(out, 0);   // no compression
  putLe32(out, w * h * 4 + maskStride * h);
  putLe32(out, 0);
  putLe32(out, 0);
  putLe32(out, 0);
  putLe32(out, 0);

  for (int y = argb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      out.push_back(static_cast<char>(qBlue(line[x])));
      out.push_back(static_cast<char>(qGreen(line[x])));
      out.push_back(static_cast<char>(qRed(line[x])));
      out.push_back(static_cast<char>(qAlpha(line[x])));
    }
  }
  for (int y = argb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::string row(maskStride, '\0');
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) == 0) row[std::size_t(x) / 8] = static_cast<char>(row[std::size_t(x) / 8] | (0x80 >> (x % 8)));
    }
    out += row;
  }
  return out;
}

}  // namespace

std::string encodeIco(const std::vector<QImage>& pictures) {
  std::vector<std::string> images;
  for (const QImage& p : pictures) images.push_back(iconImage(p));

  std::string out;
  putLe16(out, 0);  // reserved
  putLe16(out, 1);  // icon
  putLe16(out, static_cast<std::uint32_t>(pictures.size()));
  auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const int w = pictures[i].width();
    const int h = pictures[i].height();
    out.push_back(static_cast<char>(w >= 256 ? 0 : w));
    out.push_back(static_cast<char>(h >= 256 ? 0 : h));
    out.push_back('\0');  // no palette
    out.push_back('\0');
    putLe16(out, 1);   // planes
    putLe16(out, 32);  // bits per pixel
    putLe32(out, static_cast<std::uint32_t>(images[i].size()));
    putLe32(out, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const std::string& image : images) out += image;
  return out;
}

}  // namespace langyu::assets
