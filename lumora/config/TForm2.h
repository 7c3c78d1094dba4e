#pragma once
// The main settings window "设置：": a borderless picture of 545 x 452 with a
// page of twelve thumbnails of the picture folder, the scroll bar that pages
// through them, and the flat buttons 预览, 图片路径, 用户设置, 默认设置, 关于
// and 退出. Closing it ends the settings mode.
//
// It reloads (centres the settings windows, reads `dir`, lists the folder and
// shows its first page) when it first becomes active and whenever it becomes
// active after the folder chooser's 确定; returning from the other windows
// leaves the page as it is.
//
// A page's thumbnails are loaded off the window's thread (ThumbnailLoader):
// its cells empty at once and each fills as its picture is done; the
// thumbnails of a page left before they are done are dropped.

#include <array>
#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "config/SettingsServices.h"
#include "config/ThumbnailLoader.h"
#include "config/ThumbnailPaging.h"

class QLabel;
class QToolButton;

namespace langyu::lumora {

class PageScrollBar;
class TForm3;
class TForm4;
class TForm5;

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  TForm2(QString programFolder, const SettingsServices& services, TForm3& form3, TForm4& form4, TForm5& form5,
         QWidget* parent = nullptr);

  // State, for the companions and for tests.
  const QString& storedFolder() const { return edit1_; }        // Edit1
  const QStringList& pictureList() const { return memo1_; }     // Memo1
  const QString& reloadMarker() const { return edit2_; }        // Edit2
  const ThumbnailPaging& paging() const { return paging_; }
  bool pageLoading() const { return pagePending_ > 0; }  // some of the page's thumbnails are still to come

  QLabel* image(int number) const { return images_[number - 1]; }  // Image1 to Image12
  PageScrollBar* scrollBar1() const { return scrollBar_; }
  QToolButton* speedButton(int number) const;  // SpeedButton1 to SpeedButton6

 signals:
  void closed();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormActivate();
  void ScrollBar1StepDown();
  void ScrollBar1StepUp();
  void ScrollBar1ThumbReleased(int position);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void folderConfirmed(const QString& folder);

  void centreWindows();
  void readPictureList();
  void startFirstPage();
  void loadPage(int first);
  void thumbnailReady(std::uint64_t page, int slot, const std::optional<QImage>& thumbnail);
  void message(const QString& text);

  const QString programFolder_;
  const QString settingsPath_;
  const SettingsServices& services_;
  TForm3& form3_;
  TForm4& form4_;
  TForm5& form5_;

  QString edit1_;
  QStringList memo1_;
  QString edit2_ = QStringLiteral("1");
  ThumbnailPaging paging_;

  std::array<QLabel*, kThumbnailsPerPage> images_{};
  PageScrollBar* scrollBar_ = nullptr;
  std::array<QToolButton*, 6> buttons_{};

  std::uint64_t shownPage_ = 0;  // the loader's ticket of the page in the cells
  int pagePending_ = 0;
  // Last: destroyed first, it waits for its threads while the window is whole.
  ThumbnailLoader loader_;
};

}  // namespace langyu::lumora
