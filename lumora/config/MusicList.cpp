#include "config/MusicList.h"

#include "IniSettings.h"

namespace langyu::lumora {

QString songKey(int n) { return QStringLiteral("song") + QString::number(n); }

MusicList::PlayRequest MusicList::startPlaying() {
  playing_ = selected_;
  if (selected_ < 0 || selected_ >= entries_.size()) return {};
  return {true, entries_[selected_]};
}

MusicList::Removal MusicList::removeSelected() {
  if (selected_ < 0 || selected_ >= entries_.size()) return {};
  entries_.removeAt(selected_);
  Removal removal{true, selected_ == playing_};
  if (selected_ < playing_) --playing_;
  return removal;
}

void MusicList::loadFrom(const IniSettings& settings, const FileExists& exists) {
  const QString section = QStringLiteral("song");
  const int how = settings.readInteger(section, QStringLiteral("how"), 0);
  for (; step_ < how; ++step_) {
    const QString path = settings.readString(section, songKey(step_), QString());
    if (path.isEmpty() || !exists(path)) continue;
    if (step_ < entries_.size()) {
      entries_[step_] = path;
    } else {
      entries_.append(path);
    }
  }
}

void MusicList::saveTo(IniSettings& settings, const FileExists& exists) {
  const QString section = QStringLiteral("song");
  const int count = static_cast<int>(entries_.size());
  for (int n = 0; n < count; ++n) settings.deleteKey(section, songKey(n));
  for (step_ = 0; step_ < count; ++step_) {
    if (exists(entries_[step_])) settings.writeString(section, songKey(step_), entries_[step_]);
  }
}

}  // namespace langyu::lumora
