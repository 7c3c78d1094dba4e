/*
 * Reads a regular file whole into memory, picks a decoder by signature and passes on its picture
 * or failure. loadPicture() runs readPictureFile() and then decodePicture(); a caller that already
 * holds the bytes can enter at decodePicture().
 */
#include "imaging/PictureLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "imaging/JpegDecoder.h"
#include "imaging/PictureFormat.h"
#include "imaging/QtPictureDecoder.h"

namespace langyu::imaging {
namespace {

// Closes the descriptor on whichever return path is taken. Copying is deleted because two owners
// would close the same number twice; a negative value from a failed open is left alone.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

Failure fileError(LoadFailure kind, const std::string& path, const std::string& what) {
  return Failure(kind, path + ": " + what);
}

Outcome<std::vector<std::uint8_t>> readPictureFile(const std::string& path) {
  // Non-blocking, so that a named pipe is refused below instead of waited on.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.get() < 0) return fileError(LoadFailure::NotFound, path, std::strerror(errno));
  struct stat st {};
  // Asks the open descriptor, not the path, so the file checked is the one read even if the path
  // is replaced meanwhile.
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return fileError(LoadFailure::NotFound, path, "not a regular file");
  }
  // Must precede the allocation below, which takes its size from st_size.
  if (st.st_size > kMaxPictureFileBytes) return fileError(LoadFailure::TooLarge, path, "file too large");

  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  // read() may deliver less than asked, so each pass continues at done.
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fileError(LoadFailure::NotFound, path, std::strerror(errno));
    if (n == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(n);
  }
  // Drops the zero-filled tail if the file shrank, so the decoder sees data cut short instead of
  // invented zeros.
  bytes.resize(done);
  return bytes;
}

}  // namespace

Outcome<Picture> decodePicture(std::span<const std::uint8_t> bytes, const DecodeOptions& options) {
  if (bytes.empty()) return Failure(LoadFailure::Unsupported, "empty data");
  const PictureFormat format = detectPictureFormat(bytes);
  switch (format) {
    case PictureFormat::Jpeg: return decodeJpeg(bytes, options);
    case PictureFormat::Bmp:
    case PictureFormat::Gif:
    case PictureFormat::Ico: return decodeWithQt(bytes, format, options);
    case PictureFormat::Unknown: break;
  }
  return Failure(LoadFailure::Unsupported, "not a JPEG, BMP, GIF or ICO picture");
}

Outcome<Picture> loadPicture(const std::string& path, const DecodeOptions& options) {
  try {
    Outcome<std::vector<std::uint8_t>> bytes = readPictureFile(path);
    // This failure already carries the path from fileError(); only a decoder's failure needs the
    // prefix.
    if (!bytes) return bytes.failure();
    Outcome<Picture> picture = decodePicture(bytes.value(), options);
    if (!picture) return picture.failure().prefixed(path + ": ");
    return picture;
  } catch (const std::bad_alloc&) {
    return fileError(LoadFailure::TooLarge, path, "out of memory");
  }
}

}  // namespace langyu::imaging
