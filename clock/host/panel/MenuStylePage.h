#pragma once
// The panel page "个性化菜单": the five menu styles, the chosen one drawing the
// pop-up menu and a preview of a few of its items beside the combo box.

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

#include "host/MenuStyle.h"
#include "host/panel/PanelContext.h"

class QComboBox;

namespace langyu::clock {

class ClockMenu;
class MenuStylePreview;

class MenuStylePage : public QWidget {
 public:
  // Styles the menu with the first style until one is chosen.
  MenuStylePage(const PanelContext& panel, ClockMenu& menu, QWidget* parent = nullptr);
  ~MenuStylePage() override;

  // Selects the stored style, which runs Combo1Click; without one no item stays chosen.
  void load(std::optional<int> menuStyle);

  void Combo1Click(int index);  // "菜单风格"

 private:
  void applyMenuStyle(int index);

  PanelContext panel_;
  ClockMenu& menu_;
  std::array<std::unique_ptr<MenuStyle>, kMenuStyleCount> styles_;
  QComboBox* Combo1_;
  MenuStylePreview* menuPreview_;
};

}  // namespace langyu::clock
