#include "player/FormMp3.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/Paths.h"
#include "player/FolderLists.h"
#include "player/SongFolder.h"
#include "player/TransportBar.h"
#include "settings/SaveIni.h"
#include "settings/StoredValue.h"
#include "settings/TwipsLayout.h"

using langyu::clock::placeInTwips;
using langyu::clock::sizeInTwips;
using State = langyu::platform::MediaTransport::State;
namespace saveini = langyu::clock::saveini;

FormMp3::FormMp3(const QString& programFolder, std::unique_ptr<langyu::platform::MediaTransport> player,
                 QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      programFolder_(programFolder),
      player_(std::move(player)) {
  setObjectName(QStringLiteral("FormMp3"));
  setWindowTitle(QStringLiteral("点播机"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(sizeInTwips(5235, 4665));
  createControls();

  // Until a song is restored, the lists show the current folder.
  const QString current = QDir::currentPath();
  Drive1_->showDriveOf(current);
  Dir1_->setPath(current);
  File1_->setPath(Dir1_->path());

  connect(Drive1_, &langyu::clock::DriveListBox::changed, this, &FormMp3::Drive1Change);
  connect(Dir1_, &langyu::clock::DirListBox::changed, this, &FormMp3::Dir1Change);
  connect(File1_, &langyu::clock::SongListBox::clicked, this, &FormMp3::File1Click);
  connect(player_.get(), &langyu::platform::MediaTransport::playStateChange, this,
          &FormMp3::MediaPlayer1PlayStateChange);
  connect(Stop_, &QPushButton::clicked, this, &FormMp3::StopClick);
  connect(Check1_, &QCheckBox::toggled, this, &FormMp3::Check1Click);
  connect(Command2_, &QPushButton::clicked, this, &FormMp3::Command2Click);
  connect(Command3_, &QPushButton::clicked, this, &FormMp3::Command3Click);
  connect(Timer1_, &QTimer::timeout, this, &FormMp3::Timer1Timer);
}

FormMp3::~FormMp3() { unload(); }

void FormMp3::createControls() {
  Drive1_ = new langyu::clock::DriveListBox(langyu::clock::currentDrives(), this);
  Drive1_->setObjectName(QStringLiteral("Drive1"));
  placeInTwips(Drive1_, 120, 120, 1935, 315);
  Dir1_ = new langyu::clock::DirListBox(this);
  Dir1_->setObjectName(QStringLiteral("Dir1"));
  placeInTwips(Dir1_, 120, 600, 2175, 2190);
  File1_ = new langyu::clock::SongListBox(this);
  File1_->setObjectName(QStringLiteral("File1"));
  placeInTwips(File1_, 2520, 600, 2535, 2250);
  Label1_ = new QLabel(this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  placeInTwips(Label1_, 120, 3000, 4095, 255);  // leaves room for "下一首" beside it
  transport_ = new langyu::clock::TransportBar(*player_, this);
  placeInTwips(transport_, 120, 3360, 4935, 615);
  Stop_ = new QPushButton(QStringLiteral("下一首"), this);
  Stop_->setObjectName(QStringLiteral("Stop"));
  placeInTwips(Stop_, 4320, 2880, 735, 375);
  Check1_ = new QCheckBox(QStringLiteral("启动自动播放"), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  placeInTwips(Check1_, 120, 4320, 1575, 255);
  Command3_ = new QPushButton(QStringLiteral("停用"), this);
  Command3_->setObjectName(QStringLiteral("Command3"));
  placeInTwips(Command3_, 3480, 4200, 735, 375);
  Command2_ = new QPushButton(QStringLiteral("确定"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  placeInTwips(Command2_, 4320, 4200, 735, 375);
  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
}

QString FormMp3::setting(const saveini::Key& key) {
  return ini_.ReadString(key.sectionText(), key.nameText(), key.capacity);
}

// The player writes its section as "mp3"; section names ignore case. What it
// stores is a convenience (the last song, auto-play): a refused write is
// logged, and the music goes on without a message box in the way.
void FormMp3::writeSetting(const saveini::Key& key, const QString& value) {
  if (!ini_.WriteString(key.sectionText().toLower(), key.nameText(), value)) {
    qWarning("点播机的设置 %s 没有保存：%s", qUtf8Printable(key.nameText()), qUtf8Printable(ini_.ErrorMsg));
  }
}

void FormMp3::load() {
  ini_.SpecifyIni(langyu::clock::saveini::pathIn(langyu::platform::dataFolder(programFolder_)));
  // A missing or odd value counts as "off".
  const bool autoPlay = langyu::clock::storedNumber(setting(saveini::kMp3Auto)) == 1;
  if (!autoPlay) {
    player_->setAutoStart(false);
    player_->stop();
  }
  const QString file = setting(saveini::kMp3File);
  if (!file.isEmpty() && QFileInfo(file).isFile()) {
    Drive1_->setDrive(setting(saveini::kMp3Drive), saveini::kMp3Drive.capacity);
    Dir1_->setPath(setting(saveini::kMp3Dir));
    File1_->setListIndex(
        langyu::clock::storedNumber(setting(saveini::kMp3ListIndex)).value_or(-1));
  }
  Check1_->setChecked(autoPlay);
  Timer1_->stop();
  Timer1_->setInterval(600);
}

void FormMp3::Drive1Change() { Dir1_->setPath(Drive1_->drivePath()); }

void FormMp3::Dir1Change() {
  File1_->setPath(Dir1_->path());
  Drive1_->showDriveOf(Dir1_->path());
}

void FormMp3::File1Click() {
  const QString name = File1_->fileName();
  const QString path = langyu::clock::songPath(Dir1_->path(), name);
  writeSetting(saveini::kMp3Drive, Drive1_->drive());
  writeSetting(saveini::kMp3Dir, File1_->path());
  writeSetting(saveini::kMp3ListIndex, QString::number(File1_->listIndex()));
  writeSetting(saveini::kMp3File, path);
  player_->open(path);
  setWindowTitle(name);
  Label1_->setText(path);
  Timer1_->start();
  scroll_.setText(windowTitle());
}

void FormMp3::MediaPlayer1PlayStateChange() {
  if (player_->state() != State::Stopped) return;
  if (File1_->listIndex() >= File1_->count() - 1) return;  // the last song: playback ends
  File1_->setListIndex(File1_->listIndex() + 1);
  player_->setAutoStart(true);
  player_->play();
  setWindowTitle(File1_->fileName());
  Label1_->setText(langyu::clock::songPath(Dir1_->path(), File1_->fileName()));
  // Keeps the lists on the new song (changes nothing when they are on it already).
  Drive1_->setDrive(setting(saveini::kMp3Drive), saveini::kMp3Drive.capacity);
  Dir1_->setPath(setting(saveini::kMp3Dir));
  File1_->setListIndex(
      langyu::clock::storedNumber(setting(saveini::kMp3ListIndex)).value_or(-1));
}

void FormMp3::StopClick() { player_->stop(); }

void FormMp3::Check1Click() { writeSetting(saveini::kMp3Auto, Check1_->isChecked() ? QStringLiteral("1") : QStringLiteral("0")); }

void FormMp3::Command2Click() { hide(); }

void FormMp3::Command3Click() { close(); }

void FormMp3::Timer1Timer() {
  // An empty title would make the title bar show the program's name; a
  // zero-width space shows nothing.
  const QString caption = scroll_.tick();
  setWindowTitle(caption.isEmpty() ? QStringLiteral("\u200B") : caption);
}

void FormMp3::closeEvent(QCloseEvent* event) {
  unload();
  event->accept();
}

void FormMp3::unload() {
  if (!player_) return;
  // The music ends with the window; that end is no cue for the next song.
  player_->disconnect(this);
  if (player_->state() != State::Stopped) player_->stop();
  Timer1_->stop();
}
