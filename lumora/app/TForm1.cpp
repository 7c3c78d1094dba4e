#include "app/TForm1.h"

#include <QCoreApplication>

#include <algorithm>

namespace langyu::lumora {
namespace {

constexpr const char* kCaption = "Lumora";

}  // namespace

TForm1::TForm1(LumoraCommand command, IniOverrides settings, QString programFolder, platform::AudioPlayer& player,
               ShowRandom& random)
    : command_(command),
      sink_([this] { handleEvents(); }),
      form_(ShowVariant::screenSaver(std::move(settings)), std::move(programFolder), *this, player, random) {}

TForm1::~TForm1() {
  // The window goes first, so that it leaves the screen at once; the
  // animation thread no longer touches the image once the sink lets go.
  sink_.cancel();
  sink_.setSurface(nullptr);
  notifier_.reset();
  surface_.reset();
  screen_.reset();
  form_.dropArea();
}

TForm1::Start TForm1::start() {
  screen_ = platform::XSaverScreen::connect();
  if (!screen_) return Start::NoDisplay;
  using Placement = platform::XSaverScreen::Placement;
  const bool inHost = command_.mode == LumoraMode::ShowInWindow;
  if (inHost && !screen_->windowExists(command_.window)) return Start::NoHostWindow;
  screen_->setInputCloses(false);
  if (!screen_->open(inHost ? Placement::IntoHost : Placement::FullScreen, command_.window, kCaption)) {
    return Start::NoHostWindow;
  }
  makeSurface();
  form_.setArea(screen_->width(), screen_->height(),
                [this](const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed) {
                  sink_.frame(frame, changed);
                });
  notifier_ = std::make_unique<QSocketNotifier>(screen_->fileDescriptor(), QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TForm1::handleEvents);
  form_.FormActivate();
  // Events that came while the window opened.
  QMetaObject::invokeMethod(this, &TForm1::handleEvents, Qt::QueuedConnection);
  return Start::Running;
}

void TForm1::makeSurface() {
  sink_.setSurface(nullptr);
  surface_ = platform::XShmSurface::create(screen_->display(), screen_->window());
  if (!surface_) return;
  // Black, with what the show has drawn so far.
  for (int y = 0; y < surface_->height(); ++y) {
    std::fill_n(surface_->pixels() + y * surface_->stride(), surface_->width(), PicShow::kBackground);
  }
  if (PicShow* show = form_.picShow()) {
    const pixels::Raster shown = show->snapshot();
    const pixels::PixelRect both{0, 0, std::min(shown.width(), surface_->width()),
                                 std::min(shown.height(), surface_->height())};
    if (!both.empty()) pixels::copyRect(shown.row(0), shown.width(), surface_->pixels(), surface_->stride(), both);
  }
  surface_->presentAll();
  surface_->waitUntilShown();
  sink_.setSurface(surface_.get());
}

void TForm1::handleEvents() {
  if (!screen_ || ending_) return;
  platform::XSaverScreen::Events events = screen_->takeEvents();
  if (events.gone) {
    closeWindow();
    return;
  }
  for (const platform::XSaverScreen::Input input : events.input) {
    switch (input) {
      case platform::XSaverScreen::Input::Key:
        form_.FormKeyDown();
        break;
      case platform::XSaverScreen::Input::Button:
        form_.PicShow1MouseDown();
        break;
      case platform::XSaverScreen::Input::Motion:
        form_.PicShow1MouseMove();
        break;
    }
    if (ending_) return;
  }
  if (events.resized) {
    makeSurface();
  } else if (!events.exposed.empty()) {
    sink_.presentAgain(events.exposed);
  } else {
    return;
  }
  // Waiting for the server may have queued more events.
  QMetaObject::invokeMethod(this, &TForm1::handleEvents, Qt::QueuedConnection);
}

void TForm1::closeWindow() {
  if (ending_) return;
  ending_ = true;
  form_.FormClose();
  sink_.cancel();
  QCoreApplication::quit();
}

}  // namespace langyu::lumora
