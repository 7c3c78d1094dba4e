#pragma once
// The pop-up menu of Clock: the whole tree with its captions, hidden items and
// tick marks. Code names each item by MenuItem; the captions are data of the
// tree, and each item's QAction carries its control name as object name
// ("menu总在前", "menu退出", ...). Form1 connects the commands.

#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>

#include <array>

class QAction;
class QStyle;

namespace langyu::clock {

// The named items of the menu, commands and submenus, in menu order.
enum class MenuItem {
  StayOnTop,        // 总在前面
  ClickThrough,     // 鼠标穿透
  EmbedInDesktop,   // 嵌入桌面 (hidden)
  Minimize,         // 最 小 化
  RandomSkins,      // 随机介面
  ClockSettings,    // 时钟设置
  Alarm,            // 小闹钟(&C)...
  Stopwatch,        // 秒  表(&W)...
  Calendar,         // 万年历(&K)...
  WorldTime,        // 世界时间(&T)...
  TimeSettings,     // 时间设置...
  VoiceMenu,        // 语音报时 (submenu)
  FemaleVoice,      // 靓女报时
  MaleVoice,        // 靓仔报时
  ScreenSaver,      // 开启屏保
  LockComputer,     // 锁定电脑
  ShutDown,         // 关闭系统(&X)...
  CdMenu,           // 光驱控制 (submenu)
  CdOpen,           // 弹出
  CdClose,          // 关闭
  LiveDesktop,      // 动态桌面 (hidden)
  LumoraSettings,   // Lumora...
  WallpaperMenu,    // 墙纸设置... (submenu)
  LiveWallpaper,    // 动态墙纸...
  SystemWallpaper,  // 系统墙纸设置...
  MessageSaverMenu, // 留言屏保 (submenu)
  MessageSaverMale,   // 留言屏保（男生版）
  MessageSaverFemale, // 留言屏保（女生版）
  ScreenSaverChoice,  // 屏保选择设置...
  Timetable,        // 课程表
  SongPlayer,       // 歌曲点播
  Weather,          // 天气预报... (hidden)
  ToolsMenu,        // 工具箱 (submenu)
  TimeSync,         // 网络对时
  ScreenGrab,       // 抓图
  HelpMenu,         // 帮助主题 (submenu)
  Help,             // 帮助主题
  FeedbackMenu,     // 用户反馈 (submenu)
  ErrorReport,      // 错误报告
  Suggestion,       // 意见或建议
  HomePage,         // 访问主页
  About,            // 关于(&A)...
  Exit,             // 退出
};
inline constexpr int kMenuItemCount = static_cast<int>(MenuItem::Exit) + 1;

class ClockMenu : public QObject {
 public:
  // Icons come from the image list in the program folder (MenuIconKeys.h).
  ClockMenu(const QString& programFolder, QWidget* parent);
  ~ClockMenu() override;

  QMenu* menu() const { return root_; }
  // The item's action; for a submenu, its menu action.
  QAction* action(MenuItem item) const { return actions_[static_cast<std::size_t>(item)]; }

  // Draws the menu and every submenu in `style`, which must outlive the menu.
  // The style's side banner, if it has one, gets room at the left.
  void setStyle(QStyle* style, int bannerWidth);

  // Opens the menu at a point of the screen; returns at once.
  void popUp(const QPoint& globalPosition);

 private:
  QIcon iconFor(const QString& caption) const;

  QString programFolder_;
  QMenu* root_;
  QList<QMenu*> menus_;
  std::array<QAction*, kMenuItemCount> actions_{};
};

}  // namespace langyu::clock
