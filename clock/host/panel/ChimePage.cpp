/*
 * Lets the user choose what the hourly chime sounds and try each choice out. The radio buttons
 * write the kind of sound as "1", "2" or "3", and browsing fills Text1_ and stores the path.
 * Text1_ is played through the shared media player, while the two voices are spoken by the talking
 * clock. auditioning_ ties a trial to the player's later signals, so that a failure is reported
 * only when the trial button started the sound.
 */
#include "host/panel/ChimePage.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "host/panel/PanelControls.h"
#include "platform/audio/AudioPlayer.h"

namespace langyu::clock {

namespace {

// "试听" on a text that names no sound file that can be played (a file that
// is gone, a picture, "放弃操作" after a cancelled browse).
const QString kCannotPlay = QStringLiteral("无法播放这个声音文件，请用“浏览”重新选择。");

}  // namespace

ChimePage::ChimePage(const PanelContext& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);

  soundKinds_ = new QButtonGroup(this);
  auto* voices = new QGroupBox(QStringLiteral("使用语音报时"), this);
  auto* voicesLayout = new QGridLayout(voices);
  voicesLayout->setHorizontalSpacing(10);
  Option1_ = named(new QRadioButton(QStringLiteral("靓仔报时"), voices), QStringLiteral("Option1"));
  Command6_ = named(new QPushButton(QStringLiteral("试报"), voices), QStringLiteral("Command6"));
  Option2_ = named(new QRadioButton(QStringLiteral("靓女报时"), voices), QStringLiteral("Option2"));
  Command7_ = named(new QPushButton(QStringLiteral("试报"), voices), QStringLiteral("Command7"));
  // Ticked before the handlers are connected, so building the page writes no sound kind.
  Option1_->setChecked(true);  // its state before the file is applied
  voicesLayout->addWidget(Option1_, 0, 0);
  voicesLayout->addWidget(Command6_, 0, 1);
  voicesLayout->setColumnMinimumWidth(2, 30);
  voicesLayout->addWidget(Option2_, 0, 3);
  voicesLayout->addWidget(Command7_, 0, 4);
  voicesLayout->setColumnStretch(5, 1);
  layout->addWidget(voices);

  auto* own = new QGroupBox(QStringLiteral("使用性化铃声"), this);
  auto* ownLayout = new QGridLayout(own);
  ownLayout->setHorizontalSpacing(8);
  Option3_ = named(new QRadioButton(QStringLiteral("个性化铃声"), own), QStringLiteral("Option3"));
  Text1_ = named(new QLineEdit(own), QStringLiteral("Text1"));
  Command2_ = named(new QPushButton(QStringLiteral("浏览"), own), QStringLiteral("Command2"));
  Command5_ = named(new QPushButton(QStringLiteral("试听"), own), QStringLiteral("Command5"));
  Command8_ = named(new QPushButton(QStringLiteral("停止"), own), QStringLiteral("Command8"));
  ownLayout->addWidget(Option3_, 0, 0, 1, 4);
  ownLayout->addWidget(Text1_, 1, 0, 1, 4);
  ownLayout->addWidget(Command2_, 2, 1);
  ownLayout->addWidget(Command5_, 2, 2);
  ownLayout->addWidget(Command8_, 2, 3);
  ownLayout->setColumnStretch(0, 1);
  layout->addWidget(own);
  layout->addStretch();

  // One choice of three, although the voices and the sound file sit in two frames.
  soundKinds_->addButton(Option1_, 1);
  // The ids match the numbers the option handlers store and load() accepts. Without the common
  // group, Option3_ would not untick the voices, as radio buttons exclude each other by themselves
  // only within one parent.
  soundKinds_->addButton(Option2_, 2);
  soundKinds_->addButton(Option3_, 3);

