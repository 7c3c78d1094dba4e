/*
 * Offers the menu styles in a combo box and applies the chosen one to the pop-up menu and to a
 * sample beside it. The page builds and owns all the styles, while menu and preview are handed
 * plain pointers to them. A choice, by the user or by load(), goes through Combo1Click, which
 * stores the index and then applies the style.
 */
#include "host/panel/MenuStylePage.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <vector>

#include "host/ClockMenu.h"
#include "host/MenuStylePreview.h"
#include "host/PanelState.h"
#include "host/panel/PanelControls.h"

namespace langyu::clock {

// Every style a stored menustyle may name has its item.
static_assert(kLastMenuStyle == kMenuStyleCount - 1);

MenuStylePage::MenuStylePage(const PanelContext& panel, ClockMenu& menu, QWidget* parent)
    : QWidget(parent), panel_(panel), menu_(menu) {
  // Built before anything is applied, since applyMenuStyle(0) below already needs the first one.
  // The position in the array is the number that gets stored.
  for (int i = 0; i < kMenuStyleCount; ++i) styles_[i] = std::make_unique<MenuStyle>(i);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  auto* styles = new QGroupBox(QStringLiteral("菜单风格"), this);
  auto* stylesLayout = new QHBoxLayout(styles);
  Combo1_ = named(new QComboBox(styles), QStringLiteral("Combo1"));
  Combo1_->setMinimumWidth(140);
  std::vector<MenuStylePreview::Item> sample;
  // A few items of the menu itself, with a separator (no item) before the last.
  const std::optional<MenuItem> shown[] = {MenuItem::ClockSettings, MenuItem::Alarm, MenuItem::VoiceMenu, std::nullopt,
                                           MenuItem::Exit};
  for (const std::optional<MenuItem>& item : shown) {
    if (!item) {
      sample.push_back({QStringLiteral("-"), {}, false});
      continue;
    }
    // Text, icon and submenu mark are read once, here, so the menu must have its items before this
    // page is built.
    const QAction* action = menu_.action(*item);
    sample.push_back({action->text(), action->icon(), action->menu() != nullptr});
  }
  menuPreview_ = new MenuStylePreview(std::move(sample), styles);
  stylesLayout->setContentsMargins(12, 8, 12, 10);
  stylesLayout->addWidget(Combo1_, 0, Qt::AlignTop);
  stylesLayout->addStretch();
  stylesLayout->addWidget(menuPreview_, 0, Qt::AlignTop);
  stylesLayout->addStretch();
  layout->addWidget(styles);
  layout->addStretch();

  // Applied directly and not through the combo box, so the default is never written as if it had
  // been chosen.
  applyMenuStyle(0);
  // Filled before its handler listens, with no item chosen.
  for (int i = 1; i <= kMenuStyleCount; ++i) Combo1_->addItem(QStringLiteral("风格%1").arg(i));
  // Adding the first item to an empty combo box makes it current. Going back to -1 lets a stored
  // style 0 still count as a change and run the handler.
  Combo1_->setCurrentIndex(-1);
  connect(Combo1_, &QComboBox::currentIndexChanged, this, [this](int index) { Combo1Click(index); });
}

MenuStylePage::~MenuStylePage() = default;

void MenuStylePage::load(std::optional<int> menuStyle) {
  if (menuStyle) Combo1_->setCurrentIndex(*menuStyle);
}

void MenuStylePage::Combo1Click(int index) {
  // -1 means that no item is chosen; it must be neither stored nor used as an array index.
  if (index < 0) return;
  panel_.write(saveini::kMenuStyle, QString::number(index));
  applyMenuStyle(index);
}

// Takes an index from 0 to kMenuStyleCount - 1 and does not check it. The banner width goes along
// with the style, as it can differ between styles.
void MenuStylePage::applyMenuStyle(int index) {
  MenuStyle* style = styles_[index].get();
  menu_.setStyle(style, style->bannerWidth());
  menuPreview_->setMenuStyle(style);
}

}  // namespace langyu::clock
