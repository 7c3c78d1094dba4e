/*
 * Builds the alarm editor window and turns the user's edits into store and alarm changes. The
 * controls are made on the first showing; after that an activation, through event() or
 * showEvent(), leads to FormActivate(), which fills the fields from the store for the slot chosen
 * in FlatComboBox2. The fields hold the edits until XP_Button1Click() saves them and arms the slot
 * in the clockwork. workingDate_ is kept beside the date text as the base for the quick-add
 * buttons. Code that changes the action through selectAction() must call applyActionLayout()
 * itself, because that change sends no signal.
 */
#include "windows/TForm12.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "TocsinPictures.h"
#include "core/AlarmClockwork.h"
#include "core/DateTimeText.h"
#include "core/QuickAdd.h"
#include "core/ReminderMusic.h"
#include "imaging/PictureLoader.h"
#include "platform/TimeSource.h"
#include "platform/x11/TaskbarHint.h"
#include "windows/CaptionBar.h"
#include "windows/ClickLabel.h"
#include "windows/FlatComboBox.h"
#include "windows/FlatLook.h"
#include "windows/TocsinDialogs.h"

namespace langyu::tocsin {
namespace {

constexpr int kBannerClick = 18;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A picture that cannot be loaded gives a null image, so Image2 is then simply an empty label and
// the window still opens.
QImage loadBanner(const std::string& programFolder) {
  auto result = imaging::loadPicture(programFolder + "/" + std::string(kBannerPicture));
  return result ? result.value().toQImage() : QImage();
}

}  // namespace

TForm12::TForm12(const TocsinServices& services, ActiveForm& activeForm, AlarmClockwork& clockwork,
                 ReminderMusic& music)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(services),
      activeForm_(activeForm),
      clockwork_(clockwork),
      music_(music) {
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("小闹铃"));
  // Closing the editor must not end the program, even when it is the last window showing.
  setAttribute(Qt::WA_QuitOnClose, false);
  QPalette background = palette();
  background.setColor(QPalette::Window, kWindowColour);
  setPalette(background);
  setAutoFillBackground(true);
  setMinimumSize(kEditorWidth, kEditorHeight);
  resize(kEditorWidth, kEditorHeight);
}

// The group boxes must exist before a control is placed in them: a null parent would turn the
// control into a window of its own.
QWidget* TForm12::containerOf(const EditorPlace& place) const {
  switch (place.container) {
    case Container::TimeGroup:
      return XP_GroupBox1_;
    case Container::ActionGroup:
      return XP_GroupBox2_;
    case Container::Window:
      break;
  }
  return content_;
}

template <class Control>
Control* TForm12::place(Control* control, const char* name) {
  // The name is both the key into the layout table and the object name. setParent() also hands the
  // new control to Qt's ownership, so nothing here deletes it.
  const EditorPlace& where = editorPlace(name);
  control->setObjectName(QString::fromLatin1(name));
  control->setParent(containerOf(where));
  control->setGeometry(where.left, where.top, where.width, where.height);
  return control;
}

