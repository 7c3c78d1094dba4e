#include "ClockOnDesktop.h"

#include <algorithm>

namespace langyu::e2e {

namespace saveini = clock::saveini;

ClockOnDesktop::ClockOnDesktop(VirtualDisplay::Options options) : display_(options) {
  ini_.SpecifyIni(QString::fromStdString(folder_.file("save.ini").string()));
}

void ClockOnDesktop::set(const saveini::Key& key, const QString& value) { saveini::write(ini_, key, value); }

QString ClockOnDesktop::get(const saveini::Key& key) { return saveini::read(ini_, key); }

void ClockOnDesktop::placeFace(int number, QPoint at) {
  set(saveini::face(number).Left, QString::number(at.x() * 15));
  set(saveini::face(number).Top, QString::number(at.y() * 15));
}

void ClockOnDesktop::startClock(const std::string& fakeNow) {
  clock_ = std::make_unique<RunningProgram>(folder_, display_, "Clock", QStringList{}, fakeNow);
}

std::optional<WindowInfo> ClockOnDesktop::waitForWindow(const std::string& title, long pid) {
  std::optional<WindowInfo> found;
  waitUntil([&] {
    found = inspector_.findMapped(title, pid);
    return found.has_value();
  });
  return found;
}

// The menu opens at the pointer, down and to the right: keys are typed only
// once it shows beside the face (on a busy machine it takes a while, and a
// key typed before would go to the face).
bool ClockOnDesktop::openFaceMenu(QPoint faceCentre) {
  const QRect besideTheFace(faceCentre.x() + 76, faceCentre.y() + 6, 40, 16);
  const QImage before = desktop_.grab(besideTheFace);
  desktop_.click(faceCentre, 3);
  const bool shown = waitUntil([&] { return desktop_.grab(besideTheFace) != before; });
  desktop_.moveTo({1000, 700});
  return shown;
}

bool ClockOnDesktop::logHas(const std::filesystem::path& log, const std::string& text) {
  const auto lines = ProgramFolder::lines(log);
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace langyu::e2e
