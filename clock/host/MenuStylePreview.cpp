/*
 * Paints a sample menu without opening one, by calling the same MenuStyle methods a real menu
 * uses: panel, then items from top to bottom, then frame. The style is held by pointer and not
 * owned, so it must outlive its use here or be replaced through setMenuStyle. With no style set,
 * nothing is painted.
 */
#include "host/MenuStylePreview.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

#include "host/MenuStyle.h"

namespace langyu::clock {
namespace {

constexpr int kWidth = 168;
// A separator at this index would show no highlight, because MenuStyle draws separators before it
// looks at the selection.
constexpr int kHighlighted = 1;  // the second item shows the highlight

}  // namespace

MenuStylePreview::MenuStylePreview(std::vector<Item> items, QWidget* parent) : QWidget(parent), items_(std::move(items)) {
  // Relies on items_ being filled already, since sizeHint() adds up its entries.
  setFixedSize(sizeHint());
}

void MenuStylePreview::setMenuStyle(const MenuStyle* style) {
  style_ = style;
  update();
}

// Heights must agree with MenuStyle::sizeFromContents, which is not called here.
int MenuStylePreview::itemHeight(const Item& item) const {
  return item.caption == u"-" ? 7 : (style_ ? menuLook(style_->styleIndex()).itemHeight : 22);
}

QSize MenuStylePreview::sizeHint() const {
  // The tallest of the five looks, so the page does not jump between styles.
  int height = 0;
  // 24 is the largest itemHeight in the table of looks; a taller look needs a larger number here.
  for (const Item& item : items_) height += item.caption == u"-" ? 7 : 24;
  // The 10 covers frame and margin at both ends, which take 2 * (2 + 1) = 6 pixels in the raised
  // look and 2 * (1 + 3) = 8 in the others.
  return {kWidth, height + 10};
}

void MenuStylePreview::paintEvent(QPaintEvent*) {
  if (!style_) return;
  QPainter painter(this);
  const int frame = style_->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, nullptr);
  const int margin = style_->pixelMetric(QStyle::PM_MenuVMargin, nullptr, nullptr);
  const int hmargin = style_->pixelMetric(QStyle::PM_MenuHMargin, nullptr, nullptr);
  int contentHeight = 0;
  for (const Item& item : items_) contentHeight += itemHeight(item);
  const QRect menuRect(0, 0, kWidth, contentHeight + 2 * (frame + margin));

  QStyleOption panel;
  panel.initFrom(this);
  panel.rect = menuRect;
  style_->drawPrimitive(QStyle::PE_PanelMenu, &panel, &painter, this);

  int y = frame + margin;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.state = QStyle::State_Enabled;
    if (int(i) == kHighlighted) option.state |= QStyle::State_Selected;
    // Items start to the right of the banner: look 2 gives x = 1 + 0 + 24 = 25 and a width of 168
    // - 2 - 24 = 142.
    option.rect = QRect(frame + hmargin + style_->bannerWidth(), y,
                        kWidth - 2 * (frame + hmargin) - style_->bannerWidth(), itemHeight(item));
    option.font = font();
    option.fontMetrics = fontMetrics();
    if (item.caption == u"-") {
      option.menuItemType = QStyleOptionMenuItem::Separator;
    } else {
      option.menuItemType = item.submenu ? QStyleOptionMenuItem::SubMenu : QStyleOptionMenuItem::Normal;
      option.text = item.caption;
      option.icon = item.icon;
    }
    option.checkType = QStyleOptionMenuItem::NotCheckable;
    style_->drawControl(QStyle::CE_MenuItem, &option, &painter, this);
    y += itemHeight(item);
  }
  // Must follow the panel, whose fill covers the edge pixels too.
  style_->drawPrimitive(QStyle::PE_FrameMenu, &panel, &painter, this);
}

}  // namespace langyu::clock
