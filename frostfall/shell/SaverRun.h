#pragma once
// One run of the saver window: the full-screen saver, or the scene inside a
// host window. It does what the saver window procedure does: at creation it
// captures the desktop (before the window appears), scans the windows, sets
// up the scene and seeds the random source; then it draws a frame at every
// tick of the frame clock (and one at the first exposure), sending only the
// changed rectangles; it ends the program when the user's input closes the
// full-screen window or the host window goes away.

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <optional>

#include "platform/session/InstanceGuard.h"
#include "platform/x11/XSaverScreen.h"
#include "platform/x11/XShmSurface.h"
#include "shell/CommandLine.h"
#include "shell/FramePacer.h"
#include "shell/FrameSync.h"
#include "shell/MinuteClock.h"
#include "shell/ScaledView.h"
#include "sim/CFrostScene.h"

namespace langyu::frostfall {

class SaverRun : public QObject {
  Q_OBJECT

 public:
  // NoHostWindow: the window named on the command line does not exist.
  // HostGone: it existed when the saver started and went away before the
  // saver's window was up; the saver ends as when it goes away later.
  enum class Start { Running, AlreadyShown, NoDisplay, NoHostWindow, HostGone };

  SaverRun(SaverCommand command, FrostSettings settings);
  ~SaverRun() override;

  Start start();

 private:
  void tick();
  void handleEvents();
  void makeSurface();
  void drawFrame();
  void show(const std::vector<PixelRect>& rects);
  void scheduleNext();

  SaverCommand command_;
  FrostSettings settings_;
  std::optional<platform::InstanceGuard> guard_;
  std::unique_ptr<platform::XSaverScreen> screen_;
  std::unique_ptr<platform::XShmSurface> surface_;
  std::unique_ptr<FrameSync> frameSync_;  // when a frame is copied (in place of surface_->waitUntilShown())
  MinuteClock minuteClock_;
  CrtRandom random_;
  std::unique_ptr<CFrostScene> scene_;
  Raster sceneFrame_;                   // the scene's frame when the window is of another size
  std::unique_ptr<ScaledView> scaled_;  // null: the scene draws straight into the surface
  std::optional<FramePacer> pacer_;
  QTimer timer_;
  std::unique_ptr<QSocketNotifier> notifier_;
  bool framed_ = false;
  bool ending_ = false;
};

}  // namespace langyu::frostfall
