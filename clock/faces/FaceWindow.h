#pragma once
// The common part of the three face windows Form2, Form3 and Form4: a
// borderless, skin-shaped, layered window outside the task bar that reads its
// whole state from save.ini when it loads. Form1 creates a face, calls load(),
// shows it, and closes it by destroying it.

#include <QRgb>
#include <QWidget>

#include <memory>

namespace langyu::platform {
class TimeSource;
}

namespace langyu::clock {

struct FaceHost;

class FaceWindow : public QWidget {
 public:
  // 1 = Form2 (analog), 2 = Form3 (cartoon analog), 3 = Form4 (cartoon digital):
  // the N of the settings section SkinN and of the skin folder Skins/SkinN.
  virtual int faceNumber() const = 0;

  // The load sequence. False when the skin picture cannot be loaded: the face
  // then stays closed (Form1 destroys it and goes on).
  virtual bool load() = 0;

  // Layered opacity, 1 to 255.
  virtual void setAlpha(int alpha) = 0;
  // Into the top-most band or out of it, without moving or sizing.
  virtual void setStayOnTop(bool onTop) = 0;
  // False: the face ignores the mouse and clicks reach the window below.
  virtual void setMouseInputEnabled(bool enabled) = 0;
  // Hand colour as stored (0x00BBGGRR); hand 0 second, 1 minute, 2 hour.
  // Only the analog faces have hands; Form4 ignores it.
  virtual void setHandColour(int hand, quint32 colorRef) = 0;

 protected:
  using QWidget::QWidget;
};

// Creates face N (1 to 3), not yet loaded or shown.
std::unique_ptr<FaceWindow> createFace(int faceNumber, FaceHost& host, const QString& programFolder,
                                       const langyu::platform::TimeSource& time);

}  // namespace langyu::clock
