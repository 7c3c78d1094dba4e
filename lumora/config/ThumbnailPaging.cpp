/*
 * Keeps page_ and pageEnd_ in step, so that the first index is always pageEnd_ less one page.
 */
#include "config/ThumbnailPaging.h"

#include "platform/x11/Centring.h"

namespace langyu::lumora {

void ThumbnailPaging::reset(int pictureTotal) {
  page_ = 0;
  pageEnd_ = kThumbnailsPerPage;
  total_ = pictureTotal;
  maximum_ = platform::roundHalfToEven(static_cast<double>(pictureTotal) / kThumbnailsPerPage);
}

// The position is taken unchecked and always answered: 2 gives page 2, end 36 and first index 24.
std::optional<int> ThumbnailPaging::thumbReleased(int position) {
  page_ = position;
  pageEnd_ = position * kThumbnailsPerPage + kThumbnailsPerPage;
  return position * kThumbnailsPerPage;
}

// With 30 pictures, page 1 ending at 24 becomes page 2 ending at 36, and the answer is 24.
std::optional<int> ThumbnailPaging::stepDown() {
  if (page_ >= maximum_) return std::nullopt;
  pageEnd_ += kThumbnailsPerPage;
  ++page_;
  return pageEnd_ - kThumbnailsPerPage;
}

std::optional<int> ThumbnailPaging::stepUp() {
  if (page_ <= 0) return std::nullopt;
  pageEnd_ -= kThumbnailsPerPage;
  --page_;
  return pageEnd_ - kThumbnailsPerPage;
}

}  // namespace langyu::lumora
