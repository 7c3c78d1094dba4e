#pragma once
// The panel page "整点报时设置": what the hourly chime sounds (either voice or
// a sound file of the user's), with buttons that try each out.

#include <QString>
#include <QWidget>

#include "host/panel/PanelContext.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace langyu::clock {

class ChimePage : public QWidget {
 public:
  explicit ChimePage(const PanelContext& panel, QWidget* parent = nullptr);

  // Selects the stored sound kind (1, 2 or 3; "靓仔报时" for any other) and shows the sound file.
  void load(int soundOption, const QString& soundFile);

  // The path in Text1: what the chime and "试听" play.
  QString soundFile() const;

  void Option1Click();   // "靓仔报时"
  void Option2Click();   // "靓女报时"
  void Option3Click();   // "个性化铃声"
  void Command2Click();  // "浏览"
  void Command5Click();  // "试听"
  void Command6Click();  // "试报", the male voice
  void Command7Click();  // "试报", the female voice
  void Command8Click();  // "停止"

 private:
  void connectMediaPlayer();

  PanelContext panel_;
  bool auditioning_ = false;  // the sound playing was started by "试听"
  QRadioButton* Option1_;
  QRadioButton* Option2_;
  QRadioButton* Option3_;
  QButtonGroup* soundKinds_;
  QLineEdit* Text1_;
  QPushButton* Command2_;
  QPushButton* Command5_;
  QPushButton* Command6_;
  QPushButton* Command7_;
  QPushButton* Command8_;
};

}  // namespace langyu::clock