// The controls are made when the window is first shown: a program that only
// waits for its alarms carries no fonts, styles or controls it does not show.
void TForm12::createControls() {
  // content_ doubles as the mark that the controls exist; event() and layOut() test it too before
  // they touch a control.
  if (content_) return;
  setStyleSheet(flatLookStyleSheet());
  content_ = new QWidget(this);
  content_->setObjectName(QString::fromLatin1(kFlatContent));
  content_->setGeometry(0, 0, kEditorWidth, kEditorHeight);
  captionBar_ = new CaptionBar(windowTitle(), CaptionBar::Buttons::MaximiseAndClose, this);

  XP_GroupBox1_ = place(new QGroupBox(QStringLiteral("时间设置：")), "XP_GroupBox1");
  FlatComboBox2_ = place(new FlatComboBox, "FlatComboBox2");
  for (const char* caption : kSlotCaptions) FlatComboBox2_->addItem(text(caption));
  FlatComboBox2_->setCurrentIndex(0);
  Label9_ = place(new QLabel(text(kStatusUnset)), "Label9");
  place(new QLabel(QStringLiteral("当前日期：")), "Label1");
  FlatEdit1_ = place(new QLineEdit, "FlatEdit1");
  place(new QLabel(QStringLiteral("当前时间：")), "Label2");
  FlatEdit2_ = place(new QLineEdit, "FlatEdit2");
  place(new QLabel(QStringLiteral("闹铃日期：")), "Label6");
  FlatEdit5_ = place(new QLineEdit, "FlatEdit5");
  place(new QLabel(QStringLiteral("闹铃时间：")), "Label7");
  FlatEdit6_ = place(new QLineEdit, "FlatEdit6");
  // Today's date and time only inform; nothing reads them back.
  FlatEdit1_->setReadOnly(true);
  FlatEdit2_->setReadOnly(true);
  static constexpr const char* kQuickAddNames[] = {"FlatSpeedButton1", "FlatSpeedButton2", "FlatSpeedButton3",
                                                   "FlatSpeedButton4", "FlatSpeedButton5", "FlatSpeedButton6",
                                                   "FlatSpeedButton7", "FlatSpeedButton8"};
  // The index ties together the caption, the layout name and, in connectHandlers(), the button
  // number, so the tables must keep the same order.
  for (std::size_t i = 0; i < quickAddButtons_.size(); ++i) {
    quickAddButtons_[i] = place(new QPushButton(text(kQuickAddButtons[i].caption)), kQuickAddNames[i]);
    quickAddButtons_[i]->setFocusPolicy(Qt::NoFocus);  // speed buttons take no focus
  }
  Label8_ = place(new ClickLabel(QStringLiteral("请正确设置您的闹铃时间！")), "Label8");
  Image2_ = place(new QLabel, "Image2");
  Image2_->setPixmap(QPixmap::fromImage(loadBanner(services_.programFolder)));
  // An explicit hide keeps the banner out of sight when the window and its other children are
  // shown.
  Image2_->hide();

  XP_GroupBox2_ = place(new QGroupBox(QStringLiteral("动作：")), "XP_GroupBox2");
  place(new QLabel(QStringLiteral("当闹铃设置时间到后，您想电脑实行的操作：")), "Label3");
  FlatComboBox1_ = place(new FlatComboBox, "FlatComboBox1");
  for (const char* caption : kActionCaptions) FlatComboBox1_->addItem(text(caption));
  FlatComboBox1_->setCurrentIndex(0);
  Label4_ = place(new QLabel(QStringLiteral("提示内容：")), "Label4");
  FlatEdit3_ = place(new QLineEdit(text(kDefaultTip)), "FlatEdit3");
  Label5_ = place(new QLabel(text(kMusicCaption)), "Label5");
  FlatEdit4_ = place(new QLineEdit, "FlatEdit4");
  FlatSpeedButton9_ = place(new QPushButton(QStringLiteral("打  开")), "FlatSpeedButton9");
  FlatSpeedButton9_->setFocusPolicy(Qt::NoFocus);

  FlatCheckBox1_ = place(new QCheckBox(QStringLiteral("自动运行")), "FlatCheckBox1");
  XP_Button1_ = place(new QPushButton(QStringLiteral("确  定")), "XP_Button1");
  XP_Button4_ = place(new QPushButton(QStringLiteral("重  设")), "XP_Button4");
  XP_Button2_ = place(new QPushButton(QStringLiteral("停  用")), "XP_Button2");
  XP_Button3_ = place(new QPushButton(QStringLiteral("退  出")), "XP_Button3");
  // content_ starts at the top edge of the window, under the caption bar, so the bar has to lie
  // above it to be seen and clicked.
  captionBar_->raise();
  // Connected last: filling the lists above already changes their current index, and the handlers
  // would otherwise run on controls not yet made.
  connectHandlers();
  layOut();
}

