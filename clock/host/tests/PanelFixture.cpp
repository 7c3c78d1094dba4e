/*
 * Runs a real Form1 on a temporary program folder, with recorders in place of the faces, launcher,
 * desktop, player, speech and dialogs. The constructor lays out skins, sounds, tray pictures and a
 * registry folder; start() then writes save.ini, connects the services and loads the form, so it
 * must come before anything that uses the form. Fake faces enter themselves in a shared log,
 * through which tests find the current one. Settings are exchanged through save.ini on disk, which
 * the panel, the fake faces and the test helpers all open for themselves.
 */
#include "host/tests/PanelFixture.h"

#include <cctype>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <filesystem>

#include "host/ClockMenu.h"
#include "platform/launch/LaunchTable.h"
#include "registry/RegistryKey.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "text/Cp936.h"

namespace langyu::clock::testing {

// Static, so it holds for all faces in the process; the fixture's destructor clears it to keep one
// test's setting out of the next.
bool FakeFace::failLoads = false;

// The face number indexes the log's four-entry arrays directly, so it must be 1 to 3. After a
// reload the count goes up and live points to the newest face.
FakeFace::FakeFace(int n, FaceHost& host, QString programFolder, FaceLog& log)
    : n_(n), host_(host), programFolder_(std::move(programFolder)), log_(log) {
  ++log_.created[n];
  log_.live[n] = this;
}

FakeFace::~FakeFace() {
  // A replacement may be built before the old face is destroyed. The entry then already belongs to
  // the new face and must not be cleared.
  if (log_.live[n_] == this) log_.live[n_] = nullptr;
}

// Reads the state a face reads at load and tells the host, as the real faces do.
bool FakeFace::load() {
  // Leaves before anything is read or the host is called, so alpha stays at -1 and marks a face
  // that never loaded.
  if (failLoads) return false;
  CIniFile ini;
  ini.SpecifyIni(saveini::pathIn(programFolder_));
  alpha_ = saveini::read(ini, saveini::face(n_).Alpha).toInt();
  onTop_ = saveini::read(ini, saveini::kFront) == "1";
  mouse_ = saveini::read(ini, saveini::kEnabled) == "1";
  // The host is called while load() is still running, so it has to accept these calls before it
  // knows whether the load succeeded.
  host_.tickStayOnTop(onTop_);
  host_.runAutoTransparency(saveini::read(ini, saveini::kAutoAlphaValue) == "1");
  return true;
}

Outcome<void> RecordingLauncher::start(const platform::Argv& argv, platform::WindowState state) {
  // Recorded before the failure is decided, so a test also sees attempts that fail.
  starts.emplace_back(argv, state);
  if (missingPrograms) return Failure("找不到程序：" + argv.front());
  return {};
}

Outcome<void> RecordingLauncher::startWithFallbacks(const std::vector<platform::Argv>& alternatives,
                                                    platform::WindowState state) {
  // Only the first alternative is recorded and tried, even when programs are missing. The list
  // must not be empty.
  return start(alternatives.front(), state);
}

Outcome<void> RecordingLauncher::open(const std::string& target, platform::OpenFailureReport onFailure) {
  opens.push_back(target);
  // Kept at the same index as its target, so a test can call it later to play a failure that comes
  // after open() has returned success.
  openReports.push_back(std::move(onFailure));
  return {};
}

std::vector<SettingEntry> deliveredSettings() {
  std::vector<SettingEntry> entries;
  for (const auto& [key, value] : saveini::deliveredSaveIni()) {
    entries.push_back({key.sectionText(), key.nameText(), QString::fromStdString(value)});
  }
  return entries;
}

PanelFixture::PanelFixture() : programFolder_(QString::fromStdString(dir.file("dist"))) {
  const QDir root(programFolder_);
  // The files are empty, since the fake faces never read a skin; only names and folders count.
  // Upper-case endings, a text file and a hidden file give the panel's skin list something to sort
  // out.
  const std::map<QString, QStringList> files{
      {"Skins/Skin1", {"经典白瓷.bmp", "方圆.gif", "中国红.skn", "大写.BMP", "说明.txt", "照片.png", ".隐藏.bmp"}},
      {"Skins/Skin2", {"小猫咪.bmp"}},
      {"Skins/Skin3", {"蓝色海岛.bmp", "夜空.gif"}},
      {"Skins/Skin3/font", {"液晶绿.bmp", "红字.gif"}},
      {"sounds", {"整点.wav"}},
  };
  for (const auto& [folder, names] : files) {
    root.mkpath(folder);
    for (const QString& name : names) {
      QFile file(root.filePath(folder + "/" + name));
      file.open(QIODevice::WriteOnly);
    }
  }
  root.mkpath("Skins/Skin1/目录.bmp");  // a folder is no skin
  // Tray pictures, each a plain colour that tells it apart.
  root.mkpath("Skins/Skin");
  for (int n = 0; n <= 10; ++n) {
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(trayPictureColour(n));
    // The format is given explicitly because the .ico ending would otherwise choose it. PNG is
    // lossless, so the colour of trayPictureColour reads back exactly.
    picture.save(root.filePath(QStringLiteral("Skins/Skin/%1.ico").arg(n)), "PNG");
  }
  std::filesystem::create_directories(dir.file("registry"));

  autostart = std::make_unique<platform::SessionAutostart>(registry::HiveLocations::inFolder(dir.file("registry")),
                                                           dir.file("autostart"));
}

PanelFixture::~PanelFixture() {
  // The form holds plain pointers to the services, and its faces write to the log as they are
  // destroyed. Left to member order, programFolder_, which the face factory uses, would be gone
  // before the form.
  form.reset();
  FakeFace::failLoads = false;
}

void PanelFixture::start(const std::vector<SettingEntry>& changes) {
  // Written in one go (a write per key would replace the file 40 times).
  std::vector<SettingEntry> entries = deliveredSettings();
  for (const SettingEntry& change : changes) {
    // Section and key must both match, in exact case. A change that matches nothing is added, so
    // tests can also store keys that are not delivered.
    auto same = std::find_if(entries.begin(), entries.end(), [&](const SettingEntry& e) {
      return e.section == change.section && e.key == change.key;
    });
    if (same != entries.end()) {
      same->value = change.value;
    } else {
      entries.push_back(change);
    }
  }
  // Sections are collected first so that each header is written once. A new key for an existing
  // section stands at the end of entries but still lands under that header.
  QStringList sections;
  for (const SettingEntry& e : entries) {
    if (!sections.contains(e.section)) sections << e.section;
  }
  std::string text;
  for (const QString& section : sections) {
    text += "[" + section.toStdString() + "]\r\n";
    for (const SettingEntry& e : entries) {
      if (e.section == section) text += (e.key + "=" + e.value).toStdString() + "\r\n";
    }
  }
  // The text is put together in UTF-8 and converted as a whole, so Chinese skin names reach the
  // file in code page 936.
  dir.write("dist/save.ini", text::utf8ToCp936(text));

  // As the program reads it: launch.ini of the program folder, or the built-in table.
  launches = std::make_unique<platform::LaunchTableRunner>(
      platform::LaunchTable::load(programFolder_.toStdString() + "/launch.ini"),
      platform::LaunchFolders{programFolder_.toStdString(), dir.file("system")}, launcher, desktop);

  HostServices services;
  services.programFolder = programFolder_;
  services.windowsFolder = QString::fromStdString(dir.file("system"));
  services.programFile = programFolder_ + "/Clock";
  services.time = &time;
  services.launches = launches.get();
  services.launcher = &launcher;
  services.desktop = &desktop;
  services.mediaPlayer = &player;
  services.talkingClock = &announcer;
  services.autostart = autostart.get();
  services.dialogs = &dialogs;
  // Read at each call and not copied, so a test can change trayAvailable after the start.
  services.trayAvailable = [this] { return trayAvailable; };
  services.createFace = [this](int n, FaceHost& host) -> std::unique_ptr<FaceWindow> {
    return std::make_unique<FakeFace>(n, host, programFolder_, faces);
  };
  form = std::make_unique<Form1>(std::move(services));
  form->load();
}

QString PanelFixture::read(const QString& section, const QString& key, int size) const {
  CIniFile ini;
  ini.SpecifyIni(saveini::pathIn(programFolder_));
  return ini.ReadString(section, key, size);
}

void PanelFixture::write(const QString& section, const QString& key, const QString& value) const {
  CIniFile ini;
  ini.SpecifyIni(saveini::pathIn(programFolder_));
  ini.WriteString(section, key, value);
}

// Throws instead of returning null, so a misspelt name fails the test with that name and not with
// a crash.
QAction* PanelFixture::menuItem(const QString& controlName) const {
  QAction* action = form->menu().menu()->findChild<QAction*>(controlName);
  if (!action) throw std::runtime_error("no menu item " + controlName.toStdString());
  return action;
}

std::string PanelFixture::registryRunValue() const {
  registry::RegistryKey key(registry::HiveLocations::inFolder(dir.file("registry")));
  // Opens existing keys only, so looking does not create the key being asked about. The two
  // bracketed texts keep a missing key and a missing value apart from an empty one.
  if (!key.open(registry::Hive::LocalMachine, "software\\microsoft\\windows\\currentVersion\\Run",
                registry::OpenMode::OpenExisting, registry::Access::Read)) {
    return "<no key>";
  }
  return key.readString("").value_or("<no value>");
}

bool PanelFixture::autostartEntryExists() const {
  return std::filesystem::exists(dir.file("autostart/langyu-clock.desktop"));
}

std::string testName(const char* name) {
  std::string result = name;
  for (char& c : result) {
    // The cast is needed because isalnum is undefined for negative char values, which UTF-8 bytes
    // can be. "a b-1" becomes "a_b_1".
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return result;
}

}  // namespace langyu::clock::testing
