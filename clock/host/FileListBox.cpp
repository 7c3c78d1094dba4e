#include "FileListBox.h"

#include <QDir>
#include <QMouseEvent>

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

void FileListBox::setFolder(const QString& folder, const QString& patterns) {
  const QSignalBlocker quiet(this);
  clear();
  const QDir dir(folder);
  addItems(dir.entryList(patterns.split(u';', Qt::SkipEmptyParts), QDir::Files, QDir::Name | QDir::IgnoreCase));
  setCurrentRow(-1);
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
  rowBeforePress_ = currentRow();
  QListWidget::mousePressEvent(event);
}
