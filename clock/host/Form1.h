#pragma once
// Form1, the control panel "控制台" and the heart of Clock: it owns the
// settings object, the face windows, the pop-up menu, the tray icon, the
// talking clock and media player, and three timers:
//   Timer1  800 ms, the hourly chime, while "整点报时" is ticked
//   Timer2  the auto-transparency tick, while auto-transparency is on
//   Timer3  1000 ms, the tray animation, while "动态托盘" is ticked
// Loading it is the start-up; it stays hidden until "时钟设置" shows it.
//
// Controls carry their form names as object names ("Check4(2)", "HScroll2",
// "File1(4)"); each change handler writes its key at once, and setting a
// control from save.ini runs its handler as a user change would.
//
// The handlers live in files by subject: Form1.cpp (start-up, faces, tray),
// Form1Layout.cpp (the pages), Form1Effects.cpp (opacity, auto-transparency,
// stay on top, click-through, autostart), Form1Chime.cpp (chime and voices),
// Form1Skins.cpp (skin lists, random draw, hand colours), Form1Commands.cpp
// (menu commands, launches, double-click actions). The utility windows, the
// song player and the weather page are opened through UtilityWindows and
// PlayerWindows.

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "CIniFile.h"
#include "FaceHost.h"
#include "HostServices.h"
#include "HourlyChime.h"
#include "LaunchCommands.h"
#include "panel/PanelContext.h"
#include "ReportRelay.h"
#include "SaveIni.h"
#include "SkinChoices.h"
#include "WebAddresses.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace langyu::clock {

class ClockMenu;
class ColourBox;
class FileListBox;
class FaceWindow;
class AutoAlphaPage;
class BasicPage;
class ChimePage;
class MenuStylePage;
class OtherPage;
class PlayerWindows;
class UtilityWindows;
struct PanelState;

class Form1 : public QWidget {
 public:
  explicit Form1(langyu::clock::HostServices services);
  ~Form1() override;

  // The start-up sequence (the single-instance test comes before, in main).
  void load();

  // The face N (1 to 3) when it exists, shown or hidden.
  FaceWindow* face(int n) const;
  langyu::clock::ClockMenu& menu() const { return *menu_; }
  QSystemTrayIcon* trayIcon() const { return tray_; }
  QTimer* timer1() const { return timer1_; }
  QTimer* timer2() const { return timer2_; }
  QTimer* timer3() const { return timer3_; }

  // Handlers that are not a control's own signal.
  void Command1Click();  // "关闭(&C)": apply and hide
  void trayActivated();  // reload the faces and hide the panel
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void showPanel();  // "时钟设置"

  // What the faces ask through faceHost_.
  void popUpMenu(const QPoint& globalPosition);
  void runDoubleClickAction(int index);
  void setAutoTransparencyTimerRunning(bool running);
  void setStayOnTopTicked(bool ticked);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // Form1Layout.cpp
  void createControls();
  QWidget* createFacePage(int n);

  // Form1.cpp
  void connectHandlers();
  void reloadFaces();
  void showFace(int n);
  void closeFace(int n);
  void reloadFace(int n);
  void hideFaces();
  void hidePanel();
  // Without a tray only a face opens the menu: while none can take a right
  // click the panel stays on the desktop in its place. Told once.
  bool trayAvailable() const;
  bool aFaceTakesTheMouse() const;
  bool panelMustStay() const { return !trayAvailable() && !aFaceTakesTheMouse(); }
  void keepMenuReachable();
  void setUpTrayIcon();
  void setTrayAnimationRunning(bool running);
  void exitProgram();
  // A key of save.ini, read with its capacity or written at once.
  QString read(const langyu::clock::saveini::Key& key);
  void write(const langyu::clock::saveini::Key& key, const QString& value);

  // Form1Effects.cpp
  void HScroll1Change(int n, int value);
  void Check4Click(int n, Qt::CheckState state);
  void menuStayOnTopClick();
  void menuClickThroughClick();
  void menuMinimizeClick();
  void applyTimer2Period();

  // Form1Chime.cpp
  void setChimeRunning(bool running);
  void speakNow(int style);

  // Form1Skins.cpp
  void File1Click(int n, int index);
  void Command9Click();
  void drawRandomSkins();
  void menuRandomSkinsClick();
  void colourBoxClick(int n, int hand);
  void loadColourBoxes(const PanelState& stored);

  // Form1Commands.cpp
  void connectMenuCommands();
  void run(langyu::clock::Launch id);
  void openHelpPage();
  void openAddress(langyu::clock::WebAddress address);
  void open(const QString& target);
  std::function<void(const std::string&)> failureReport();
  void showLaunchFailure(const QString& error);

  langyu::clock::HostServices services_;
  FaceHost faceHost_;
  CIniFile ini_;
  PanelContext panel_{ini_, services_};
  std::array<std::unique_ptr<FaceWindow>, 3> faces_;
  std::unique_ptr<langyu::clock::ClockMenu> menu_;
  QSystemTrayIcon* tray_ = nullptr;
  bool toldPanelStays_ = false;
  std::array<QIcon, 11> trayPictures_;  // 0.ico to 9.ico and the still 10.ico, read at first use
  const QIcon& trayPicture(int number);
  QTimer* timer1_;
  QTimer* timer2_;
  QTimer* timer3_;
  langyu::clock::ChimeClock chime_;
  langyu::clock::SkinChoices skins_;
  langyu::clock::ReportRelay reports_{*this};
  // The stopwatch, timetable, pages and About box; the song player and weather page.
  std::unique_ptr<UtilityWindows> utilities_;
  std::unique_ptr<PlayerWindows> player_;

  // Controls, by their form names.
  QTabWidget* SSTab1_;
  QTabWidget* SSTab2_;
  QTabWidget* SSTab3_;
  QPushButton* Command1_;
  BasicPage* basicPage_;
  std::array<QCheckBox*, 4> Check4_{};        // index 1..3
  std::array<QScrollBar*, 4> HScroll1_{};     // index 1..3
  std::array<QLabel*, 4> Label1_{};           // index 1..3
  std::array<QLabel*, 5> Label2_{};           // index 1..4
  std::array<FileListBox*, 5> File1_{};       // index 1..4
  std::array<QGroupBox*, 4> skinFrames_{};    // "皮肤选择" of face 1..3
  std::array<ColourBox*, 3> Picture1_{};
  std::array<ColourBox*, 3> Picture2_{};
  QLabel* Label14_;
  QPushButton* Command9_;
  ChimePage* chimePage_;
  AutoAlphaPage* autoAlphaPage_;
  MenuStylePage* menuStylePage_;
  OtherPage* otherPage_;
};

}  // namespace langyu::clock
