/*
 * Offers the double-click actions in a combo box and stores the chosen one's index. load() selects
 * the stored action through the same handler, which writes it again.
 */
#include "host/panel/OtherPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "host/DoubleClickActions.h"
#include "host/panel/PanelControls.h"

namespace langyu::clock {

OtherPage::OtherPage(const PanelContext& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 14);
  Combo2_ = named(new QComboBox(this), QStringLiteral("Combo2"));
  Combo2_->setMinimumWidth(160);
  layout->addWidget(new QLabel(QStringLiteral("双击时钟运行动作:"), this), 0, Qt::AlignTop);
  layout->addWidget(Combo2_, 0, Qt::AlignTop);
  layout->addStretch();

  // Filled before its handler listens, with no item chosen.
  Combo2_->addItems(doubleClickItems());
  // Undoes the selection of the first item that filling the box brings, so that a stored 0 is
  // still a change when load() sets it.
  Combo2_->setCurrentIndex(-1);
  Combo2_->setMaxVisibleItems(13);
  connect(Combo2_, &QComboBox::currentIndexChanged, this, [this](int index) { Combo2Click(index); });
}

void OtherPage::load(std::optional<int> doubleClickAction) {
  if (doubleClickAction) Combo2_->setCurrentIndex(*doubleClickAction);
}

void OtherPage::Combo2Click(int index) {
  if (index < 0) return;
  // What is stored is the position in doubleClickItems(), so reordering that list would change
  // what existing settings mean.
  panel_.write(saveini::kDblClick, QString::number(index));
}

}  // namespace langyu::clock
