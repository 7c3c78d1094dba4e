#pragma once
// The folder tree of the folder chooser: the user's home folder and the
// file-system roots at the top, their folders below, read when a folder is
// first opened and not refreshed afterwards. Hidden folders are left out.
// A right click selects a folder as a left click does.

#include <QTreeWidget>

namespace langyu::lumora {

class FolderTree : public QTreeWidget {
  Q_OBJECT

 public:
  explicit FolderTree(QWidget* parent = nullptr);

  // The file-system path of the selected folder; empty when none is selected.
  // A root keeps its trailing slash ("/"), other folders have none.
  QString selectedPath() const;

  // Opens the tree down to `path` and selects it; false when it is not in the tree.
  bool selectPath(const QString& path);

 private:
  QTreeWidgetItem* addFolder(QTreeWidgetItem* parent, const QString& path, const QString& label);
  void fillChildren(QTreeWidgetItem* item);
};

}  // namespace langyu::lumora
