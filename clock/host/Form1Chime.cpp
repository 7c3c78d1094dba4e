// Form1: the hourly chime (Timer1), its settings, the sound file buttons and
// the talking clock.

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "Form1.h"
#include "platform/AudioPlayer.h"
#include "platform/TimeSource.h"

using namespace langyu::clock;

void Form1::Check5Click(bool ticked) {
  write(saveini::kSoundValue, ticked ? "1" : "0");
  if (ticked) {
    timer1_->start();
  } else {
    timer1_->stop();
  }
}

void Form1::Option1Click() { write(saveini::kSoundSex, QStringLiteral("1")); }

void Form1::Option2Click() { write(saveini::kSoundSex, QStringLiteral("2")); }

void Form1::Option3Click() {
  if (read(saveini::kSoundFile).isEmpty()) Command2Click();
  write(saveini::kSoundSex, QStringLiteral("3"));
}

void Form1::Command2Click() {
  const PanelDialogs::FileAnswer answer = services_.dialogs->chooseSoundFile(services_.programFolder + "/sounds");
  switch (answer.choice) {
    case PanelDialogs::FileChoice::Chosen:
      Text1_->setText(answer.path);
      write(saveini::kSoundFile, answer.path);
      break;
    case PanelDialogs::FileChoice::Cancelled:
      Text1_->setText(QStringLiteral("放弃操作"));
      break;
    case PanelDialogs::FileChoice::Failed:
      Text1_->setText(QStringLiteral("其他错误！"));
      break;
  }
}

namespace {

// "试听" on a text that names no sound file that can be played (a file that
// is gone, a picture, "放弃操作" after a cancelled browse).
const QString kCannotPlay = QStringLiteral("无法播放这个声音文件，请用“浏览”重新选择。");

}  // namespace

void Form1::Command5Click() {
  // A player that cannot even start says so at once; one that fails while
  // decoding says so through failed() (connectMediaPlayer).
  auditioning_ = services_.mediaPlayer->play(Text1_->text());
  if (!auditioning_) services_.dialogs->showMessage(kCannotPlay, QStringLiteral("朗屿时钟"));
}

void Form1::connectMediaPlayer() {
  // Only the "试听" button speaks of failures; a chime that fails stays silent.
  connect(services_.mediaPlayer, &langyu::platform::AudioPlayer::failed, this, [this] {
    if (auditioning_) services_.dialogs->showMessage(kCannotPlay, QStringLiteral("朗屿时钟"));
  });
  connect(services_.mediaPlayer, &langyu::platform::AudioPlayer::finished, this, [this] { auditioning_ = false; });
}

void Form1::Command8Click() { services_.mediaPlayer->stop(); }

void Form1::speakNow(int style) { services_.talkingClock->speakNow(style); }

void Form1::Timer1Timer() {
  if (!chime_.tick(services_.time->now())) return;
  // Every failure of a chime is ignored; the next hour tries again.
  switch (chimeKind(read(saveini::kSoundSex))) {
    case ChimeKind::MaleVoice: speakNow(0); break;
    case ChimeKind::FemaleVoice: speakNow(1); break;
    case ChimeKind::SoundFile: services_.mediaPlayer->play(Text1_->text()); break;
    case ChimeKind::None: break;
  }
}
