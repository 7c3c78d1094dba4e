#pragma once
// The thumbnail page of the settings window: twelve pictures a page, paged by
// a vertical scroll bar whose maximum is the number of pictures / 12 rounded
// to the nearest whole number, halves to the even neighbour. Because the
// maximum is rounded rather than rounded up, a last page may be empty
// (18 pictures: pages 0 to 2, the third empty), yet every picture can be
// reached (30 pictures: 2.5 rounds to 2, pages 0, 1 and 2 show 12, 12, 6).
//
// Each scroll answers the picture-list index of the first thumbnail of the
// page to load, or nothing when the page stays.

#include <optional>

namespace langyu::lumora {

inline constexpr int kThumbnailsPerPage = 12;

class ThumbnailPaging {
 public:
  // A fresh list: page 0, bar maximum from the total.
  void reset(int pictureTotal);

  // The thumb let go at bar position p.
  std::optional<int> thumbReleased(int position);
  // Line down or page down: the next page, unless the page is at the bar's maximum.
  std::optional<int> stepDown();
  // Line up or page up: the previous page, unless on page 0.
  std::optional<int> stepUp();

  int page() const { return page_; }
  int pageEnd() const { return pageEnd_; }  // one past the page's last index: (page + 1) * 12
  int pictureTotal() const { return total_; }
  int maximum() const { return maximum_; }  // the scroll bar's maximum

 private:
  int page_ = 0;
  int pageEnd_ = kThumbnailsPerPage;
  int total_ = 0;
  int maximum_ = 0;
};

}  // namespace langyu::lumora
