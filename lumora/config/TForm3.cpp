/*
 * Builds the three settings pages and carries their values between the controls, the settings file
 * and a music list held in memory. open() loads the music entries and the loop box; the show event
 * that follows fills the option controls. Edits to the music change music_ first and then redraw
 * the list box from it, and nothing is written until BitBtn2Click. Leaving by either button goes
 * through close(), whose event stops a playing song.
 */
#include "config/TForm3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>

#include "IniSettings.h"
#include "ScrIni.h"
#include "config/MusicListBox.h"
#include "config/WindowButtons.h"
#include "config/SpinEdit.h"
#include "platform/audio/AudioPlayer.h"

namespace langyu::lumora {
namespace {

// An empty path and a directory both count as missing. The music list gets this same test for
// loading and saving, and a song is checked with it before playing.
bool fileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// A framed choice: one round button per caption, numbered from 0.
QButtonGroup* radioGroup(QWidget* page, const QString& name, QRect place, const QStringList& captions) {
  auto* box = new QGroupBox(page);
  box->setObjectName(name);
  box->setGeometry(place);
  auto* group = new QButtonGroup(box);
  group->setObjectName(name);
  for (int i = 0; i < captions.size(); ++i) {
    auto* choice = new QRadioButton(captions[i], box);
    choice->setGeometry(14, 18 + i * 26, place.width() - 24, 20);
    // The id is the caption's index, so checkedId() serves directly as the option's number: the
    // third fit, 图片拉伸, is 2 and sits at y = 18 + 2 * 26 = 70.
    group->addButton(choice, i);
  }
  return group;
}

QCheckBox* tickBox(QWidget* page, const QString& name, const QString& caption, QRect place) {
  auto* box = new QCheckBox(caption, page);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

QLabel* label(QWidget* page, const QString& name, const QString& caption, QPoint at) {
  auto* text = new QLabel(caption, page);
  text->setObjectName(name);
  text->move(at);
  text->adjustSize();
  return text;
}

}  // namespace

TForm3::TForm3(QString settingsPath, const SettingsServices& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settingsPath_(std::move(settingsPath)), services_(services) {
  setObjectName(QStringLiteral("Form3"));
  setWindowTitle(QStringLiteral("用户设置:"));
  setFixedSize(430, 301);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("PageControl1"));
  pages_->setFont(songTiPixels(13));
  pages_->setGeometry(6, 6, 418, 238);
  pages_->addTab(buildPicturePage(), QStringLiteral("图片设置"));
  pages_->addTab(buildEffectPage(), QStringLiteral("效果设置"));
  pages_->addTab(buildMusicPage(), QStringLiteral("音效设置"));

  cancel_ = new QPushButton(QStringLiteral("退 出"), this);
  cancel_->setObjectName(QStringLiteral("BitBtn1"));
  cancel_->setGeometry(88, 256, 75, 25);
  cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  ok_ = new QPushButton(QStringLiteral("确 定"), this);
  ok_->setObjectName(QStringLiteral("BitBtn2"));
  ok_->setGeometry(264, 256, 75, 25);
  ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  connect(cancel_, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
  connect(ok_, &QPushButton::clicked, this, &TForm3::BitBtn2Click);

  // An empty makePlayer or a null result leaves player_ null; the dialog still works, but 播放 then
  // returns without playing.
  if (services_.makePlayer) player_ = services_.makePlayer();
  if (player_) {
    // A song that cannot be opened: the player's reason.
    connect(player_.get(), &platform::AudioPlayer::failed, this, [this](const QString& reason) { message(reason); });
  }
}

// Defined here, where AudioPlayer is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TForm3::~TForm3() = default;

QWidget* TForm3::buildPicturePage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet1"));
  page->setFont(songTiPixels(13));  // before its labels take their sizes
  pictureOrder_ = radioGroup(page, QStringLiteral("RadioGroup1"), QRect(16, 16, 180, 78),
                             {QStringLiteral("图片随机播放"), QStringLiteral("图片顺序播放")});
  fit_ = radioGroup(page, QStringLiteral("RadioGroup3"), QRect(214, 16, 180, 104),
                    {QStringLiteral("图片平铺"), QStringLiteral("图片居中"), QStringLiteral("图片拉伸")});
  // Each group starts with one choice checked: checkedId() would answer -1 for none, and
  // FormActivate() reads the controls before it first sets them.
  pictureOrder_->button(ShowOptionControls{}.pictureOrder)->setChecked(true);
  fit_->button(ShowOptionControls{}.fit)->setChecked(true);
  return page;
}

QWidget* TForm3::buildEffectPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet2"));
  page->setFont(songTiPixels(13));  // before its labels take their sizes
  styleOrder_ = radioGroup(page, QStringLiteral("RadioGroup2"), QRect(16, 16, 180, 78),
                           {QStringLiteral("随机效果转换"), QStringLiteral("顺序效果转换")});
  styleOrder_->button(ShowOptionControls{}.styleOrder)->setChecked(true);
  reverse_ = tickBox(page, QStringLiteral("CheckBox2"), QStringLiteral("反转效果"), QRect(214, 28, 180, 20));
  clearBefore_ =
      tickBox(page, QStringLiteral("CheckBox3"), QStringLiteral("转换时清除前一图片"), QRect(214, 60, 190, 20));

