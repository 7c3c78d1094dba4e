#pragma once
// The hidden credit: the eighteenth click on the logo area since the window
// was last activated shows the banner. Later clicks change nothing.

namespace langyu::off {

class LogoClickCount {
 public:
  static constexpr int kBannerClick = 18;

  void reset() { count_ = 0; }

  // Counts one click; true exactly when it is the click that shows the banner.
  bool click() {
    if (count_ > kBannerClick) return false;  // stop counting; the banner never hides again
    return ++count_ == kBannerClick;
  }

 private:
  int count_ = 0;
};

}  // namespace langyu::off
