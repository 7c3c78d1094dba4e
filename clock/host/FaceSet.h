#pragma once
// The three face windows, by number 1 to 3. A face is created and loaded on
// its first showing; closing destroys it, so that its next showing reads its
// whole state from save.ini again.

#include <array>
#include <memory>

#include "host/HostServices.h"

namespace langyu::clock {

struct FaceHost;
class FaceWindow;

class FaceSet {
 public:
  FaceSet(FaceFactory create, FaceHost& host);
  ~FaceSet();

  // Face N when it exists, shown or hidden.
  FaceWindow* face(int n) const;

  // Creates and loads face N when it does not exist (a face whose skin
  // cannot be loaded stays closed), then shows it.
  void show(int n);
  void close(int n);
  void reload(int n);
  void hideAll();
  void closeAll();
  bool anyVisible() const;

  // Calls `f` with every face that exists.
  template <typename F>
  void forEach(F&& f) const {
    for (const auto& face : faces_) {
      if (face) f(*face);
    }
  }

 private:
  FaceFactory create_;
  FaceHost& host_;
  std::array<std::unique_ptr<FaceWindow>, 3> faces_;
};

}  // namespace langyu::clock
