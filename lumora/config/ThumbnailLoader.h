#pragma once
// Loads the settings window's thumbnails, one page at a time, on threads of
// its own: as many as the machine has cores, at most four, within the
// program's one picture budget (a decode that does not fit waits for those
// under way). The page's pictures are taken in slot order and each is
// reported as soon as it is done, so that the window shows them one by one
// and never waits for them.
//
// Asking for a page drops what is left of the page asked before and
// abandons its decodes under way, so that paging on at once costs no more
// than the new page. A thumbnail of an earlier page may still be reported
// while the new page is asked: it carries its page's ticket, and the window
// ignores tickets other than the last one.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QImage>
#include <QString>

#include "config/Thumbnails.h"

namespace langyu::lumora {

class ThumbnailLoader {
 public:
  // Called on a loading thread, once for every picture of a page that is not
  // dropped: its page's ticket, its slot, and its thumbnail, or nothing when
  // the file gives none.
  using Ready = std::function<void(std::uint64_t page, int slot, std::optional<QImage> thumbnail)>;

  static int defaultThreads();

  explicit ThumbnailLoader(Ready ready, int threads = defaultThreads());
  // Abandons the decodes under way and waits for them: nothing is reported
  // once it returns.
  ~ThumbnailLoader();
  ThumbnailLoader(const ThumbnailLoader&) = delete;
  ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

  // Returns at once with the page's ticket (never 0); slots without a path
  // are not reported.
  std::uint64_t loadPage(const ThumbnailPaths& paths);
  // Drops the page asked last, as a new page would.
  void cancel();

 private:
  struct Job {
    std::uint64_t page;
    int slot;
    QString path;
  };
  void run();

  const Ready ready_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> waiting_;
  std::uint64_t lastTicket_ = 0;
  bool stopping_ = false;
  std::atomic<std::uint64_t> current_ = 0;  // the page whose pictures are still wanted; 0: none
  std::vector<std::thread> workers_;        // last: they start when everything else is ready
};

}  // namespace langyu::lumora
