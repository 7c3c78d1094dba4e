/*
 * Lays out a folder tree above two buttons and turns clicks and keys into one of two results:
 * closing the window, or a signal carrying the selected path. It stores nothing itself and does
 * not check the path.
 */
#include "config/TForm4.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "config/WindowButtons.h"
#include "config/FolderTree.h"

namespace langyu::lumora {

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Form4"));
  setWindowTitle(QStringLiteral("请选择你的图片路径："));
  setFixedSize(282, 257);
  tree_ = new FolderTree(this);
  tree_->setObjectName(QStringLiteral("ShellTreeView1"));
  tree_->setGeometry(8, 8, 265, 177);
  tree_->setFont(songTiPixels(13));
  tree_->setIndentation(19);

  cancel_ = new QPushButton(QStringLiteral("退 出"), this);
  cancel_->setObjectName(QStringLiteral("BitBtn1"));
  cancel_->setGeometry(40, 216, 75, 25);
  cancel_->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  ok_ = new QPushButton(QStringLiteral("确 定"), this);
  ok_->setObjectName(QStringLiteral("BitBtn2"));
  ok_->setGeometry(168, 216, 75, 25);
  ok_->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  connect(cancel_, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
  connect(ok_, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
}

// A key that the helper does not take goes on to QWidget for its usual handling.
void TForm4::keyPressEvent(QKeyEvent* event) {
  if (pressDialogButton(event->key(), ok_, cancel_)) return;
  QWidget::keyPressEvent(event);
}

void TForm4::BitBtn1Click() { close(); }

// No close() follows the signal, so the window stays open until the receiver hides it.
void TForm4::BitBtn2Click() { emit folderConfirmed(tree_->selectedPath()); }

}  // namespace langyu::lumora
