#pragma once
// The panel page "自动透明设置": the auto-transparency period, checked and
// stored by its buttons (Timer2 takes it up at start and on "关闭(&C)"), and
// the resting opacity the faces fall back to.

#include <QString>
#include <QWidget>

#include <optional>

#include "host/panel/PanelContext.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace langyu::clock {

class AutoAlphaPage : public QWidget {
 public:
  explicit AutoAlphaPage(const PanelContext& panel, QWidget* parent = nullptr);

  // The stored resting opacity, when there is one, and the period as typed.
  void load(std::optional<int> autoAlpha, const QString& period);

  // The period in the text box, as typed.
  QString period() const;
  void showPeriod(const QString& period);

  void HScroll2Change(int value);  // "透明度(20-150)"
  void Command3Click();            // "默认(5000)"
  void Command4Click();            // "确实"

 private:
  PanelContext panel_;
  QLineEdit* Text_autoAlphaTimer_;
  QPushButton* Command3_;
  QPushButton* Command4_;
  QScrollBar* HScroll2_;
  QLabel* Label4_;
};

}  // namespace langyu::clock