void TForm12::connectHandlers() {
  connect(captionBar_, &CaptionBar::closeClicked, this, &TForm12::XP_Button3Click);
  connect(captionBar_, &CaptionBar::maximiseClicked, this, &TForm12::toggleMaximised);
  // Only the user's choices count: the program sets both lists under a signal blocker.
  connect(FlatComboBox2_, &QComboBox::currentIndexChanged, this, &TForm12::FlatComboBox2Change);
  connect(FlatComboBox1_, &QComboBox::currentIndexChanged, this, &TForm12::FlatComboBox1Change);
  for (std::size_t i = 0; i < quickAddButtons_.size(); ++i) {
    // i is captured by value, and the handler counts from 1: the first button passes 1 and
    // FlatSpeedButtonClick() reads table entry 0.
    connect(quickAddButtons_[i], &QPushButton::clicked, this, [this, i] { FlatSpeedButtonClick(int(i) + 1); });
  }
  connect(FlatSpeedButton9_, &QPushButton::clicked, this, &TForm12::FlatSpeedButton9Click);
  connect(XP_Button1_, &QPushButton::clicked, this, &TForm12::XP_Button1Click);
  connect(XP_Button2_, &QPushButton::clicked, this, &TForm12::XP_Button2Click);
  connect(XP_Button3_, &QPushButton::clicked, this, &TForm12::XP_Button3Click);
  connect(XP_Button4_, &QPushButton::clicked, this, &TForm12::XP_Button4Click);
  connect(Label8_, &ClickLabel::clicked, this, &TForm12::Label8Click);
}

bool TForm12::event(QEvent* event) {
  // content_ is tested before activated() is called, so an activation that comes before the
  // controls exist is neither reported nor handled.
  if (event->type() == QEvent::WindowActivate && content_ && activeForm_.activated(Form::Editor)) FormActivate();
  return QWidget::event(event);
}

// Before every mapping: the window manager drops the states of a hidden
// window. Being shown is the first activation, whether or not the window
// manager hands the window the focus.
void TForm12::setVisible(bool visible) {
  // The controls come first because showing the window leads to showEvent() and FormActivate(),
  // which use them without a check.
  if (visible) createControls();
  QWidget::setVisible(visible);
}

void TForm12::showEvent(QShowEvent* event) {
  if (QWindow* window = windowHandle()) platform::keepOffTaskbar(*window);
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window
  // returns; only a showing by the program counts here. hideEvent() draws the same line.
  if (!event->spontaneous() && activeForm_.activated(Form::Editor)) FormActivate();
}

void TForm12::paintEvent(QPaintEvent*) { paintWindowFrame(*this); }

void TForm12::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) activeForm_.hidden(Form::Editor);
  QWidget::hideEvent(event);
}

// The caption bar spans the window; the controls keep their layout, centred
// in a maximised window.
void TForm12::resizeEvent(QResizeEvent* event) {
  layOut();
  QWidget::resizeEvent(event);
}

void TForm12::layOut() {
  if (!content_) return;
  captionBar_->setGeometry(0, 0, width(), kCaptionBarHeight);
  // In a 1920 x 1080 area the 508 x 429 content moves to 706, 325. At normal size the offset is 0,
  // 0, since the content's layout already includes the caption strip.
  content_->move((width() - kEditorWidth) / 2, maximised_ ? (height() - kEditorHeight) / 2 : 0);
}

// Maximising is done by geometry alone, so Qt's own window state does not know of it and
// maximised_ is the only record. The flag changes before setGeometry() because the resize that
// follows runs layOut(), which reads it.
void TForm12::toggleMaximised() {
  if (!maximised_) {
    normalGeometry_ = geometry();
    maximised_ = true;
    const QScreen* where = screen();
    setGeometry(where ? where->availableGeometry() : normalGeometry_);
  } else {
    maximised_ = false;
    setGeometry(normalGeometry_);
  }
  captionBar_->setMaximised(maximised_);
}

