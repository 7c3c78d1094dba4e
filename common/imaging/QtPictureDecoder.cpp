#include "imaging/QtPictureDecoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>

#include "imaging/DecodeBudget.h"
#include "imaging/FormatChecks.h"

namespace langyu::imaging {
namespace {

Failure error(LoadFailure kind, PictureFormat format, const std::string& what) {
  return Failure(kind, std::string(formatName(format)) + ": " + what);
}

bool beyondPixelLimit(std::int64_t width, std::int64_t height, const DecodeOptions& options) {
  return std::abs(width) * std::abs(height) > options.maxPixels;
}

// What the reader would not tell us, found from the bytes themselves.
Outcome<void> checkBeforeReading(std::span<const std::uint8_t> bytes, PictureFormat format,
                                 const DecodeOptions& options) {
  if (format == PictureFormat::Bmp) {
    // Qt refuses bitmaps beyond its own size limit as merely unreadable.
    const std::optional<BmpHeader> header = readBmpHeader(bytes);
    if (header && beyondPixelLimit(header->width, header->height, options)) {
      return error(LoadFailure::TooLarge, format, "picture exceeds the pixel limit");
    }
    if (bmpPixelDataIsCut(bytes)) return error(LoadFailure::Corrupt, format, "pixel data cut short");
  }
  if (format == PictureFormat::Gif && gifFirstFrameIsCut(bytes)) {
    return error(LoadFailure::Corrupt, format, "first frame cut short");
  }
  return {};
}

Outcome<Picture> read(std::span<const std::uint8_t> bytes, PictureFormat format, const DecodeOptions& options) {
  QBuffer device;
  device.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                         static_cast<qsizetype>(bytes.size())));
  device.open(QIODevice::ReadOnly);
  const std::string_view name = formatName(format);
  QImageReader reader(&device, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);

  const QSize size = reader.size();  // a top-down bitmap reports a negative height
  if (size == QSize(-1, -1) || size.width() == 0 || size.height() == 0) {
    return error(LoadFailure::Corrupt, format, "unreadable header");
  }
  if (beyondPixelLimit(size.width(), size.height(), options)) {
    return error(LoadFailure::TooLarge, format, "picture exceeds the pixel limit");
  }

  // At most three copies of the pixels live at once: the reader's image (at
  // most 4 bytes a pixel), its conversion to our format, and the picture.
  const std::int64_t pixelBytes = Picture::bytesFor(std::abs(size.width()), std::abs(size.height()));
  Outcome<BudgetShare> share = reserveForDecode(3 * pixelBytes, options);
  if (!share) return share.failure().prefixed(std::string(formatName(format)) + ": ");
  // An icon's directory may understate the picture it holds: Qt allocates no
  // more than 1 MiB beyond what the header says, and the difference is taken
  // from the budget once the picture is read.
  reader.setAllocationLimit(static_cast<int>(std::min<std::int64_t>((pixelBytes >> 20) + 1, INT_MAX)));

  Picture picture;
  {
    const QImage image = reader.read();
    if (image.isNull()) return error(LoadFailure::Corrupt, format, reader.errorString().toStdString());
    const std::int64_t imageBytes = Picture::bytesFor(image.width(), image.height());
    if (beyondPixelLimit(image.width(), image.height(), options) ||
        (imageBytes > pixelBytes && !share.value().grow(3 * (imageBytes - pixelBytes)))) {
      return error(LoadFailure::TooLarge, format, "picture larger than its header says, beyond the limits");
    }
    picture = Picture::fromQImage(image);
  }
  if (picture.isEmpty()) return error(LoadFailure::TooLarge, format, "out of memory");
  share.value().finishDecode(Picture::bytesFor(picture.width(), picture.height()));
  picture.holdShare(std::move(share).value());
  return picture;
}

}  // namespace

Outcome<Picture> decodeWithQt(std::span<const std::uint8_t> bytes, PictureFormat format, const DecodeOptions& options) {
  if (format != PictureFormat::Bmp && format != PictureFormat::Gif && format != PictureFormat::Ico) {
    return error(LoadFailure::Unsupported, format, "not a format of Qt's reader");
  }
  if (const Outcome<void> checked = checkBeforeReading(bytes, format, options); !checked) return checked.failure();
  try {
    return read(bytes, format, options);
  } catch (const std::bad_alloc&) {
    return error(LoadFailure::TooLarge, format, "out of memory");
  }
}

}  // namespace langyu::imaging
