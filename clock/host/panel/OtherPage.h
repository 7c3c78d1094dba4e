#pragma once
// The panel page "其它": what a double click on a face does.

#include <QWidget>

#include <optional>

#include "host/panel/PanelContext.h"

class QComboBox;

namespace langyu::clock {

class OtherPage : public QWidget {
 public:
  explicit OtherPage(const PanelContext& panel, QWidget* parent = nullptr);

  // Selects the stored action, which runs Combo2Click; without one no item stays chosen.
  void load(std::optional<int> doubleClickAction);

  void Combo2Click(int index);  // "双击时钟运行动作:"

 private:
  PanelContext panel_;
  QComboBox* Combo2_;
};

}  // namespace langyu::clock