  label(page, QStringLiteral("Label3"), QStringLiteral("效果速度："), QPoint(18, 120));
  speed_ = new SpinEdit(page);
  speed_->setObjectName(QStringLiteral("SpinEdit2"));
  speed_->setGeometry(128, 115, 72, 24);
  label(page, QStringLiteral("Label1"), QStringLiteral("图片转换时间:"), QPoint(18, 158));
  seconds_ = new SpinEdit(page);
  seconds_->setObjectName(QStringLiteral("SpinEdit1"));
  seconds_->setGeometry(128, 153, 72, 24);
  label(page, QStringLiteral("Label2"), QStringLiteral("秒"), QPoint(206, 158));
  // The starting texts go in before the signals are connected, so that setting them runs neither
  // change handler.
  speed_->setFieldText(ShowOptionControls{}.speedText);
  seconds_->setFieldText(ShowOptionControls{}.secondsText);
  connect(seconds_, &SpinEdit::fieldTextChanged, this, &TForm3::SpinEdit1Change);
  connect(speed_, &SpinEdit::fieldTextChanged, this, &TForm3::SpinEdit2Change);
  return page;
}

QWidget* TForm3::buildMusicPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheet3"));
  page->setFont(songTiPixels(13));  // before its labels take their sizes
  list_ = new MusicListBox(page);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setGeometry(12, 10, 249, 185);
  list_->setFont(songTiPixels(13));
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(list_, &MusicListBox::picked, this, &TForm3::ListBoxPicked);

  const QString captions[4] = {QStringLiteral("插  入"), QStringLiteral("播  放"), QStringLiteral("清  空"),
                               QStringLiteral("删  除")};
  // Captions and handlers run in parallel: index i makes Button(i + 1), so 播放 is buttons_[1], the
  // one that picks and removals switch on and off.
  void (TForm3::*handlers[4])() = {&TForm3::Button1Click, &TForm3::Button2Click, &TForm3::Button3Click,
                                   &TForm3::Button4Click};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QPushButton(captions[i], page);
    buttons_[i]->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    buttons_[i]->setGeometry(290, 10 + i * 38, 75, 25);
    connect(buttons_[i], &QPushButton::clicked, this, handlers[i]);
  }
  loop_ = tickBox(page, QStringLiteral("CheckBox1"), QStringLiteral("循环"), QRect(290, 170, 100, 20));
  return page;
}

QPushButton* TForm3::button(int number) const { return buttons_[number - 1]; }

// The list and the loop box are loaded here because the show event refreshes only the option
// controls. If the dialog is already visible, show() sends no new event, so the options on screen
// stay as they are while the list is read again.
void TForm3::open() {
  const IniSettings settings(settingsPath_);
  loop_->setChecked(scrini::dialogValue(settings, scrini::kLoop));
  music_.loadFrom(settings, fileExists);
  showMusicList();
  show();
  raise();
  activateWindow();
}

void TForm3::stopMusic() {
  if (player_ && player_->isPlaying()) player_->stop();
}

bool TForm3::isPlayingMusic() const { return player_ && player_->isPlaying(); }

void TForm3::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormActivate();
}

// Reached from both buttons and the title bar, as each closes the window. A plain hide() would
// bypass it and leave the song playing.
void TForm3::closeEvent(QCloseEvent* event) {
  stopMusic();
  event->accept();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  if (pressDialogButton(event->key(), ok_, cancel_)) return;
  QWidget::keyPressEvent(event);
}

void TForm3::FormActivate() {
  music_.restartSteps();
  showOptionControls(readShowOptions(IniSettings(settingsPath_), optionControls()));
}

