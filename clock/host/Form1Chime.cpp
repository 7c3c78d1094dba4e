// Form1: the hourly chime (Timer1) and the talking clock.

#include <QTimer>

#include "host/Form1.h"
#include "host/panel/ChimePage.h"
#include "platform/TimeSource.h"
#include "platform/audio/AudioPlayer.h"

using namespace langyu::clock;

void Form1::setChimeRunning(bool running) {
  if (running) {
    timer1_->start();
  } else {
    timer1_->stop();
  }
}

void Form1::speakNow(int style) { services_.talkingClock->speakNow(style); }

void Form1::Timer1Timer() {
  if (!chime_.tick(services_.time->now())) return;
  // Every failure of a chime is ignored; the next hour tries again.
  switch (chimeKind(read(saveini::kSoundSex))) {
    case ChimeKind::MaleVoice: speakNow(0); break;
    case ChimeKind::FemaleVoice: speakNow(1); break;
    case ChimeKind::SoundFile: services_.mediaPlayer->play(chimePage_->soundFile()); break;
    case ChimeKind::None: break;
  }
}
