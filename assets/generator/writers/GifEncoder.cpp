#include "writers/PictureEncoders.h"

#include "writers/LittleEndian.h"

#include <cstdint>

namespace langyu::assets {
namespace {

// Packs variable-width codes least significant bit first and cuts them into
// the data sub-blocks of at most 255 bytes that GIF expects.
class CodeWriter {
 public:
  explicit CodeWriter(std::string& out) : out_(out) {}

  void put(int code, int width) {
    bits_ |= std::uint32_t(code) << bitCount_;
    bitCount_ += width;
    while (bitCount_ >= 8) {
      pushByte(static_cast<std::uint8_t>(bits_ & 0xff));
      bits_ >>= 8;
      bitCount_ -= 8;
    }
  }

  void finish() {
    if (bitCount_ > 0) pushByte(static_cast<std::uint8_t>(bits_ & 0xff));
    flushBlock();
    out_.push_back('\0');  // block terminator
  }

 private:
  void pushByte(std::uint8_t byte) {
    block_.push_back(static_cast<char>(byte));
    if (block_.size() == 255) flushBlock();
  }
  void flushBlock() {
    if (block_.empty()) return;
    out_.push_back(static_cast<char>(block_.size()));
    out_ += block_;
    block_.clear();
  }

  std::string& out_;
  std::string block_;
  std::uint32_t bits_ = 0;
  int bitCount_ = 0;
};

constexpr int kMaxCodeWidth = 12;
constexpr int kTableSize = 1 << kMaxCodeWidth;

// Standard GIF LZW. The code width grows exactly when a decoder's does: a
// decoder adds its table entry one code later than the encoder, and widens
// once its next free code reaches the next power of two.
void compress(const std::vector<std::uint8_t>& pixels, int minCodeWidth, CodeWriter& writer) {
  const int clearCode = 1 << minCodeWidth;
  const int endCode = clearCode + 1;
  std::vector<std::uint16_t> table(std::size_t(kTableSize) * 256, 0);  // (prefix, byte) -> code; 0 = none
  int nextCode = endCode + 1;
  int width = minCodeWidth + 1;

  auto reset = [&] {
    std::fill(table.begin(), table.end(), 0);
    nextCode = endCode + 1;
    width = minCodeWidth + 1;
  };

  writer.put(clearCode, width);
  if (pixels.empty()) {
    writer.put(endCode, width);
    return;
  }
  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    const std::uint8_t k = pixels[i];
    const std::size_t key = std::size_t(prefix) * 256 + k;
    if (table[key] != 0) {
      prefix = table[key];
      continue;
    }
    writer.put(prefix, width);
    const int code = nextCode++;
    table[key] = static_cast<std::uint16_t>(code);
    if (code >= (1 << width) && width < kMaxCodeWidth) ++width;
    if (code == kTableSize - 1) {
      writer.put(clearCode, width);
      reset();
    }
    prefix = k;
  }
  writer.put(prefix, width);
  // The decoder adds one more entry on reading that last code.
  if (nextCode >= (1 << width) && width < kMaxCodeWidth) ++width;
  writer.put(endCode, width);
}

}  // namespace

std::string encodeGif(const IndexedPicture& picture) {
  int tableBits = 1;
  while ((std::size_t(1) << tableBits) < picture.palette.size()) ++tableBits;

  std::string out = "GIF89a";
  putLe16(out, picture.width);
  putLe16(out, picture.height);
  out.push_back(static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));  // global table, its size
  out.push_back('\0');  // background index
  out.push_back('\0');  // square pixels
  for (int i = 0; i < (1 << tableBits); ++i) {
    const QRgb c = std::size_t(i) < picture.palette.size() ? picture.palette[std::size_t(i)] : 0;
    out.push_back(static_cast<char>(qRed(c)));
    out.push_back(static_cast<char>(qGreen(c)));
    out.push_back(static_cast<char>(qBlue(c)));
  }

  out.push_back(',');  // image descriptor
  putLe16(out, 0);
  putLe16(out, 0);
  putLe16(out, picture.width);
  putLe16(out, picture.height);
  out.push_back('\0');  // no local table, not interlaced

  const int minCodeWidth = tableBits < 2 ? 2 : tableBits;
  out.push_back(static_cast<char>(minCodeWidth));
  CodeWriter writer(out);
  compress(picture.pixels, minCodeWidth, writer);
  writer.finish();

  out.push_back(';');  // trailer
  return out;
}

std::string encodeGif(const QImage& picture, QRgb exactColour) {
  return encodeGif(toIndexedPicture(picture, exactColour));
}

}  // namespace langyu::assets
