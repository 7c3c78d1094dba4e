#pragma once
// One hive file on disk, read afresh for every look-up and rewritten whole
// for every change, so that another process's next read sees the change.
//
// A change reloads the file, applies itself and replaces the file atomically,
// all under an exclusive flock on "<file>.lock" beside it: several programs of
// the suite write the user's hive, and one's write must not undo another's.
// A kill at any instant leaves the old or the new file. A hive that is a
// symbolic link is written through to the link's target.

#include <functional>
#include <string>

#include "outcome/Outcome.h"
#include "registry/HiveDocument.h"

namespace langyu::registry {

class HiveFile {
 public:
  HiveFile(std::string path, std::string rootName);

  const std::string& path() const { return path_; }

  // The hive as it is now; a missing file (a dangling link too) is an empty
  // hive. The refusal of files::readSettingsFile when the read was refused (a
  // folder, pipe, device, a file over 16 MB), so that nothing replaces it.
  Outcome<HiveDocument> load() const;

  // Success when the hive may be rewritten: its folder exists (it is created
  // when missing) and neither folder nor file is read-only; otherwise why not.
  Outcome<void> checkWritable() const;

  // Applies `change` to the hive as it is now and writes the result back when
  // `change` reports a change. The failure of the read, lock or write that
  // stopped it otherwise.
  Outcome<void> update(const std::function<bool(HiveDocument&)>& change) const;

 private:
  std::string path_;
  std::string rootName_;
};

}  // namespace langyu::registry
