// Form1: the menu commands, the launch table, the double-click actions, the
// tray animation switch and the menu style.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSystemTrayIcon>
#include <QTimer>

#include "ClockMenu.h"
#include "DoubleClickActions.h"
#include "Form1.h"
#include "MenuStyle.h"
#include "MenuStylePreview.h"
#include "platform/DesktopCommands.h"
#include "platform/LaunchTableRunner.h"
#include "platform/Launcher.h"

using namespace langyu::clock;

void Form1::connectMenuCommands() {
  const auto on = [this](const char* controlName, auto handler) {
    connect(menu_->action(QString::fromUtf8(controlName)), &QAction::triggered, this, handler);
  };
  on("menu总在前", [this] { menuStayOnTopClick(); });
  on("menu鼠标穿透", [this] { menuClickThroughClick(); });
  on("menu最小化", [this] { menuMinimizeClick(); });
  on("menu随机介面", [this] { menuRandomSkinsClick(); });
  on("menu时钟设置", [this] { showPanel(); });
  on("menu小闹钟", [this] { run(Launch::L1); });
  on("menu时间设置", [this] { run(Launch::L2); });
  on("menu靓女报时", [this] { speakNow(1); });
  on("menu靓仔报时", [this] { speakNow(0); });
  on("menu屏幕保护", [this] { services_.desktop->startScreenSaver(); });
  on("menu锁定电脑", [this] { run(Launch::L3); });
  on("menu关闭系统", [this] { run(Launch::L4); });
  // The door commands fail silently on a machine without a CD drive.
  on("menu弹出", [this] { services_.desktop->openCdDoor(); });
  on("menu关闭", [this] { services_.desktop->closeCdDoor(); });
  on("menu动态桌面", [this] { run(Launch::L5); });
  on("menu动态墙纸", [this] { run(Launch::L6); });
  on("menu系统墙纸设置", [this] { run(Launch::L7); });
  on("menu男生版", [this] { run(Launch::L8); });
  on("menu女生版", [this] { run(Launch::L9); });
  on("menu屏保选择设置", [this] { run(Launch::L10); });
  on("menu网络对时", [this] { run(Launch::L11); });
  on("menu抓图", [this] { run(Launch::L12); });
  on("menu帮助", [this] { openHelpPage(); });
  on("menu访问主页", [this] { openAddress(WebAddress::HomePage); });
  on("menu错误报告", [this] { openAddress(WebAddress::Feedback); });
  on("menu意见或建议", [this] { openAddress(WebAddress::Feedback); });
  on("menu退出", [this] { exitProgram(); });
  // The stopwatch, calendar, world time, timetable, song player, weather and
  // About windows and the Lumora command are connected when those windows exist.
}

void Form1::run(Launch id) {
  const LaunchCommand command = launchCommand(id, services_.programFolder, services_.windowsFolder);
  const langyu::platform::LaunchResult result =
      services_.launches->run(command.commandLine.toStdString(), command.state, failureReport());
  if (!result) showLaunchFailure(QString::fromStdString(result.error));
}

void Form1::openHelpPage() { open(helpPagePath(services_.programFolder)); }

void Form1::openAddress(WebAddress address) {
  const std::optional<std::string> target = services_.launches->address(webAddressName(address));
  if (!target) {
    showLaunchFailure(unsetWebAddressMessage(address));
    return;
  }
  open(QString::fromStdString(*target));
}

void Form1::open(const QString& target) {
  const langyu::platform::LaunchResult result = services_.launcher->open(target.toStdString(), failureReport());
  if (!result) showLaunchFailure(QString::fromStdString(result.error));
}

std::function<void(const std::string&)> Form1::failureReport() {
  // An opener that fails later tells so on a thread of its own.
  return reports_.relay([this](const QString& why) { showLaunchFailure(why); });
}

void Form1::showLaunchFailure(const QString& error) {
  services_.dialogs->showMessage(error, QStringLiteral("朗屿时钟"));
}

void Form1::runDoubleClickAction(int index) {
  const DoubleClickChoice choice = doubleClickChoice(index);
  switch (choice.action) {
    case DoubleClickAction::Launch: run(choice.launch); break;
    case DoubleClickAction::SpeakMale: speakNow(0); break;
    case DoubleClickAction::SpeakFemale: speakNow(1); break;
    case DoubleClickAction::Stopwatch:
    case DoubleClickAction::CalendarPage:
    case DoubleClickAction::WorldTimePage:
    case DoubleClickAction::Timetable:
      // Shown by the utility windows once they exist.
      break;
    case DoubleClickAction::Nothing: break;
  }
}

void Form1::Check7Click(bool ticked) {
  write(saveini::kTray, ticked ? "1" : "0");
  if (ticked) {
    timer3_->start();
  } else {
    timer3_->stop();
    if (tray_) tray_->setIcon(trayPicture(10));
  }
}

void Form1::Combo1Click(int index) {
  if (index < 0) return;
  write(saveini::kMenuStyle, QString::number(index));
  applyMenuStyle(index);
}

void Form1::applyMenuStyle(int index) {
  MenuStyle* style = menuStyles_[index].get();
  menu_->setStyle(style, style->bannerWidth());
  menuPreview_->setMenuStyle(style);
}

void Form1::Combo2Click(int index) {
  if (index < 0) return;
  write(saveini::kDblClick, QString::number(index));
}
