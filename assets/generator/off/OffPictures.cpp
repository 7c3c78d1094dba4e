// Writes the pictures of the shut-down dialog into the program folder. The
// icons and the cancel button are bitmaps without transparency, so each is
// drawn over its piece of the background as the dialog decodes it from the
// JPEG file: their edges meet the background without a seam.

#include <stdexcept>
#include <string>

#include <QPainter>

#include "DialogLayout.h"
#include "imaging/PictureLoader.h"
#include "writers/JpegEncoder.h"
#include "off/OffArtwork.h"
#include "off/OffData.h"

namespace langyu::assets::off {
namespace {

using langyu::off::Control;
using langyu::off::placeOf;

constexpr int kJpegQuality = 95;

QImage decodedAsTheDialogSeesIt(const std::string& jpeg) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(jpeg.data());
  auto result = imaging::decodePicture({data, jpeg.size()});
  if (!result) throw std::runtime_error("cannot decode the dialog background: " + result.failure().reason());
  return result.value().toQImage();
}

QImage pieceOf(const QImage& background, Control c) {
  const auto& place = placeOf(c);
  return background.copy(place.left, place.top, place.width, place.height).convertToFormat(QImage::Format_RGB32);
}

template <class Draw>
void writeOver(OutputFolder& out, const QImage& background, Control c, Draw draw) {
  QImage piece = pieceOf(background, c);
  {
    QPainter p(&piece);
    draw(p);
  }
  out.writeBmp(placeOf(c).picture, piece);
}

}  // namespace

void writeDialogPictures(OutputFolder& out) {
  const std::string background = encodeJpeg(drawBackground(), kJpegQuality);
  out.write(placeOf(Control::Image1).picture, background);
  out.write(placeOf(Control::Image10).picture, encodeJpeg(drawBanner(), kJpegQuality));

  const QImage decoded = decodedAsTheDialogSeesIt(background);
  writeOver(out, decoded, Control::Image2, [](QPainter& p) { drawCancelButton(p, false); });
  writeOver(out, decoded, Control::Image3, [](QPainter& p) { drawCancelButton(p, true); });
  const std::pair<Action, std::pair<Control, Control>> icons[] = {
      {Action::LogOff, {Control::Image4, Control::Image7}},
      {Action::ShutDown, {Control::Image5, Control::Image8}},
      {Action::Restart, {Control::Image6, Control::Image9}},
  };
  for (const auto& [action, controls] : icons) {
    writeOver(out, decoded, controls.first, [action](QPainter& p) { drawActionIcon(p, action, false); });
    writeOver(out, decoded, controls.second, [action](QPainter& p) { drawActionIcon(p, action, true); });
  }
}

}  // namespace langyu::assets::off
