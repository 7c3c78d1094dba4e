/*
 * Keeps one slot per face, created at its first show and emptied by closing; hiding keeps the
 * window for the next show.
 */
#include "host/FaceSet.h"

#include <algorithm>

#include "faces/FaceWindow.h"

namespace langyu::clock {

FaceSet::FaceSet(FaceFactory create, FaceHost& host) : create_(std::move(create)), host_(host) {}

FaceSet::~FaceSet() = default;

// Faces count from 1, slots from 0; null while the face is not loaded.
FaceWindow* FaceSet::face(int n) const { return faces_[n - 1].get(); }

void FaceSet::show(int n) {
  std::unique_ptr<FaceWindow>& slot = faces_[n - 1];
  if (!slot) {
    if (!create_) return;
    std::unique_ptr<FaceWindow> created = create_(n, host_);
    // The slot is filled only after a successful load, so a failed face stays absent and the next
    // show tries again.
    if (!created || !created->load()) return;
    slot = std::move(created);
  }
  slot->show();
}

void FaceSet::close(int n) { faces_[n - 1].reset(); }

void FaceSet::reload(int n) {
  close(n);
  show(n);
}

void FaceSet::hideAll() {
  forEach([](FaceWindow& face) { face.hide(); });
}

void FaceSet::closeAll() {
  for (auto& face : faces_) face.reset();
}

bool FaceSet::anyVisible() const {
  return std::any_of(faces_.begin(), faces_.end(), [](const auto& face) { return face && face->isVisible(); });
}

}  // namespace langyu::clock
