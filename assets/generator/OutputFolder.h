#pragma once
// The folder the generator fills: files are named by their path relative to
// it, with "/" between folders, and each is replaced atomically.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

namespace langyu::assets {

class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path pathOf(std::string_view relative) const;

  // Writes one file, creating the folders it lies in. Throws
  // std::runtime_error when the file cannot be written.
  void write(std::string_view relative, std::string_view bytes);

  // Pictures by file kind: 24-bit bitmap, or GIF with the skin key colour kept exact.
  void writeBmp(std::string_view relative, const QImage& picture);
  void writeGif(std::string_view relative, const QImage& picture);

  // Relative paths written so far, in order.
  const std::vector<std::string>& written() const { return written_; }

 private:
  std::filesystem::path root_;
  std::vector<std::string> written_;
};

}  // namespace langyu::assets
