/*
 * Builds the whole pop-up menu from one flat table, in which a depth number on each row stands for
 * the nesting. The constructor walks the table once, keeps a stack of open submenus to find each
 * row's parent, and files the resulting action under its MenuItem for later lookup. Every menu
 * made on the way is also kept in a list, because style and margins have to be set on each one
 * separately. Icons are looked up by caption while the rows are added.
 */
#include "host/ClockMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

#include <iterator>

#include "host/MenuIconKeys.h"

namespace langyu::clock {
namespace {

enum class Kind { Item, Submenu, Separator };

// Bits, so that a row can combine them, as Hidden | Disabled does.
enum Flag { Plain = 0, Checkable = 1, Hidden = 2, Disabled = 4 };

// One row of the tree: its depth (0 = the menu itself, 1 = inside the last
// submenu above at depth 0, ...), the control name and the caption.
struct Row {
  int depth;
  Kind kind;
  MenuItem item;  // not used for separators
  const char16_t* controlName;
  const char16_t* caption;
  int flags = Plain;
};

// The item is only a filler to complete the row. The constructor moves on before it stores an
// action for a separator, so the real Exit entry is not overwritten.
constexpr Row separator(int depth, const char16_t* controlName) {
  return {depth, Kind::Separator, MenuItem::Exit, controlName, u""};
}

using enum MenuItem;

// Row order is menu order, and the rows of a submenu must directly follow it, one level deeper.
// Each MenuItem needs exactly one row: a second would replace the first in the action table, and
// an item without a row would leave a null action.
const Row kRows[] = {
    {0, Kind::Item, StayOnTop, u"menu总在前", u"总在前面", Checkable},
    {0, Kind::Item, ClickThrough, u"menu鼠标穿透", u"鼠标穿透", Checkable},
    {0, Kind::Item, EmbedInDesktop, u"menu嵌入桌面", u"嵌入桌面", Hidden | Disabled},
    {0, Kind::Item, Minimize, u"menu最小化", u"最 小 化"},
    {0, Kind::Item, RandomSkins, u"menu随机介面", u"随机介面", Checkable},
    separator(0, u"menuLine00"),
    {0, Kind::Item, ClockSettings, u"menu时钟设置", u"时钟设置"},
    separator(0, u"menuLine01"),
    {0, Kind::Item, Alarm, u"menu小闹钟", u"小闹钟(&C)..."},
    {0, Kind::Item, Stopwatch, u"menu秒表", u"秒  表(&W)..."},
    {0, Kind::Item, Calendar, u"menu万年历", u"万年历(&K)..."},
    {0, Kind::Item, WorldTime, u"menu世界时间", u"世界时间(&T)..."},
    {0, Kind::Item, TimeSettings, u"menu时间设置", u"时间设置..."},
    {0, Kind::Submenu, VoiceMenu, u"menu语音报时", u"语音报时"},
    {1, Kind::Item, FemaleVoice, u"menu靓女报时", u"靓女报时"},
    {1, Kind::Item, MaleVoice, u"menu靓仔报时", u"靓仔报时"},
    separator(0, u"menuLine02"),
    {0, Kind::Item, ScreenSaver, u"menu屏幕保护", u"开启屏保"},
    {0, Kind::Item, LockComputer, u"menu锁定电脑", u"锁定电脑"},
    {0, Kind::Item, ShutDown, u"menu关闭系统", u"关闭系统(&X)..."},
    {0, Kind::Submenu, CdMenu, u"menu光驱控制", u"光驱控制"},
    {1, Kind::Item, CdOpen, u"menu弹出", u"弹出 "},
    {1, Kind::Item, CdClose, u"menu关闭", u"关闭 "},
    separator(0, u"menuLine03"),
    {0, Kind::Item, LiveDesktop, u"menu动态桌面", u"动态桌面", Hidden},
    {0, Kind::Item, LumoraSettings, u"menu朗屿屏保设置", u"Lumora..."},
    {0, Kind::Submenu, WallpaperMenu, u"menu墙纸设置", u"墙纸设置..."},
    {1, Kind::Item, LiveWallpaper, u"menu动态墙纸", u"动态墙纸..."},
    {1, Kind::Item, SystemWallpaper, u"menu系统墙纸设置", u"系统墙纸设置..."},
    {0, Kind::Submenu, MessageSaverMenu, u"menu屏保设置", u"留言屏保"},
    {1, Kind::Item, MessageSaverMale, u"menu男生版", u"留言屏保（男生版）"},
    {1, Kind::Item, MessageSaverFemale, u"menu女生版", u"留言屏保（女生版）"},
    {1, Kind::Item, ScreenSaverChoice, u"menu屏保选择设置", u"屏保选择设置..."},
    separator(0, u"menuLine04"),
    {0, Kind::Item, Timetable, u"menu课程表", u"课程表"},
    {0, Kind::Item, SongPlayer, u"menu歌曲点播", u"歌曲点播"},
    {0, Kind::Item, Weather, u"menu天气预报", u"天气预报...", Hidden},
    separator(0, u"menuLine08"),
    {0, Kind::Submenu, ToolsMenu, u"menu工具箱", u"工具箱"},
    {1, Kind::Item, TimeSync, u"menu网络对时", u"网络对时"},
    {1, Kind::Item, ScreenGrab, u"menu抓图", u"抓图"},
    separator(0, u"menuLine05"),
    {0, Kind::Submenu, HelpMenu, u"menu帮助主题", u"帮助主题"},
    {1, Kind::Item, Help, u"menu帮助", u"帮助主题"},
    separator(1, u"menuLine06"),
    {1, Kind::Submenu, FeedbackMenu, u"menu用户反馈", u"用户反馈"},
    {2, Kind::Item, ErrorReport, u"menu错误报告", u"错误报告"},
    {2, Kind::Item, Suggestion, u"menu意见或建议", u"意见或建议"},
    {1, Kind::Item, HomePage, u"menu访问主页", u"访问主页"},
    {0, Kind::Item, About, u"menu关于", u"关于(&A)..."},
    separator(0, u"menuLine07"),
    {0, Kind::Item, Exit, u"menu退出", u"退出"},
};

}  // namespace

// The root menu is a child of the parent widget and the submenus are children of their menus, so
// this object deletes none of them itself.
ClockMenu::ClockMenu(const QString& programFolder, QWidget* parent)
    : QObject(parent), programFolder_(programFolder), root_(new QMenu(parent)) {
  root_->setObjectName(QStringLiteral("menu"));
  menus_.append(root_);
  // The menu each depth adds to: the last submenu opened one level up.
  QList<QMenu*> open{root_};
  for (const Row& row : kRows) {
    // Cutting the stack to depth + 1 closes the deeper submenus. After the feedback rows at depth
    // 2 it holds root, help and feedback; the home page row at depth 1 cuts it to two, so help is
    // the parent again. A row that skipped a level would make this grow the list with a null menu.
    open.resize(row.depth + 1);
    QMenu* parentMenu = open.back();
    const QString name = QString::fromUtf16(row.controlName);
    const QString caption = QString::fromUtf16(row.caption);
    QAction* action = nullptr;
    switch (row.kind) {
      case Kind::Separator:
        parentMenu->addSeparator()->setObjectName(name);
        // Continues the row loop, not just the switch: a separator takes no flags and has no slot
        // in the action table.
        continue;
      case Kind::Submenu: {
        QMenu* menu = parentMenu->addMenu(iconFor(caption), caption);
        menu->setObjectName(name);
        menus_.append(menu);
        open.append(menu);
        // A submenu is represented by the action that opens it, so the naming and flags below
        // apply to it as to a plain item.
        action = menu->menuAction();
        break;
      }
      case Kind::Item:
        action = parentMenu->addAction(iconFor(caption), caption);
        break;
    }
    action->setObjectName(name);
    action->setCheckable(row.flags & Checkable);
    if (row.flags & Hidden) action->setVisible(false);
    if (row.flags & Disabled) action->setEnabled(false);
    actions_[static_cast<std::size_t>(row.item)] = action;
  }
}

ClockMenu::~ClockMenu() = default;

// Gives an empty icon when the caption has no key or the picture file does not exist; the entry is
// then added without one.
QIcon ClockMenu::iconFor(const QString& caption) const {
  const QString key = menuIconKey(caption);
  if (key.isEmpty()) return {};
  const QString path = menuIconPath(programFolder_, key);
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

// Qt does not pass a widget's own style on to its children, hence the loop over the submenus too.
void ClockMenu::setStyle(QStyle* style, int bannerWidth) {
  for (QMenu* menu : menus_) {
    menu->setStyle(style);
    menu->setContentsMargins(bannerWidth, 0, 0, 0);
  }
}

void ClockMenu::popUp(const QPoint& globalPosition) {
  root_->popup(globalPosition);
  root_->activateWindow();
}

}  // namespace langyu::clock