// The spin fields are taken as raw text, not as numbers, so that BitBtn2Click can quote a wrong
// entry in its message.
ShowOptionControls TForm3::optionControls() const {
  ShowOptionControls controls;
  controls.pictureOrder = pictureOrder_->checkedId();
  controls.styleOrder = styleOrder_->checkedId();
  controls.secondsText = seconds_->fieldText();
  controls.fit = fit_->checkedId();
  controls.reverse = reverse_->isChecked();
  controls.speedText = speed_->fieldText();
  controls.clearBefore = clearBefore_->isChecked();
  return controls;
}

// The ids must be ones radioGroup() gave out: 0 or 1 for the two orders, 0 to 2 for the fit.
// QButtonGroup has no button for others.
void TForm3::showOptionControls(const ShowOptionControls& controls) {
  pictureOrder_->button(controls.pictureOrder)->setChecked(true);
  styleOrder_->button(controls.styleOrder)->setChecked(true);
  seconds_->setFieldText(controls.secondsText);
  fit_->button(controls.fit)->setChecked(true);
  reverse_->setChecked(controls.reverse);
  speed_->setFieldText(controls.speedText);
  clearBefore_->setChecked(controls.clearBefore);
}

// A limited text replaces the field without a message. Otherwise the text is parsed: one that is
// no whole number is reported, and an acceptable number passes silently.
void TForm3::SpinEdit1Change(const QString& text) {
  if (const auto limited = limitedSecondsText(text)) {
    seconds_->setFieldText(*limited);
  } else if (!parseWholeNumber(text)) {
    message(notAnIntegerMessage(text));
  }
}

// The same steps as SpinEdit1Change, with the speed's own limits.
void TForm3::SpinEdit2Change(const QString& text) {
  if (const auto limited = limitedSpeedText(text)) {
    speed_->setFieldText(*limited);
  } else if (!parseWholeNumber(text)) {
    message(notAnIntegerMessage(text));
  }
}

void TForm3::Button1Click() {
  if (services_.chooseMusicFile) {
    if (const auto chosen = services_.chooseMusicFile(this)) music_.append(*chosen);
  }
  showMusicList();
}

// The list is asked for its song before the file and the player are checked. If either is missing
// the request ends silently; only a refusal by play() is reported.
void TForm3::Button2Click() {
  const MusicList::PlayRequest request = music_.startPlaying();
  if (!request.valid || !fileExists(request.path) || !player_) return;
  if (!player_->play(request.path)) message(player_->lastError());
}

void TForm3::Button3Click() {
  music_.clear();
  showMusicList();
}

// The list decides whether the removal must stop the player; otherwise a playing song goes on.
// When nothing was removed, the display stays untouched. After a removal 播放 is disabled until a
// row is picked again.
void TForm3::Button4Click() {
  const MusicList::Removal removal = music_.removeSelected();
  if (!removal.removed) return;
  showMusicList();
  if (removal.stopThePlayer) stopMusic();
  buttons_[1]->setEnabled(false);
}

// The list is told the index even when it is negative, but only a real row enables 播放.
void TForm3::ListBoxPicked(int selectedIndex) {
  music_.pick(selectedIndex);
  if (list_->count() > 0 && selectedIndex >= 0) buttons_[1]->setEnabled(true);
}

void TForm3::BitBtn1Click() { close(); }

// The options and the music go through one IniSettings. An IniWriteError from either skips the
// rest, is reported and returns before close(), so the dialog stays open with its values for
// another try.
void TForm3::BitBtn2Click() {
  try {
    IniSettings settings(settingsPath_);
    // The header holds the loop box and the number of entries in memory: three songs with the box
    // ticked give {true, 3}.
    const SaveHeader header{loop_->isChecked(), static_cast<int>(music_.entries().size())};
    // A field that is no number stops the options there; the music list is
    // still written and the dialog closes.
    if (const auto wrong = writeShowOptions(settings, header, optionControls())) message(notAnIntegerMessage(*wrong));
    music_.saveTo(settings, fileExists);
  } catch (const IniWriteError& error) {
    reportRefusedWrite(services_, this, error);
    return;
  }
  close();
}

void TForm3::showMusicList() {
  list_->clear();
  list_->addItems(music_.entries());
}

// Without a showMessage service the text is dropped.
void TForm3::message(const QString& text) {
  if (services_.showMessage) services_.showMessage(this, text);
}

}  // namespace langyu::lumora
