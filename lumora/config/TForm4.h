#pragma once
// The folder chooser "请选择你的图片路径：": a folder tree and the buttons
// "退 出" (hides the window, nothing written) and "确 定" (hands the selected
// folder, or an empty text when none is selected, to whoever listens; that
// handler stores it and hides the window).

#include <QWidget>

class QPushButton;

namespace langyu::lumora {

class FolderTree;

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  FolderTree* shellTreeView1() const { return tree_; }
  QPushButton* bitBtn1() const { return cancel_; }
  QPushButton* bitBtn2() const { return ok_; }

 signals:
  void folderConfirmed(const QString& folder);

 protected:
  // Enter presses 确 定 and Escape 退 出, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BitBtn1Click();
  void BitBtn2Click();

  FolderTree* tree_;
  QPushButton* cancel_;
  QPushButton* ok_;
};

}  // namespace langyu::lumora
