#pragma once
// The pop-up menu of Clock: the whole tree with its captions, hidden items and
// tick marks. Each item is a QAction whose object name is its control name
// ("menu总在前", "menu退出", ...); Form1 connects the commands.

#include <QHash>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QString>

class QAction;
class QStyle;

namespace langyu::clock {

class ClockMenu : public QObject {
 public:
  // Icons come from the image list in the program folder (MenuIconKeys.h).
  ClockMenu(const QString& programFolder, QWidget* parent);
  ~ClockMenu() override;

  QMenu* menu() const { return root_; }
  // The item of a control name; nullptr for an unknown name.
  QAction* action(const QString& controlName) const { return actions_.value(controlName); }

  // Draws the menu and every submenu in `style`, which must outlive the menu.
  // The style's side banner, if it has one, gets room at the left.
  void setStyle(QStyle* style, int bannerWidth);

  // Opens the menu at a point of the screen; returns at once.
  void popUp(const QPoint& globalPosition);

 private:
  QMenu* submenu(QMenu* parent, const QString& controlName, const QString& caption);
  QAction* item(QMenu* parent, const QString& controlName, const QString& caption);
  void separator(QMenu* parent, const QString& controlName);
  QIcon iconFor(const QString& caption) const;

  QString programFolder_;
  QMenu* root_;
  QList<QMenu*> menus_;
  QHash<QString, QAction*> actions_;
};

}  // namespace langyu::clock
