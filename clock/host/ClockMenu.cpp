#include "ClockMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QWidget>

#include "MenuIconKeys.h"

namespace langyu::clock {

ClockMenu::ClockMenu(const QString& programFolder, QWidget* parent)
    : QObject(parent), programFolder_(programFolder), root_(new QMenu(parent)) {
  root_->setObjectName(QStringLiteral("menu"));
  menus_.append(root_);
  QMenu* m = root_;

  item(m, QStringLiteral("menu总在前"), QStringLiteral("总在前面"))->setCheckable(true);
  item(m, QStringLiteral("menu鼠标穿透"), QStringLiteral("鼠标穿透"))->setCheckable(true);
  QAction* embed = item(m, QStringLiteral("menu嵌入桌面"), QStringLiteral("嵌入桌面"));
  embed->setVisible(false);
  embed->setEnabled(false);
  item(m, QStringLiteral("menu最小化"), QStringLiteral("最 小 化"));
  item(m, QStringLiteral("menu随机介面"), QStringLiteral("随机介面"))->setCheckable(true);
  separator(m, QStringLiteral("menuLine00"));
  item(m, QStringLiteral("menu时钟设置"), QStringLiteral("时钟设置"));
  separator(m, QStringLiteral("menuLine01"));
  item(m, QStringLiteral("menu小闹钟"), QStringLiteral("小闹钟(&C)..."));
  item(m, QStringLiteral("menu秒表"), QStringLiteral("秒  表(&W)..."));
  item(m, QStringLiteral("menu万年历"), QStringLiteral("万年历(&K)..."));
  item(m, QStringLiteral("menu世界时间"), QStringLiteral("世界时间(&T)..."));
  item(m, QStringLiteral("menu时间设置"), QStringLiteral("时间设置..."));
  QMenu* voice = submenu(m, QStringLiteral("menu语音报时"), QStringLiteral("语音报时"));
  item(voice, QStringLiteral("menu靓女报时"), QStringLiteral("靓女报时"));
  item(voice, QStringLiteral("menu靓仔报时"), QStringLiteral("靓仔报时"));
  separator(m, QStringLiteral("menuLine02"));
  item(m, QStringLiteral("menu屏幕保护"), QStringLiteral("开启屏保"));
  item(m, QStringLiteral("menu锁定电脑"), QStringLiteral("锁定电脑"));
  item(m, QStringLiteral("menu关闭系统"), QStringLiteral("关闭系统(&X)..."));
  QMenu* cd = submenu(m, QStringLiteral("menu光驱控制"), QStringLiteral("光驱控制"));
  item(cd, QStringLiteral("menu弹出"), QStringLiteral("弹出 "));
  item(cd, QStringLiteral("menu关闭"), QStringLiteral("关闭 "));
  separator(m, QStringLiteral("menuLine03"));
  item(m, QStringLiteral("menu动态桌面"), QStringLiteral("动态桌面"))->setVisible(false);
  item(m, QStringLiteral("menu朗屿屏保设置"), QStringLiteral("Lumora..."));
  QMenu* wallpaper = submenu(m, QStringLiteral("menu墙纸设置"), QStringLiteral("墙纸设置..."));
  item(wallpaper, QStringLiteral("menu动态墙纸"), QStringLiteral("动态墙纸..."));
  item(wallpaper, QStringLiteral("menu系统墙纸设置"), QStringLiteral("系统墙纸设置..."));
  QMenu* savers = submenu(m, QStringLiteral("menu屏保设置"), QStringLiteral("留言屏保"));
  item(savers, QStringLiteral("menu男生版"), QStringLiteral("留言屏保（男生版）"));
  item(savers, QStringLiteral("menu女生版"), QStringLiteral("留言屏保（女生版）"));
  item(savers, QStringLiteral("menu屏保选择设置"), QStringLiteral("屏保选择设置..."));
  separator(m, QStringLiteral("menuLine04"));
  item(m, QStringLiteral("menu课程表"), QStringLiteral("课程表"));
  item(m, QStringLiteral("menu歌曲点播"), QStringLiteral("歌曲点播"));
  item(m, QStringLiteral("menu天气预报"), QStringLiteral("天气预报..."))->setVisible(false);
  separator(m, QStringLiteral("menuLine08"));
  QMenu* tools = submenu(m, QStringLiteral("menu工具箱"), QStringLiteral("工具箱"));
  item(tools, QStringLiteral("menu网络对时"), QStringLiteral("网络对时"));
  item(tools, QStringLiteral("menu抓图"), QStringLiteral("抓图"));
  separator(m, QStringLiteral("menuLine05"));
  QMenu* help = submenu(m, QStringLiteral("menu帮助主题"), QStringLiteral("帮助主题"));
  item(help, QStringLiteral("menu帮助"), QStringLiteral("帮助主题"));
  separator(help, QStringLiteral("menuLine06"));
  QMenu* feedback = submenu(help, QStringLiteral("menu用户反馈"), QStringLiteral("用户反馈"));
  item(feedback, QStringLiteral("menu错误报告"), QStringLiteral("错误报告"));
  item(feedback, QStringLiteral("menu意见或建议"), QStringLiteral("意见或建议"));
  item(help, QStringLiteral("menu访问主页"), QStringLiteral("访问主页"));
  item(m, QStringLiteral("menu关于"), QStringLiteral("关于(&A)..."));
  separator(m, QStringLiteral("menuLine07"));
  item(m, QStringLiteral("menu退出"), QStringLiteral("退出"));
}

ClockMenu::~ClockMenu() = default;

QIcon ClockMenu::iconFor(const QString& caption) const {
  const QString key = menuIconKey(caption);
  if (key.isEmpty()) return {};
  const QString path = menuIconPath(programFolder_, key);
  return QFileInfo::exists(path) ? QIcon(path) : QIcon();
}

QAction* ClockMenu::item(QMenu* parent, const QString& controlName, const QString& caption) {
  QAction* action = parent->addAction(iconFor(caption), caption);
  action->setObjectName(controlName);
  actions_.insert(controlName, action);
  return action;
}

QMenu* ClockMenu::submenu(QMenu* parent, const QString& controlName, const QString& caption) {
  QMenu* menu = parent->addMenu(iconFor(caption), caption);
  menu->setObjectName(controlName);
  menu->menuAction()->setObjectName(controlName);
  actions_.insert(controlName, menu->menuAction());
  menus_.append(menu);
  return menu;
}

void ClockMenu::separator(QMenu* parent, const QString& controlName) {
  QAction* line = parent->addSeparator();
  line->setObjectName(controlName);
  actions_.insert(controlName, line);
}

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
