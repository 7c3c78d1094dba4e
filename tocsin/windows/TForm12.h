#pragma once
// The editor "小闹铃": the user picks one of the three alarm slots, sets its
// date and time by typing or with the eight quick-add buttons, chooses what
// happens when it comes due, and saves, disables or resets it. Borderless and
// on top, 508 x 429 with its own caption bar; created hidden, shown from the
// desk icon window, hidden (never destroyed) by saving, disabling, "退  出"
// and the close button.
//
// The window only edits: the check timers that fire the slots run in the
// program's AlarmClockwork whether the window shows or not; a save arms the
// slot there and a disable disarms it. The reminders' music plays in the
// program's ReminderMusic; Button1Click stops it.
//
// Every activation coming from another window of the program reloads the
// selected slot from the store (see ActiveForm.h). The controls carry their
// names (objectName): FlatComboBox2 (slot), Label9 (status), FlatEdit1 and
// FlatEdit2 (today), FlatEdit5 and FlatEdit6 (the slot's date and time),
// FlatSpeedButton1 … 8 (quick-add), Label8 (hint), Image2 (banner),
// FlatComboBox1 (action), FlatEdit3 (tip), Label5, FlatEdit4 and
// FlatSpeedButton9 (path and browse), FlatCheckBox1 (自动运行), XP_Button1
// (确定), XP_Button4 (重设), XP_Button2 (停用), XP_Button3 (退出).

#include <QDate>
#include <QImage>
#include <QWidget>

#include <array>

#include "core/ActionLayout.h"
#include "core/ActiveForm.h"
#include "windows/EditorLayout.h"
#include "windows/TocsinServices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace langyu::tocsin {

class AlarmClockwork;
class CaptionBar;
class ClickLabel;
class ReminderMusic;

class TForm12 : public QWidget {
  Q_OBJECT

 public:
  TForm12(const TocsinServices& services, ActiveForm& activeForm, AlarmClockwork& clockwork, ReminderMusic& music);

  // "停止音乐": stops the reminder's music while it plays.
  void Button1Click();

  QDate workingDate() const { return workingDate_; }
  bool maximised() const { return maximised_; }

  void setVisible(bool visible) override;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void createControls();
  void connectHandlers();
  void layOut();
  QWidget* containerOf(const EditorPlace& place) const;
  template <class Control>
  Control* place(Control* control, const char* name);

  void FormActivate();
  void FlatComboBox2Change();
  void FlatComboBox1Change();
  void FlatSpeedButtonClick(int button);  // FlatSpeedButton1Click … FlatSpeedButton8Click
  void FlatSpeedButton9Click();
  void XP_Button1Click();
  void XP_Button2Click();
  void XP_Button3Click();
  void XP_Button4Click();
  void Label8Click();
  void toggleMaximised();

  int selectedSlot() const;
  void showPresentTexts();
  void loadSelectedSlot();
  void selectAction(int code);
  void applyActionLayout();
  void readWorkingDate();

  TocsinServices services_;
  ActiveForm& activeForm_;
  AlarmClockwork& clockwork_;
  ReminderMusic& music_;  // MediaPlayer1

  CaptionBar* captionBar_ = nullptr;
  QWidget* content_ = nullptr;  // the controls, in the 508 x 429 layout; made at the first showing
  QGroupBox* XP_GroupBox1_ = nullptr;
  QGroupBox* XP_GroupBox2_ = nullptr;
  QComboBox* FlatComboBox2_ = nullptr;
  QLabel* Label9_ = nullptr;
  QLineEdit* FlatEdit1_ = nullptr;
  QLineEdit* FlatEdit2_ = nullptr;
  QLineEdit* FlatEdit5_ = nullptr;
  QLineEdit* FlatEdit6_ = nullptr;
  std::array<QPushButton*, 8> quickAddButtons_{};  // FlatSpeedButton1 … FlatSpeedButton8
  ClickLabel* Label8_ = nullptr;
  QLabel* Image2_ = nullptr;
  QComboBox* FlatComboBox1_ = nullptr;
  QLabel* Label4_ = nullptr;
  QLineEdit* FlatEdit3_ = nullptr;
  QLabel* Label5_ = nullptr;
  QLineEdit* FlatEdit4_ = nullptr;
  QPushButton* FlatSpeedButton9_ = nullptr;
  QCheckBox* FlatCheckBox1_ = nullptr;
  QPushButton* XP_Button1_ = nullptr;
  QPushButton* XP_Button2_ = nullptr;
  QPushButton* XP_Button3_ = nullptr;
  QPushButton* XP_Button4_ = nullptr;

  QDate workingDate_;  // DateTimePicker1
  BrowseFilter dialogFilter_ = BrowseFilter::Sound;
  int label8Clicks_ = 0;
  bool maximised_ = false;
  QRect normalGeometry_;
};

}  // namespace langyu::tocsin
