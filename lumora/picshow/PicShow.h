#pragma once
// The image show: an area of fixed size that shows one picture and brings in
// the next with a numbered transition style, animated on its own thread.
//
// execute() returns at once; the animation thread then draws one frame every
// frame delay (40 ms) until the transition is complete, and hands every frame
// with its changed rectangles to the frame callback, and the end to the done
// callback, both on the animation thread. A frame callback runs before the
// next frame is drawn, so it may read the frame (to copy the changed
// rectangles to the screen) without a lock.
//
// Progress runs step, 2 x step, ... up to 100 percent; reversed, it runs from
// 100 - step down towards 0, and the last frame then shows the new picture
// whole, so that a reversed show still leaves each picture on screen.
//
// While idle, the animation thread makes the transition of the style set
// last ahead of time (sorting the cells of a dissolve takes longer than a
// frame), so that a transition starts without delay.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "picshow/PictureFit.h"
#include "pixels/Raster.h"

namespace langyu::lumora {

class Transition;

class PicShow {
 public:
  using FrameCallback = std::function<void(const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed)>;
  using DoneCallback = std::function<void()>;

  static constexpr std::chrono::milliseconds kFrameDelay{40};
  static constexpr std::uint32_t kBackground = 0xFF000000u;

  PicShow(int width, int height, FrameCallback onFrame, DoneCallback onDone,
          std::chrono::milliseconds frameDelay = kFrameDelay);
  // Stops a running transition where it is.
  ~PicShow();
  PicShow(const PicShow&) = delete;
  PicShow& operator=(const PicShow&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // The picture the next transition brings in, already fitted to the area
  // (see fit()). A picture of another size is refused and the one before kept.
  bool setPicture(std::shared_ptr<const pixels::Raster> fitted);
  bool hasPicture() const;

  // 0 to 150; any other value changes nothing.
  void setStyle(int style);
  int style() const;
  // Percent of the transition per frame: 0 counts as 1, above 100 as 100.
  void setStep(int percent);
  int step() const;
  void setReverse(bool reverse);
  bool reverse() const;
  // Kept for whoever fits the pictures; the show itself receives them fitted.
  void setFit(PictureFit fit);
  PictureFit fit() const;

  // Starts a transition from what the area shows to the picture. Ignored
  // (false) while a transition runs or when there is no picture.
  bool execute();
  // Drops what the area shows: it shows the background, reported as one
  // frame. Ignored (false) while a transition runs.
  bool clear();
  bool busy() const;

  // What the area shows now.
  pixels::Raster snapshot() const;

 private:
  struct Job {
    bool clear = false;
    std::shared_ptr<const pixels::Raster> picture;
    int style = 0;
    int step = 1;
    bool reverse = false;
  };
  void run();
  void prepare(std::unique_lock<std::mutex>& lock);
  void animate(const Job& job, std::unique_lock<std::mutex>& lock);
  // Waits until `when` or until stopped; true when stopped.
  bool waitUntil(std::chrono::steady_clock::time_point when, std::unique_lock<std::mutex>& lock);

  const int width_;
  const int height_;
  const FrameCallback onFrame_;
  const DoneCallback onDone_;
  const std::chrono::milliseconds frameDelay_;

  mutable std::mutex mutex_;  // guards everything below but the frames
  std::condition_variable wake_;
  std::shared_ptr<const pixels::Raster> picture_;
  int style_ = 0;
  int step_ = 6;
  bool reverse_ = false;
  PictureFit fit_;
  std::vector<Job> jobs_;  // a clear, a transition, or a clear and then a transition
  bool busy_ = false;      // a transition waits or runs
  bool stopping_ = false;

  mutable std::mutex screenMutex_;  // the worker holds it while it draws
  pixels::Raster screen_;           // what the area shows

  // The animation thread's own: the pictures of the transition that runs or
  // comes next, and that transition when it was made ahead of time.
  pixels::Raster from_;  // what the area showed when the transition started
  pixels::Raster to_;    // the picture it brings in
  std::unique_ptr<Transition> prepared_;

  std::thread worker_;  // last: starts when everything else is ready
};

}  // namespace langyu::lumora
