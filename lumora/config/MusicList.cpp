/*
 * Keeps the song list in step with the settings file and holds the selected, playing and step
 * numbers that its operations share. Loading and saving both move step_, so the outcome of one
 * depends on what ran before.
 */
#include "config/MusicList.h"

#include <algorithm>

#include "IniSettings.h"
#include "ScrIni.h"

namespace langyu::lumora {

MusicList::PlayRequest MusicList::startPlaying() {
  playing_ = selected_;
  if (selected_ < 0 || selected_ >= entries_.size()) return {};
  return {true, entries_[selected_]};
}

MusicList::Removal MusicList::removeSelected() {
  if (selected_ < 0 || selected_ >= entries_.size()) return {};
  entries_.removeAt(selected_);
  // Compared before playing_ moves: with 3 playing, deleting 1 makes it 2 and stops nothing, while
  // deleting 3 asks for a stop.
  Removal removal{true, selected_ == playing_};
  if (selected_ < playing_) --playing_;
  return removal;
}

void MusicList::loadFrom(const IniSettings& settings, const FileExists& exists) {
  const int how = scrini::dialogValue(settings, scrini::kSongCount);
  // Only the song keys that are there: a damaged `how` (2147483647) must not
  // make billions of reads of keys that are not. A missing key changes nothing.
  for (const int n : settings.numberedKeysBelow(scrini::kSongs.nameText(), how)) {
    if (n < step_) continue;
    step_ = n;
    const QString path = scrini::song(settings, n);
    if (path.isEmpty() || !exists(path)) continue;
    if (n < entries_.size()) {
      entries_[n] = path;
    } else {
      entries_.append(path);
    }
  }
  step_ = std::max(step_, how);
}

void MusicList::saveTo(IniSettings& settings, const FileExists& exists) {
  const QString section = scrini::kSongs.sectionText();
  const int count = static_cast<int>(entries_.size());
  // Old keys go first, so an entry whose file is gone leaves no earlier song under its number.
  for (int n = 0; n < count; ++n) settings.deleteKey(section, scrini::songKey(n));
  for (step_ = 0; step_ < count; ++step_) {
    if (exists(entries_[step_])) settings.writeString(section, scrini::songKey(step_), entries_[step_]);
  }
}

}  // namespace langyu::lumora
