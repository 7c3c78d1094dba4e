#pragma once
// MediaPlayer1: the player's own controls, play, pause and stop buttons, the
// position bar (drag it to move in the song) and the time played and in all.

#include <QWidget>

#include "platform/audio/MediaTransport.h"

class QLabel;
class QSlider;
class QToolButton;

namespace langyu::clock {

class TransportBar : public QWidget {
 public:
  TransportBar(platform::MediaTransport& player, QWidget* parent = nullptr);

 private:
  void showState();
  void showPosition(qint64 position);

  platform::MediaTransport& player_;
  QToolButton* play_;
  QToolButton* pause_;
  QToolButton* stop_;
  QSlider* position_;
  QLabel* time_;
};

// "分:秒" of a time in milliseconds, as the bar shows it ("03:07").
QString playTimeText(qint64 milliseconds);

}  // namespace langyu::clock
