/*
 * Lets QListWidget handle each press first, because only then does selectedIndex() read the new
 * selection that picked() reports.
 */
#include "config/MusicListBox.h"

namespace langyu::lumora {

int MusicListBox::selectedIndex() const {
  const QList<QListWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? -1 : row(chosen.front());
}

void MusicListBox::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  emit picked(selectedIndex());
}

void MusicListBox::keyPressEvent(QKeyEvent* event) {
  QListWidget::keyPressEvent(event);
  emit picked(selectedIndex());
}

}  // namespace langyu::lumora
