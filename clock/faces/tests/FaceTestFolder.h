#pragma once
// A program folder for face tests: save.ini written through CIniFile, and
// small skins and digit strips drawn by the test so that every pixel is known.

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "faces/FaceHost.h"
#include "platform/TimeSource.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/TempDir.h"

namespace langyu::faces::testing {

using namespace langyu::clock;  // the face windows and their settings

inline const QColor kKeyColour(88, 88, 88);
inline const QColor kDialColour(240, 236, 220);

// Every key a face reads, with values that load: skin "dial.bmp" in each face
// folder, strip "digits.bmp", opaque, at (100, 200) pixels, not on top, taking
// the mouse, auto-transparency off, DblClick 0.
class FaceTestFolder {
 public:
  FaceTestFolder();

  QString root() const { return QString::fromStdString(dir_.path().string()); }
  QString iniPath() const { return langyu::clock::saveini::pathIn(root()); }

  void set(const QString& section, const QString& key, const QString& value);
  void set(const langyu::clock::saveini::Key& key, const QString& value);
  void remove(const QString& section, const QString& key);
  QString get(const QString& section, const QString& key);

  // Saves `picture` as a BMP into Skins/Skin<face>/ (face 4: Skins/Skin3/font).
  QString addSkin(int face, const QString& name, const QImage& picture);
  QString addFile(int face, const QString& name, const QByteArray& bytes);

 private:
  langyu::testing::TempDir dir_;
  CIniFile ini_;
};

// 129 x 129: key colour outside a disc of radius 60 around pixel (64, 64).
QImage dialSkin();
// 144 x 160 rectangle with key-coloured corners (a digital face).
QImage digitalSkin();
// Twelve cells of `cellWidth` x 24; cell k is filled with stripColour(k).
QImage digitStrip(int cellWidth = 16);
QColor stripColour(int cell);

// Records what the faces ask; not to be copied (the requests point at it).
struct FakeHost final : FaceHost {
  FakeHost() {
    openMenu = [this](const QPoint& globalPosition) { menus.push_back(globalPosition); };
    runAction = [this](int index) { actions.push_back(index); };
    runAutoTransparency = [this](bool running) { timerRunning = running; };
    tickStayOnTop = [this](bool ticked) { stayOnTopTicked = ticked; };
  }
  FakeHost(const FakeHost&) = delete;
  FakeHost& operator=(const FakeHost&) = delete;

  std::vector<QPoint> menus;
  std::vector<int> actions;
  std::optional<bool> timerRunning;
  std::optional<bool> stayOnTopTicked;
};

class FixedTime final : public langyu::platform::TimeSource {
 public:
  explicit FixedTime(QTime time) : now_(QDate(2026, 12, 15), time) {}
  QDateTime now() const override { return now_; }
  void set(QTime time) { now_.setTime(time); }

 private:
  QDateTime now_;
};

}  // namespace langyu::faces::testing
