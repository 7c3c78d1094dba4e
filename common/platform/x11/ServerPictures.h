#pragma once
// Pictures kept in the X server and copied into one window by a single
// request each, for content that changes many times a second (the
// stopwatch's digits): no painting, no image sent, no reply awaited per
// change. Each picture is uploaded once, the first time it is shown.
//
// Only for an X11 window whose visual is 24- or 32-bit 8-8-8 true colour;
// create() gives nothing elsewhere (another platform, another visual, a
// scaled screen), and the caller paints as usual.

#include <QHash>
#include <QImage>
#include <QString>
#include <QSysInfo>

#include <memory>

struct _XDisplay;
struct _XGC;

namespace langyu::platform {

class ServerPictures {
 public:
  // True on the X11 platform, where create() may succeed.
  static bool possible();
  static std::unique_ptr<ServerPictures> create(unsigned long window);
  ~ServerPictures();
  ServerPictures(const ServerPictures&) = delete;
  ServerPictures& operator=(const ServerPictures&) = delete;

  bool contains(const QString& key) const { return pixmaps_.contains(key); }
  qsizetype size() const { return pixmaps_.size(); }
  // Uploads `picture` (opaque; its top-left pixel goes to the window's
  // top-left) under `key`, replacing one of the same key.
  void add(const QString& key, const QImage& picture);
  // Copies the picture of `key` into the window; false when there is none.
  bool show(const QString& key);
  // Frees every picture in the server.
  void clear();

 private:
  ServerPictures(_XDisplay* display, unsigned long window, int depth, _XGC* gc);

  _XDisplay* display_;
  unsigned long window_;
  int depth_;
  _XGC* gc_;
  QHash<QString, unsigned long> pixmaps_;
  QHash<QString, QSize> sizes_;
};

}  // namespace langyu::platform
