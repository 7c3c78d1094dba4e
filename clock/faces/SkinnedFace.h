#pragma once
// What Form2, Form3 and Form4 share: the load sequence (skin picture as size,
// background and shape, opacity, position, stay-on-top, mouse input and the
// auto-transparency timer state), dragging with the left button, the pop-up
// menu on the right button, the double-click action and the hover step of
// auto-transparency. The face kinds add what they draw over the skin.

#include <QPixmap>

#include "faces/FaceWindow.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "widgets/WindowDrag.h"

namespace langyu::clock {

class SkinnedFace : public FaceWindow {
 public:
  int faceNumber() const override { return faceNumber_; }
  bool load() override;
  void setAlpha(int alpha) override;
  void setStayOnTop(bool onTop) override;
  void setMouseInputEnabled(bool enabled) override;
  void setHandColour(int, quint32) override {}

 protected:
  SkinnedFace(int faceNumber, const QString& caption, FaceHost& host, const QString& programFolder);

  langyu::clock::saveini::FaceKeys keys() const;  // section SkinN of save.ini
  QString skinFolder() const;  // program folder + "/Skins/SkinN"
  CIniFile& settings() { return settings_; }

  // The face kind's own load steps: after the opacity (Form4's digit strip),
  // and last (hand colours, the clock timer).
  virtual void loadAfterOpacity() {}
  virtual void loadLast() = 0;

  virtual void paintBackground(QPainter& painter);
  virtual void paintContents(QPainter& painter) = 0;

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool loadSkin();
  void applyOpacityFromFile();
  void applyPositionFromFile();
  void applyWindowEffectsFromFile();
  void setWindowFlagLive(Qt::WindowType flag, bool on);

  bool onFace(QPointF position) const;
  void writePosition();
  void hoverStep(QPointF position);

  const int faceNumber_;
  FaceHost& host_;
  const QString programFolder_;
  CIniFile settings_;
  QPixmap skin_;

  widgets::WindowDrag drag_{*this};
};

}  // namespace langyu::clock
