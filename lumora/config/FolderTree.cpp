/*
 * Builds a folder tree that reads the disk one level at a time. Each item carries its path and a
 * flag telling whether its subfolders were read; expanding an item calls fillChildren, which reads
 * them once. selectPath walks down the same structure, reading levels as it goes, and selectedPath
 * returns the path stored in the chosen item.
 */
#include "config/FolderTree.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>

namespace langyu::lumora {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kFilledRole = Qt::UserRole + 1;

}  // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Connected before the home folder is expanded below, so that expanding it already reads its
  // subfolders.
  connect(this, &QTreeWidget::itemExpanded, this, &FolderTree::fillChildren);
  QTreeWidgetItem* home = addFolder(nullptr, QDir::homePath(), QDir::home().dirName());
  for (const QFileInfo& root : QDir::drives()) {
    // A root that is itself the home folder would otherwise be listed twice.
    if (root.absoluteFilePath() != QDir::homePath()) addFolder(nullptr, root.absoluteFilePath(), root.absoluteFilePath());
  }
  home->setExpanded(true);
}

QTreeWidgetItem* FolderTree::addFolder(QTreeWidgetItem* parent, const QString& path, const QString& label) {
  static const QIcon folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder);
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setText(0, label);
  item->setIcon(0, folderIcon);
  item->setData(0, kPathRole, path);
  item->setToolTip(0, path);
  // Shows an opener until the folder is read; a folder without subfolders loses it then.
  item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

void FolderTree::fillChildren(QTreeWidgetItem* item) {
  // The flag, not the child count, decides: an empty folder is not read again, and reopening a
  // folder adds no duplicates.
  if (item->data(0, kFilledRole).toBool()) return;
  item->setData(0, kFilledRole, true);
  const QString path = item->data(0, kPathRole).toString();
  const QStringList names =
      QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
  for (const QString& name : names) addFolder(item, QDir(path).filePath(name), name);
  item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

QString FolderTree::selectedPath() const {
  const QList<QTreeWidgetItem*> chosen = selectedItems();
  return chosen.isEmpty() ? QString() : chosen.front()->data(0, kPathRole).toString();
}

// Tries each top-level item in turn and goes down while the item's path leads to the wanted one.
// For "/srv/music/jazz" under the root "/", it passes "/srv" and "/srv/music". Folders opened on
// the way stay open even when the result is false.
bool FolderTree::selectPath(const QString& path) {
  const QString wanted = QDir::cleanPath(path);
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    for (;;) {
      const QString here = QDir::cleanPath(item->data(0, kPathRole).toString());
      if (here == wanted) {
        setCurrentItem(item);
        return true;
      }
      // The slash makes whole names match: "/srv/mus" does not lead to "/srv/music". A root
      // already ends in one.
      const QString prefix = here.endsWith(QLatin1Char('/')) ? here : here + QLatin1Char('/');
      if (!wanted.startsWith(prefix)) break;
      item->setExpanded(true);
      // The children are needed at once, whether or not expanding sent its signal; a folder
      // already read returns immediately.
      fillChildren(item);
      QTreeWidgetItem* next = nullptr;
      for (int c = 0; c < item->childCount() && !next; ++c) {
        const QString child = QDir::cleanPath(item->child(c)->data(0, kPathRole).toString());
        if (wanted == child || wanted.startsWith(child + QLatin1Char('/'))) next = item->child(c);
      }
      if (!next) break;
      item = next;
    }
  }
  return false;
}

}  // namespace langyu::lumora
