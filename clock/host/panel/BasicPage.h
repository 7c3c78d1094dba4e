#pragma once
// The panel page "基本设置": the switches of the tray animation, the hourly
// chime, starting with the session, auto-transparency and starting with the
// faces hidden. Each writes its key at once; the timers they run belong to
// Form1, which follows the switches' signals.

#include <QWidget>

#include "host/panel/PanelContext.h"

class QCheckBox;
class QLineEdit;

namespace langyu::clock {

class BasicPage : public QWidget {
  Q_OBJECT

 public:
  explicit BasicPage(const PanelContext& panel, QWidget* parent = nullptr);

  // The check boxes, which the start-up sets from save.ini one by one.
  QCheckBox* Check1() const { return Check1_; }
  QCheckBox* Check2() const { return Check2_; }
  QCheckBox* Check3() const { return Check3_; }
  QCheckBox* Check5() const { return Check5_; }
  QCheckBox* Check7() const { return Check7_; }

  void Check1Click(bool ticked);  // "启动时自动运行"
  void Check2Click(bool ticked);  // "自动透明"
  void Check3Click(bool ticked);  // "以最小化启动"
  void Check5Click(bool ticked);  // "整点报时"
  void Check7Click(bool ticked);  // "动态托盘"

 signals:
  void autoTransparencySwitched(bool on);  // Timer2
  void chimeSwitched(bool on);             // Timer1
  void trayAnimationSwitched(bool on);     // Timer3

 private:
  void connectHandlers();

  PanelContext panel_;
  QCheckBox* Check1_;
  QCheckBox* Check2_;
  QCheckBox* Check3_;
  QCheckBox* Check5_;
  QCheckBox* Check7_;
  QLineEdit* txtWin_;
};

}  // namespace langyu::clock
