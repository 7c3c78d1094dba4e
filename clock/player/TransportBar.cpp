/*
 * Lays out the player's controls and keeps them in step with the player. A click or a released
 * slider only calls the player; the buttons, slider and time change when the player signals a new
 * state, file, duration or position. The slider's values are milliseconds, the unit the player
 * uses. The player is held by reference, so it must still exist whenever the bar uses it.
 */
#include "player/TransportBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace langyu::clock {

using State = platform::MediaTransport::State;

// 187000 ms are 187 seconds, shown as "03:07". Negative times count as 0, and minutes run on past
// the hour: 3725000 ms give "62:05".
QString playTimeText(qint64 milliseconds) {
  const qint64 seconds = std::max<qint64>(milliseconds, 0) / 1000;
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}

TransportBar::TransportBar(platform::MediaTransport& player, QWidget* parent) : QWidget(parent), player_(player) {
  setObjectName(QStringLiteral("MediaPlayer1"));
  auto button = [this](const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(style()->standardIcon(icon));
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
  };
  play_ = button("play", QStyle::SP_MediaPlay, QStringLiteral("播放"));
  pause_ = button("pause", QStyle::SP_MediaPause, QStringLiteral("暂停"));
  stop_ = button("stop", QStyle::SP_MediaStop, QStringLiteral("停止"));
  position_ = new QSlider(Qt::Horizontal, this);
  position_->setObjectName(QStringLiteral("position"));
  time_ = new QLabel(this);
  time_->setObjectName(QStringLiteral("time"));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 2, 2, 2);
  row->setSpacing(2);
  row->addWidget(play_);
  row->addWidget(pause_);
  row->addWidget(stop_);
  row->addWidget(position_, 1);
  row->addWidget(time_);

  connect(play_, &QToolButton::clicked, this, [this] { player_.play(); });
  connect(pause_, &QToolButton::clicked, this, [this] { player_.pause(); });
  connect(stop_, &QToolButton::clicked, this, [this] { player_.stop(); });
  // Seeks once, when the handle is let go, rather than at each step of the drag.
  connect(position_, &QSlider::sliderReleased, this, [this] { player_.setPosition(position_->value()); });
  connect(&player_, &platform::MediaTransport::playStateChange, this, &TransportBar::showState);
  connect(&player_, &platform::MediaTransport::fileOpened, this, &TransportBar::showState);
  connect(&player_, &platform::MediaTransport::durationChanged, this, [this](qint64 duration) {
    // A slider clamps its value to its range, so a position that came before the duration was cut
    // off at the old maximum. Showing it again after the range is set puts the handle right.
    position_->setRange(0, static_cast<int>(duration));
    showPosition(player_.position());
  });
  connect(&player_, &platform::MediaTransport::positionChanged, this, &TransportBar::showPosition);
  // The player may already have a file or be playing when the bar is made, and no signal would
  // tell of that.
  showState();
}

void TransportBar::showState() {
  const State state = player_.state();
  const bool hasFile = !player_.fileName().isEmpty();
  // Play stays enabled while paused, as it is also the way to go on.
  play_->setEnabled(hasFile && state != State::Playing);
  pause_->setEnabled(state == State::Playing);
  stop_->setEnabled(state != State::Stopped);
  position_->setEnabled(hasFile);
  showPosition(state == State::Stopped ? 0 : player_.position());
}

void TransportBar::showPosition(qint64 position) {
  // During a drag the handle stays with the mouse, while the time text goes on following the song.
  if (!position_->isSliderDown()) position_->setValue(static_cast<int>(position));
  time_->setText(playTimeText(position) + QStringLiteral(" / ") + playTimeText(player_.duration()));
}

}  // namespace langyu::clock