// Slots count from 1 and list entries from 0, so the first entry is slot 1.
int TForm12::selectedSlot() const { return FlatComboBox2_->currentIndex() + 1; }

void TForm12::showPresentTexts() {
  // One reading serves both texts, so they cannot fall on different sides of midnight.
  const QDateTime now = services_.time->now();
  FlatEdit1_->setText(DateTimeText::date(now.date()));
  FlatEdit2_->setText(DateTimeText::time(now.time()));
}

// The order matters: the slot is loaded first, then the layout follows the loaded action and the
// working date is read from the loaded date text. If the auto-run flag cannot be read, the slot is
// not loaded either and the fields keep what they show.
void TForm12::FormActivate() {
  Image2_->hide();
  label8Clicks_ = 0;
  showPresentTexts();
  const FlagRead flag = services_.store->readAutoRun();
  if (flag.status == StoreRead::Done) {
    FlatCheckBox1_->setChecked(flag.ticked);
    loadSelectedSlot();
  }
  applyActionLayout();
  readWorkingDate();
}

// Each field the store delivered replaces the shown one; a store that cannot
// be read leaves them all.
void TForm12::loadSelectedSlot() {
  const SlotLoad slot = services_.store->load(selectedSlot(), services_.time->now());
  if (slot.status == StoreRead::KeyUnavailable) return;
  Label9_->setText(text(slot.isSet ? kStatusSet : kStatusUnset));
  if (slot.date) FlatEdit5_->setText(*slot.date);
  if (slot.time) FlatEdit6_->setText(*slot.time);
  if (slot.action) selectAction(*slot.action);
  if (slot.tip) FlatEdit3_->setText(*slot.tip);
  if (slot.path) FlatEdit4_->setText(*slot.path);
}

// A code outside the list selects no entry.
void TForm12::selectAction(int code) {
  // Without the blocker FlatComboBox1Change() would run and clear the path for a reminder or a
  // program, losing the shown path when the store delivers none.
  const QSignalBlocker programmatic(FlatComboBox1_);
  // The action code is used directly as the list index, so the captions must stay in the order of
  // the codes.
  FlatComboBox1_->setCurrentIndex(actionFromCode(code) ? code : -1);
}

void TForm12::applyActionLayout() {
  const std::optional<ActionLayout> layout = actionLayout(FlatComboBox1_->currentIndex());
  // An index without a layout leaves the controls as they are. In the same way a null caption
  // keeps the old one, and an Unchanged filter keeps the one from the action before.
  if (!layout) return;
  Label4_->setVisible(layout->tipShown);
  FlatEdit3_->setVisible(layout->tipShown);
  if (layout->pathCaption) Label5_->setText(text(layout->pathCaption));
  Label5_->setVisible(layout->pathShown);
  FlatEdit4_->setVisible(layout->pathShown);
  FlatSpeedButton9_->setVisible(layout->pathShown);
  if (layout->filter != BrowseFilter::Unchanged) dialogFilter_ = layout->filter;
}

// A date text that does not read (a stored 2026/2/30) is reported, after the
// handler that read it has run; the quick-add buttons then work from today.
void TForm12::readWorkingDate() {
  const QString dateText = FlatEdit5_->text();
  const std::optional<QDate> date = DateTimeText::readDate(dateText);
  workingDate_ = date ? *date : services_.time->now().date();
  if (date) return;
  const QString report = QString::fromStdString(unreadableDateText(dateText.toStdString()));
  // warn() opens a modal box, so it is queued rather than run inside the handler. The report is
  // captured by value because the field may have changed by then, and the call is dropped if the
  // window is destroyed first.
  QMetaObject::invokeMethod(this, [this, report] { services_.dialogs->warn(this, report); }, Qt::QueuedConnection);
}

