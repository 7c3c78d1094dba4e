#include "shell/SaverRun.h"

#include <QCoreApplication>
#include <QImage>

#include <ctime>

#include "platform/session/SessionBackground.h"
#include "platform/TimeSource.h"
#include "shell/DesktopWindows.h"

namespace langyu::frostfall {
namespace {

constexpr const char* kWindowName = "Frostfall";

Raster toRaster(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  Raster raster(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::copy(row, row + rgb.width(), raster.row(y));
  }
  return raster;
}

std::vector<platform::ScreenRect> toScreen(const std::vector<PixelRect>& rects) {
  std::vector<platform::ScreenRect> out;
  out.reserve(rects.size());
  for (const PixelRect& r : rects) out.push_back({r.x, r.y, r.width, r.height});
  return out;
}

}  // namespace

SaverRun::SaverRun(SaverCommand command, FrostSettings settings)
    : command_(command), settings_(settings), minuteClock_(platform::processTime()) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &SaverRun::tick);
}

SaverRun::~SaverRun() {
  notifier_.reset();
  frameSync_.reset();
  surface_.reset();
  screen_.reset();
}

SaverRun::Start SaverRun::start() {
  screen_ = platform::XSaverScreen::connect();
  if (!screen_) return Start::NoDisplay;

  using Placement = platform::XSaverScreen::Placement;
  Placement placement = Placement::FullScreen;
  if (command_.mode == SaverMode::Preview) placement = Placement::InsideHost;
  if (command_.mode == SaverMode::IntoWindow) placement = Placement::IntoHost;
  if (placement != Placement::FullScreen && !screen_->windowExists(command_.window)) return Start::NoHostWindow;
  if (placement == Placement::FullScreen) {
    guard_ = platform::InstanceGuard::tryAcquire("Frostfall.saver");
    if (guard_->status() == platform::InstanceGuard::Status::AlreadyRunning) {
      screen_->raiseExisting(kWindowName);
      return Start::AlreadyShown;
    }
  }

  // The scene is set up while the saver window is not yet on screen, so the
  // capture and the scan see the user's desktop. Inside the screen-saver
  // daemon's window the screen is blanked already; the daemon's own picture
  // of the desktop stands in for it, and the scan leaves the daemon's window out.
  const unsigned long daemonWindow = placement == Placement::IntoHost ? command_.window : 0;
  const platform::ScreenRect desktop = screen_->desktopRect();
  // A Wayland session shows none of its desktop to X programs: the frost
  // grows on the session's background picture, with no windows to settle on.
  const bool waylandSession = screen_->rootHoldsNoDesktop();
  auto windows = [this, desktop, daemonWindow, waylandSession] {
    const std::vector<platform::ScreenWindow> shown = waylandSession ? std::vector<platform::ScreenWindow>()
                                                                       : screen_->windows();
    return scanListFromScreen(shown, desktop.width, desktop.height, {screen_->window(), daemonWindow});
  };
  const QImage frozen = waylandSession
                            ? platform::backgroundPicture(platform::gnomeBackgroundSetting(), desktop.width, desktop.height)
                            : screen_->captureDesktop(daemonWindow);
  scene_ = std::make_unique<CFrostScene>(settings_, toRaster(frozen), desktop.width, desktop.height, windows, random_,
                                         minuteClock_.minute());
  random_.seed(static_cast<std::uint32_t>(std::time(nullptr)));

  // Capturing and scanning take a while; the host may be gone by now.
  if (!screen_->open(placement, command_.window, kWindowName)) return Start::HostGone;
  frameSync_ = std::make_unique<FrameSync>(screen_->display());
  makeSurface();
  notifier_ = std::make_unique<QSocketNotifier>(screen_->fileDescriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &SaverRun::handleEvents);
  pacer_.emplace(FramePacer::Clock::now());
  timer_.start(0);
  return Start::Running;
}

void SaverRun::makeSurface() {
  surface_.reset();
  surface_ = platform::XShmSurface::create(screen_->display(), screen_->window());
  scene_->invalidateFrame();
  if (surface_ && surface_->width() == scene_->width() && surface_->height() == scene_->height()) {
    scaled_.reset();
    sceneFrame_ = Raster();
  } else if (surface_) {
    scaled_ = std::make_unique<ScaledView>(scene_->width(), scene_->height(), surface_->width(), surface_->height());
    if (sceneFrame_.width() != scene_->width()) sceneFrame_ = Raster(scene_->width(), scene_->height());
  }
}

void SaverRun::tick() {
  handleEvents();
  if (ending_) return;
  drawFrame();
  scheduleNext();
}

void SaverRun::scheduleNext() {
  const auto delay = pacer_->delayAfterFrame(FramePacer::Clock::now());
  const auto ms = std::chrono::ceil<std::chrono::milliseconds>(delay);
  timer_.start(static_cast<int>(ms.count()));
}

void SaverRun::drawFrame() {
  if (!surface_) return;
  frameSync_->waitUntilShown();  // the previous frame is copied: the image may change
  framed_ = true;
  if (!scaled_) {
    scene_->frame(minuteClock_.minute(),
                  PixelView{surface_->pixels(), surface_->width(), surface_->height(), surface_->stride()});
    if (scene_->changedWhole()) {
      surface_->presentAll();
      frameSync_->sent();
    } else {
      show(scene_->changed());
    }
    return;
  }
  scene_->frame(minuteClock_.minute(), sceneFrame_.view());
  const PixelView window{surface_->pixels(), surface_->width(), surface_->height(), surface_->stride()};
  show(scaled_->update(sceneFrame_.view(), window, scene_->changed(), scene_->changedWhole()));
}

void SaverRun::show(const std::vector<PixelRect>& rects) {
  const std::vector<platform::ScreenRect> screenRects = toScreen(rects);
  surface_->present(screenRects);
  frameSync_->sent();
}

void SaverRun::handleEvents() {
  if (!screen_ || !frameSync_ || ending_) return;
  frameSync_->waitUntilShown();  // its message is not for takeEvents()
  platform::XSaverScreen::Events events = screen_->takeEvents();
  if (events.closeRequested || events.gone) {
    ending_ = true;
    timer_.stop();
    QCoreApplication::quit();
    return;
  }
  if (events.resized) {
    makeSurface();  // the next frame sends the whole window
    return;
  }
  if (!surface_ || events.exposed.empty()) return;
  if (!framed_) {
    drawFrame();  // the first paint draws a frame
  } else {
    surface_->present(events.exposed);
    frameSync_->sent();
  }
}

}  // namespace langyu::frostfall
