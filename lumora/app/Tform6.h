#pragma once
// The preview Form6 of the settings: the same show as the screen saver, in a
// black borderless window maximised over the screen that does not stay on
// top. It lists "*.jpg" and "*.bmp" pictures, a mouse event while its exit
// marker is empty closes it at once (its marker comes back after 1300 ms),
// closing only hides it and stops the music, and it checks the music only
// while it is shown. Created hidden; the settings window's 预览 calls
// startPreview().

#include <QImage>
#include <QWidget>

#include <mutex>

#include "app/ShowForm.h"

namespace langyu::lumora {

class Tform6 : public QWidget, private ShowWindow {
  Q_OBJECT

 public:
  Tform6(QString programFolder, platform::AudioPlayer& player, ShowRandom& random, QWidget* parent = nullptr);
  ~Tform6() override;

  // The exit marker set, Timer3 and Timer5 off, the window shown; the show
  // starts when it becomes active.
  void startPreview();

  ShowForm& form() { return form_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void makeArea();
  // Animation thread.
  void takeFrame(const pixels::Raster& frame, const std::vector<pixels::PixelRect>& changed);

  // ShowWindow
  void closeWindow() override { close(); }
  void maximize() override;
  void setCursorHidden(bool hidden) override;
  bool shown() const override { return isVisible(); }

  std::mutex frameMutex_;
  QImage frame_;  // what the area shows, guarded by frameMutex_
  ShowForm form_;
};

}  // namespace langyu::lumora
