#pragma once
// A few items of the pop-up menu drawn in the chosen menu style, beside the
// style's combo box on the panel page "个性化菜单".

#include <QIcon>
#include <QWidget>

#include <vector>

namespace langyu::clock {

class MenuStyle;

class MenuStylePreview : public QWidget {
 public:
  struct Item {
    QString caption;  // "-" for a separator
    QIcon icon;
    bool submenu = false;
  };

  MenuStylePreview(std::vector<Item> items, QWidget* parent = nullptr);

  void setMenuStyle(const MenuStyle* style);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int itemHeight(const Item& item) const;

  std::vector<Item> items_;
  const MenuStyle* style_ = nullptr;
};

}  // namespace langyu::clock
