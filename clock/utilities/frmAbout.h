#pragma once
// The About box: borderless over its background picture, with the title,
// version, credit and contact lines, "确定" (Enter and Escape) and
// "系统信息(&S)..." that starts the system information tool.

#include <QDialog>
#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
 public:
  // `startSystemInformation` starts the tool and says whether it could;
  // `showMessage(text, title)` shows a message box without blocking.
  frmAbout(const QString& programFolder, std::function<bool()> startSystemInformation,
           std::function<void(const QString&, const QString&)> showMessage, QWidget* parent = nullptr);

  void cmdOKClick();  // also Enter; Escape closes the box as well
  void cmdSysInfoClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* label(const char* name, const QString& text, QRect where, double points, bool bold);
  QLabel* link(const char* name, const QString& text, QRect where);

  QPixmap background_;
  std::function<bool()> startSystemInformation_;
  std::function<void(const QString&, const QString&)> showMessage_;
};
