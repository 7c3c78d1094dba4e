/*
 * Folds two Qt signals into one clicked(): a changed row reports through currentRowChanged, a
 * click on the unchanged row through itemClicked, told apart by the row noted before the press.
 * Refilling and marking block the signals, so neither reports.
 */
#include "host/FileListBox.h"

#include <QMouseEvent>

namespace langyu::clock {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) emit clicked(row);
  });
  // A click on the entry that is already chosen changes no row; report it too.
  connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int clickedRow = row(item);
    if (clickedRow == rowBeforePress_) emit clicked(clickedRow);
  });
}

void FileListBox::setEntries(const QStringList& names) {
  const QSignalBlocker quiet(this);
  clear();
  addItems(names);
  setCurrentRow(-1);
}

void FileListBox::showChosen(const QString& name) {
  // MatchFixedString ignores case; without a match the current entry stays.
  const QList<QListWidgetItem*> found = findItems(name, Qt::MatchFixedString);
  if (found.isEmpty()) return;
  const QSignalBlocker quiet(this);
  setCurrentItem(found.first());
}

void FileListBox::setListIndex(int index) {
  if (index < 0 || index >= count()) return;
  if (index == currentRow()) {
    emit clicked(index);
  } else {
    setCurrentRow(index);
  }
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
  // Must come before the base class moves the row: with row 2 current, a press on 4 is reported by
  // the row change, and itemClicked compares 4 with 2 and stays silent.
  rowBeforePress_ = currentRow();
  QListWidget::mousePressEvent(event);
}

}  // namespace langyu::clock
