/*
 * Builds a small program folder for the face tests: skin directories, a save.ini and generated
 * pictures whose colours the tests can predict. The constructor leaves a folder from which all
 * three faces load; a test then changes single settings or adds files before it creates its face.
 * Settings go through one CIniFile, except for removal, which rewrites the file directly.
 */
#include "faces/tests/FaceTestFolder.h"

#include <QDir>
#include <QFile>
#include <QPainter>

namespace langyu::faces::testing {

namespace saveini = langyu::clock::saveini;

// The directories come first, since saving a picture does not create them. The delivered values
// are written before the test's own, which must win where both set a key.
FaceTestFolder::FaceTestFolder() {
  for (const char* folder : {"Skins/Skin1", "Skins/Skin2", "Skins/Skin3/font"}) QDir(root()).mkpath(folder);
  ini_.SpecifyIni(iniPath());
  // The delivered file, then the test's own skins, places and hand colours.
  for (const auto& [key, value] : saveini::deliveredSaveIni()) set(key, QString::fromStdString(value));
  for (int n = 1; n <= 3; ++n) {
    const saveini::FaceKeys face = saveini::face(n);
    set(face.SkinName, n == 3 ? "digital.bmp" : "dial.bmp");
    set(face.peak, "1");
    set(face.Left, "1500");
    set(face.Top, "3000");
  }
  // Only faces 1 and 2 have hands; face 3 gets a digit strip instead.
  for (int n = 1; n <= 2; ++n) {
    const saveini::FaceKeys face = saveini::face(n);
    set(face.fingerColor[0], "255");       // red
    set(face.fingerColor[1], "65280");     // green
    set(face.fingerColor[2], "16711680");  // blue
  }
  set(saveini::face(3).font, "digits.bmp");
  addSkin(1, "dial.bmp", dialSkin());
  addSkin(2, "dial.bmp", dialSkin());
  addSkin(3, "digital.bmp", digitalSkin());
  addSkin(4, "digits.bmp", digitStrip());
}

void FaceTestFolder::set(const QString& section, const QString& key, const QString& value) {
  ini_.WriteString(section, key, value);
}

void FaceTestFolder::set(const saveini::Key& key, const QString& value) { saveini::write(ini_, key, value); }

void FaceTestFolder::remove(const QString& section, const QString& key) {
  // No delete in CIniFile: rewrite the file without the line.
  QFile file(iniPath());
  file.open(QIODevice::ReadOnly);
  QByteArrayList lines = file.readAll().split('\n');
  file.close();
  QString current;
  QByteArrayList kept;
  for (const QByteArray& line : lines) {
    // This copy serves for comparing only. The untouched bytes are written back, so line endings
    // and non-Latin skin names survive.
    const QString text = QString::fromLatin1(line).trimmed();
    if (text.startsWith('[')) current = text.mid(1, text.size() - 2);
    // The section must match as well as the key: Left stands in several SkinN sections, and only
    // the named one may lose it.
    if (current.compare(section, Qt::CaseInsensitive) == 0 &&
        text.section('=', 0, 0).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
      continue;
    }
    kept.push_back(line);
  }
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(kept.join('\n'));
}

QString FaceTestFolder::get(const QString& section, const QString& key) { return ini_.ReadString(section, key, 200); }

// Face 4 is no face but stands for the strip folder of face 3.
QString FaceTestFolder::addSkin(int face, const QString& name, const QImage& picture) {
  const QString folder = face == 4 ? QString("/Skins/Skin3/font/") : QString("/Skins/Skin%1/").arg(face);
  const QString path = root() + folder + name;
  picture.save(path, "BMP");
  return path;
}

QString FaceTestFolder::addFile(int face, const QString& name, const QByteArray& bytes) {
  const QString folder = face == 4 ? QString("/Skins/Skin3/font/") : QString("/Skins/Skin%1/").arg(face);
  QFile file(root() + folder + name);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return file.fileName();
}

QImage dialSkin() {
  QImage image(129, 129, QImage::Format_RGB32);
  image.fill(kKeyColour);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // A disc of radius 60 around (64, 64): (4, 64) is still dial, (3, 64) and the corner (2, 2)
      // are key colour and so outside the window's shape.
      if ((x - 64) * (x - 64) + (y - 64) * (y - 64) <= 60 * 60) image.setPixelColor(x, y, kDialColour);
    }
  }
  return image;
}

QImage digitalSkin() {
  QImage image(144, 160, QImage::Format_RGB32);
  image.fill(QColor(20, 40, 90));
  for (const QPoint corner : {QPoint(0, 0), QPoint(143, 0), QPoint(0, 159), QPoint(143, 159)}) {
    image.setPixelColor(corner, kKeyColour);
  }
  return image;
}

// Holds for cells 0 to 11: cell 11 gives (230, 35, 43). Neighbouring cells differ by 20 in red and
// green, enough to tell them apart in a pixel check.
QColor stripColour(int cell) { return QColor(20 * cell + 10, 255 - 20 * cell, (cell * 97) % 256); }

QImage digitStrip(int cellWidth) {
  QImage image(12 * cellWidth, 24, QImage::Format_RGB32);
  QPainter painter(&image);
  for (int cell = 0; cell < 12; ++cell) painter.fillRect(cell * cellWidth, 0, cellWidth, 24, stripColour(cell));
  return image;
}

}  // namespace langyu::faces::testing
