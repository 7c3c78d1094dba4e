#include "app/ShowForm.h"

#include <QFileInfo>

#include "ScrIni.h"
#include "app/PictureList.h"
#include "platform/audio/AudioPlayer.h"

namespace langyu::lumora {
namespace {

bool isFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

}  // namespace

ShowVariant ShowVariant::screenSaver(IniOverrides settings) {
  return {{QStringLiteral("*.jpg")}, ExitRules::screenSaver(), true, false, false, std::move(settings)};
}

ShowVariant ShowVariant::preview() {
  return {{QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, ExitRules::preview(), false, true, true, {}};
}

ShowForm::ShowForm(ShowVariant variant, QString programFolder, ShowWindow& window, platform::AudioPlayer& player,
                   ShowRandom& random, QObject* parent)
    : QObject(parent),
      variant_(std::move(variant)),
      programFolder_(std::move(programFolder)),
      window_(window),
      player_(player),
      random_(random),
      timer1_(kPictureTickMs, [this] { Timer1Timer(); }, this),
      timer2_(scrini::kInterval.show, [this] { Timer2Timer(); }, this),
      timer4_(kMusicCheckMs, [this] { Timer4Timer(); }, this),
      exit_(variant_.exit),
      loader_([this](PictureLoader::Loaded loaded) {
        QMetaObject::invokeMethod(this, [this, loaded = std::move(loaded)] { pictureLoaded(loaded); },
                                  Qt::QueuedConnection);
      }) {
  clock_.start();
  exitTimers_.setSingleShot(true);
  exitTimers_.setTimerType(Qt::PreciseTimer);
  connect(&exitTimers_, &QTimer::timeout, this, [this] {
    exit_.advance(now());
    scheduleExitTimers();
  });
  connect(&player_, &platform::AudioPlayer::finished, this, &ShowForm::MediaPlayer1Notify);
}

ShowForm::~ShowForm() = default;

void ShowForm::setArea(int width, int height, PicShow::FrameCallback onFrame) {
  areaWidth_ = width;
  areaHeight_ = height;
  picShow_ = std::make_unique<PicShow>(width, height, std::move(onFrame), nullptr);
}

void ShowForm::dropArea() { picShow_.reset(); }

void ShowForm::FormActivate() {
  if (player_.isPlaying()) player_.stop();
  awaitedTicket_ = 0;
  settings_.emplace(scrini::pathFor(programFolder_), variant_.settings);
  QString folder = programFolder_ + QStringLiteral("/pics");
  edit1_ = scrini::showValue(*settings_, scrini::kPictureFolder);
  if (!edit1_.isEmpty()) folder = edit1_;
  memo1_ = listPictures(folder, variant_.masks);
  // Index and style from 0, then the starting style drawn (listing the
  // folder draws nothing, so the order of the two does not matter).
  scheduler_.start(static_cast<int>(memo1_.size()), random_);
  timer2_.setInterval(scrini::showValue(*settings_, scrini::kInterval));
  if (picShow_) {
    picShow_->setReverse(scrini::showValue(*settings_, scrini::kReverse));
    picShow_->setStep(scrini::showValue(*settings_, scrini::kSpeed));
  }
  fit_ = PictureFit::fromChoice(scrini::showValue(*settings_, scrini::kFit), fit_);
  if (picShow_) picShow_->setFit(fit_);
  timer1_.setEnabled(true);
  songNumber_ = 0;
  const QString song0 = scrini::song(*settings_, 0);
  if (scrini::showValue(*settings_, scrini::kPlay) == QString::fromLatin1(scrini::kPlayOn) && isFile(song0)) {
    playSong(song0);
  }
  window_.maximize();
  window_.setCursorHidden(true);
}

void ShowForm::FormClose() {
  window_.setCursorHidden(false);
  restoreExitMarker();
  if (variant_.closingStopsMusic && player_.isPlaying()) player_.stop();
  if (variant_.closingStopsPictures) {
    timer1_.setEnabled(false);
    timer2_.setEnabled(false);
    awaitedTicket_ = 0;
  }
}

void ShowForm::restoreExitMarker() {
  exit_.rearm();
  scheduleExitTimers();
}

void ShowForm::FormKeyDown() {
  if (exit_.key(now())) window_.closeWindow();
}

void ShowForm::PicShow1MouseMove() { mouseEvent(ExitLogic::Mouse::Move); }

void ShowForm::PicShow1MouseDown() { mouseEvent(ExitLogic::Mouse::Down); }

void ShowForm::mouseEvent(ExitLogic::Mouse kind) {
  const bool closes = exit_.mouse(kind, now());
  scheduleExitTimers();
  if (closes) window_.closeWindow();
}

void ShowForm::scheduleExitTimers() {
  const std::optional<ExitLogic::Time> due = exit_.nextDue();
  if (!due) {
    exitTimers_.stop();
    return;
  }
  exitTimers_.start(static_cast<int>(std::max<std::int64_t>((*due - now()).count(), 0)));
}

ExitLogic::Time ShowForm::now() const { return ExitLogic::Time(clock_.elapsed()); }

QString ShowForm::picturePath(const QString& line) const {
  if (!edit1_.isEmpty()) return edit1_ + QLatin1Char('/') + line;
  return programFolder_ + QStringLiteral("/pics/") + line;
}

void ShowForm::Timer1Timer() {
  if (!settings_ || !picShow_) return;
  if (scrini::showValue(*settings_, scrini::kClearBefore)) picShow_->clear();
  const bool picturesInOrder = scrini::showValue(*settings_, scrini::kPictureOrder);
  const bool stylesInOrder = scrini::showValue(*settings_, scrini::kStyleOrder);
  const std::optional<SlideChoice> choice = scheduler_.next(picturesInOrder, stylesInOrder, random_);
  if (!choice) return;  // in order and the list is done: tick again
  picShow_->setStyle(choice->style);
  const QString line = choice->pictureIndex < memo1_.size() ? memo1_[choice->pictureIndex] : QString();
  const QString path = line.isEmpty() ? QString() : picturePath(line);
  timer1_.setEnabled(false);
  if (isFile(path)) {
    awaitedTicket_ = loader_.request(path.toStdString(), areaWidth_, areaHeight_, fit_);
  } else {
    startTransition(QString());
  }
}

void ShowForm::pictureLoaded(const PictureLoader::Loaded& loaded) {
  if (loaded.ticket != awaitedTicket_ || !picShow_) return;
  awaitedTicket_ = 0;
  if (loaded.picture) picShow_->setPicture(loaded.picture.value());
  startTransition(loaded.picture ? QString::fromStdString(loaded.path) : QString());
}

void ShowForm::startTransition(const QString& path) {
  if (picShow_->execute()) emit transitionStarted(path, picShow_->style());
  timer2_.setEnabled(true);
}

void ShowForm::Timer2Timer() {
  if (!settings_) return;
  scheduler_.waited(scrini::showValue(*settings_, scrini::kPictureOrder));
  timer2_.setEnabled(false);
  timer1_.setEnabled(true);
}

void ShowForm::MediaPlayer1Notify() { timer4_.setEnabled(true); }

void ShowForm::Timer4Timer() {
  if (player_.isPlaying() || !settings_) return;
  if (!variant_.musicCheckWhileHidden && !window_.shown()) return;
  ++songNumber_;
  const int how = scrini::showValue(*settings_, scrini::kSongCount);
  if (how < songNumber_ + 1) {
    if (scrini::showValue(*settings_, scrini::kLoop)) {
      songNumber_ = 0;
      const QString song0 = scrini::song(*settings_, 0);
      if (isFile(song0) && !playSong(song0)) return;
    }
  } else {
    const QString song = scrini::song(*settings_, songNumber_);
    if (isFile(song) && !playSong(song)) return;
  }
  timer4_.setEnabled(false);
}

bool ShowForm::playSong(const QString& path) {
  if (player_.play(path)) return true;
  timer4_.setEnabled(true);
  return false;
}

}  // namespace langyu::lumora