// Unlike FormActivate(), a change of slot leaves the auto-run tick, the banner and its click count
// alone.
void TForm12::FlatComboBox2Change() {
  showPresentTexts();
  loadSelectedSlot();
  applyActionLayout();
  readWorkingDate();
}

// A music file is no program and a program is no music file.
void TForm12::FlatComboBox1Change() {
  applyActionLayout();
  const auto action = actionFromCode(FlatComboBox1_->currentIndex());
  // For the other actions the path text stays in the field, and a save still passes it to the
  // store.
  if (action == AlarmAction::Remind || action == AlarmAction::RunProgram) FlatEdit4_->clear();
}

void TForm12::FlatSpeedButtonClick(int button) {
  // The date is counted from workingDate_, the time from the text in the field. The result's date
  // becomes the new base, so repeated presses add up; after an error nothing changes.
  const QuickAddResult result = QuickAdd::press(kQuickAddButtons[button - 1], workingDate_, FlatEdit6_->text());
  if (result.error) {
    services_.dialogs->warn(this, text(messageText(*result.error)));
    return;
  }
  workingDate_ = result.workingDate;
  FlatEdit5_->setText(result.dateText);
  FlatEdit6_->setText(result.timeText);
}

void TForm12::FlatSpeedButton9Click() {
  const char* filter = dialogFilter_ == BrowseFilter::AllFiles ? kAllFilesFilter : kSoundFilter;
  const std::optional<QString> chosen = services_.dialogs->chooseFile(this, qtNameFilter(filter), FlatEdit4_->text());
  // A cancelled dialog returns no value and leaves the path as it was.
  if (chosen) FlatEdit4_->setText(QDir::toNativeSeparators(*chosen));
}

void TForm12::XP_Button1Click() {
  const int slot = selectedSlot();
  const SlotFields fields{FlatEdit5_->text(), FlatEdit6_->text(), FlatComboBox1_->currentIndex(), FlatEdit3_->text(),
                          FlatEdit4_->text()};
  const auto saved = services_.store->save(slot, fields, FlatCheckBox1_->isChecked());
  // A refused save keeps the window and the edits open for correction. The slot is armed only
  // after the store has taken it, so the clockwork is not started for fields that were never
  // saved.
  if (!saved) {
    services_.dialogs->warn(this, QString::fromStdString(saved.failure().reason()));
    return;
  }
  clockwork_.arm(slot);
  close();
}

void TForm12::XP_Button2Click() {
  const int slot = selectedSlot();
  // The check timer is stopped only once the store has disabled the slot.
  if (services_.store->disable(slot)) clockwork_.disarm(slot);
  close();
}

void TForm12::XP_Button3Click() { close(); }

// Back to today and now with a reminder; the tip text, the slot and the store stay.
void TForm12::XP_Button4Click() {
  showPresentTexts();
  // Copied from the two fields showPresentTexts() has just filled, so that call must come first.
  FlatEdit5_->setText(FlatEdit1_->text());
  FlatEdit6_->setText(FlatEdit2_->text());
  workingDate_ = services_.time->now().date();
  selectAction(static_cast<int>(AlarmAction::Remind));
  // selectAction() sends no signal, so the layout and the clearing of the path, otherwise done by
  // FlatComboBox1Change(), are done by hand.
  applyActionLayout();
  FlatEdit4_->clear();
}

void TForm12::Label8Click() {
  // Clicks 1 to 17 only count, the 18th shows the banner, and the count then stays at 18 until
  // FormActivate() sets it back to 0.
  if (label8Clicks_ < kBannerClick && ++label8Clicks_ == kBannerClick) Image2_->show();
}

// The hidden "停止音乐" button; the music itself plays in the program's ReminderMusic.
void TForm12::Button1Click() { music_.stop(); }

}  // namespace langyu::tocsin
