/*
 * Turns relative names into files below a root folder. The picture methods encode in memory and
 * pass the bytes to write(), so path handling, folder creation and error reporting happen in one
 * place.
 */
#include "OutputFolder.h"

#include <stdexcept>

#include "drawing/KeyColour.h"
#include "files/FileAccess.h"
#include "writers/PictureEncoders.h"

namespace langyu::assets {

OutputFolder::OutputFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path OutputFolder::pathOf(std::string_view relative) const {
  return root_ / std::filesystem::path(std::string(relative));
}

void OutputFolder::write(std::string_view relative, std::string_view bytes) {
  const std::filesystem::path target = pathOf(relative);
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) throw std::runtime_error("cannot create " + target.parent_path().string() + ": " + error.message());
  if (const Outcome<void> written = files::replaceFileAtomically(target.string(), bytes); !written) {
    throw std::runtime_error("cannot write " + target.string() + ": " + written.failure().reason());
  }
  // Reached after a successful replacement, since both failures above throw, so a failed file is
  // not recorded. A path written twice is listed twice.
  written_.emplace_back(relative);
}

void OutputFolder::writeBmp(std::string_view relative, const QImage& picture) { write(relative, encodeBmp(picture)); }

void OutputFolder::writeGif(std::string_view relative, const QImage& picture) {
  write(relative, encodeGif(picture, drawing::kKeyColour));
}

}  // namespace langyu::assets
