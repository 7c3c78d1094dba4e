#pragma once
// Form1, the control panel "控制台" and the heart of Clock: a hub over the
// settings file, the face windows (FaceSet), the pop-up menu, the tray icon
// and three timers:
//   Timer1  800 ms, the hourly chime (ChimeClock), while "整点报时" is ticked
//   Timer2  the auto-transparency tick, while auto-transparency is on
//   Timer3  1000 ms, the tray animation, while "动态托盘" is ticked
// Loading it is the start-up; it stays hidden until "时钟设置" shows it.
//
// Each page of the panel is a widget of its own in panel/, holding its
// controls and their change handlers: BasicPage "基本设置", FacesPage
// "时钟属性" with a FacePage per face, and under "个性化设置" ChimePage,
// AutoAlphaPage, MenuStylePage and OtherPage. Controls carry their form names
// as object names ("Check4(2)", "HScroll2", "File1(4)"); each change handler
// writes its key at once, and setting a control from save.ini runs its
// handler as a user change would.
//
// Form1's own code lives in files by subject: Form1.cpp (start-up,
// apply-and-hide, the panel window, the tray), Form1Layout.cpp (the pages and
// what Form1 does on their signals), Form1Effects.cpp (auto-transparency,
// stay on top, click-through, hiding the faces), Form1Chime.cpp (chime and
// voices), Form1Commands.cpp (menu commands, launches, double-click actions).
// The utility windows, the song player and the weather page are opened
// through UtilityWindows and PlayerWindows.

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "faces/FaceHost.h"
#include "host/FaceSet.h"
#include "host/HostServices.h"
#include "host/HourlyChime.h"
#include "host/LaunchCommands.h"
#include "host/ReportRelay.h"
#include "host/SkinChoices.h"
#include "host/WebAddresses.h"
#include "host/panel/PanelContext.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"

class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;

namespace langyu::clock {

class AutoAlphaPage;
class BasicPage;
class ChimePage;
class ClockMenu;
class FaceWindow;
class FacesPage;
class MenuStylePage;
class OtherPage;
class PlayerWindows;
class UtilityWindows;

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

  // Handlers that are not a page's.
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
  void connectPages();

  // Form1.cpp
  void reloadFaces();
  void hidePanel();
  // Without a tray only a face opens the menu: while none can take a right
  // click the panel stays on the desktop in its place. Told once.
  bool trayAvailable() const;
  bool aFaceTakesTheMouse() const;
  bool panelMustStay() const { return !trayAvailable() && !aFaceTakesTheMouse(); }
  void keepMenuReachable();
  void setUpTrayIcon();
  void setTrayAnimationRunning(bool running);
  const QIcon& trayPicture(int number);
  void exitProgram();
  // A key of save.ini, read with its capacity or written at once.
  QString read(const langyu::clock::saveini::Key& key);
  void write(const langyu::clock::saveini::Key& key, const QString& value);

  // Form1Effects.cpp
  void menuStayOnTopClick();
  void menuClickThroughClick();
  void menuMinimizeClick();
  void applyTimer2Period();

  // Form1Chime.cpp
  void setChimeRunning(bool running);
  void speakNow(int style);

  // Form1Commands.cpp
  void connectMenuCommands();
  void menuRandomSkinsClick();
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
  FaceSet faces_{services_.createFace, faceHost_};
  std::unique_ptr<langyu::clock::ClockMenu> menu_;
  QSystemTrayIcon* tray_ = nullptr;
  bool toldPanelStays_ = false;
  std::array<QIcon, 11> trayPictures_;  // 0.ico to 9.ico and the still 10.ico, read at first use
  QTimer* timer1_;
  QTimer* timer2_;
  QTimer* timer3_;
  langyu::clock::ChimeClock chime_;
  langyu::clock::SkinChoices skins_;
  langyu::clock::ReportRelay reports_{*this};
  // The stopwatch, timetable, pages and About box; the song player and weather page.
  std::unique_ptr<UtilityWindows> utilities_;
  std::unique_ptr<PlayerWindows> player_;

  // The tabs, "关闭(&C)" and the pages, which own the other controls.
  QTabWidget* SSTab1_;
  QTabWidget* SSTab3_;
  QPushButton* Command1_;
  BasicPage* basicPage_;
  FacesPage* facesPage_;
  ChimePage* chimePage_;
  AutoAlphaPage* autoAlphaPage_;
  MenuStylePage* menuStylePage_;
  OtherPage* otherPage_;
};

}  // namespace langyu::clock