  // A switch toggles two buttons: going from the first to the third gives toggled(false) from
  // Option1_ and toggled(true) from Option3_. Testing the flag leaves one handler call, for the
  // button that was chosen.
  connect(Option1_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1Click(); });
  connect(Option2_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2Click(); });
  connect(Option3_, &QRadioButton::toggled, this, [this](bool on) { if (on) Option3Click(); });
  connect(Command2_, &QPushButton::clicked, this, [this] { Command2Click(); });
  connect(Command5_, &QPushButton::clicked, this, [this] { Command5Click(); });
  connect(Command8_, &QPushButton::clicked, this, [this] { Command8Click(); });
  connectMediaPlayer();
  connect(Command6_, &QPushButton::clicked, this, [this] { Command6Click(); });
  connect(Command7_, &QPushButton::clicked, this, [this] { Command7Click(); });
}

// On a fresh page a stored 2 or 3 toggles its button, so the option handler runs and writes the
// kind again. Kind 1 finds Option1_ already ticked and runs nothing.
void ChimePage::load(int soundOption, const QString& soundFile) {
  (soundOption == 2 ? Option2_ : soundOption == 3 ? Option3_ : Option1_)->setChecked(true);
  Text1_->setText(soundFile);
}

// Returns the text as it stands in the box, including a path typed by hand, which this page does
// not store; only Command2Click writes the path key.
QString ChimePage::soundFile() const { return Text1_->text(); }

void ChimePage::Option1Click() { panel_.write(saveini::kSoundSex, QStringLiteral("1")); }

void ChimePage::Option2Click() { panel_.write(saveini::kSoundSex, QStringLiteral("2")); }

// Looks at the stored path, not at Text1_, and browses first when there is none. The kind is
// written after the dialog has closed, whatever its answer was.
void ChimePage::Option3Click() {
  if (panel_.read(saveini::kSoundFile).isEmpty()) Command2Click();
  panel_.write(saveini::kSoundSex, QStringLiteral("3"));
}

void ChimePage::Command2Click() {
  const HostServices& services = panel_.services;
  const PanelDialogs::FileAnswer answer = services.dialogs->chooseSoundFile(services.programFolder + "/sounds");
  switch (answer.choice) {
    case PanelDialogs::FileChoice::Chosen:
      Text1_->setText(answer.path);
      panel_.write(saveini::kSoundFile, answer.path);
      break;
    // The notice replaces only the text in the box; the stored path stays as it was. The failure
    // case below does the same.
    case PanelDialogs::FileChoice::Cancelled:
      Text1_->setText(QStringLiteral("放弃操作"));
      break;
    case PanelDialogs::FileChoice::Failed:
      Text1_->setText(QStringLiteral("其他错误！"));
      break;
  }
}

void ChimePage::Command5Click() {
  // A player that cannot even start says so at once; one that fails while
  // decoding says so through failed() (connectMediaPlayer).
  auditioning_ = panel_.services.mediaPlayer->play(Text1_->text());
  if (!auditioning_) panel_.services.dialogs->showMessage(kCannotPlay, QStringLiteral("朗屿时钟"));
}

// Called once by the constructor, so the player must exist before the page does. Both connections
// use the page as their context and end with it, although the player is not the page's own.
void ChimePage::connectMediaPlayer() {
  // Only the "试听" button speaks of failures; a chime that fails stays silent.
  platform::AudioPlayer* player = panel_.services.mediaPlayer;
  connect(player, &platform::AudioPlayer::failed, this, [this] {
    if (auditioning_) panel_.services.dialogs->showMessage(kCannotPlay, QStringLiteral("朗屿时钟"));
  });
  // Clears the mark once the sound has ended, so a chime that later fails on the same player is
  // not taken for a trial.
  connect(player, &platform::AudioPlayer::finished, this, [this] { auditioning_ = false; });
}

// The voice number is one less than the stored kind: "1" is voice 0 here and "2" is voice 1 below.
// Neither trial changes the chosen option.
void ChimePage::Command6Click() { panel_.services.talkingClock->speakNow(0); }

void ChimePage::Command7Click() { panel_.services.talkingClock->speakNow(1); }

void ChimePage::Command8Click() { panel_.services.mediaPlayer->stop(); }

}  // namespace langyu::clock
