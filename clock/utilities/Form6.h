#pragma once
// The stopwatch window "秒表": minutes, seconds and hundredths on one line,
// four buttons below. Closing it discards the measurement.

#include <QWidget>

#include "utilities/Stopwatch.h"

class DigitLabel;
class QLabel;
class QPushButton;
class QTimer;

class Form6 : public QWidget {
 public:
  // `steadyMsecs` is the steady clock the measurement runs on.
  explicit Form6(langyu::clock::Stopwatch::SteadyClock steadyMsecs = {}, QWidget* parent = nullptr);

  void Command1Click();  // "开始计时"
  void Command2Click();  // "停止"
  void Command3Click();  // "复位"
  void Command4Click();  // "开始"
  void Timer1Timer();

 private:
  template <typename Label>
  Label* label(const char* name, const QString& text, const char* family, int leftTwips, int widthTwips);
  QPushButton* button(const char* name, const QString& caption, int leftTwips, int widthTwips);
  void showState();

  langyu::clock::Stopwatch stopwatch_;
  // The digits repaint up to a hundred times a second; the units never.
  DigitLabel* LabelM_ = nullptr;
  DigitLabel* LabelS_ = nullptr;
  DigitLabel* LabelMS_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QTimer* Timer1_ = nullptr;
};
