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
#include <optional>
#include <string>

#include "registry/HiveDocument.h"

namespace langyu::registry {

class HiveFile {
 public:
  HiveFile(std::string path, std::string rootName);

  const std::string& path() const { return path_; }

  // The hive as it is now; a missing file (a dangling link too) is an empty
  // hive. Nothing when the read was refused (a folder, pipe, device, a file
  // over 16 MB: see files::readSettingsFile), so that nothing replaces it.
  std::optional<HiveDocument> load() const;

  // True when the hive may be rewritten: its folder exists (it is created
  // when missing) and neither folder nor file is read-only.
  bool isWritable() const;

  // Applies `change` to the hive as it is now and writes the result back when
  // `change` reports a change. False when the hive could not be read or written.
  bool update(const std::function<bool(HiveDocument&)>& change) const;

 private:
  std::string path_;
  std::string rootName_;
};

}  // namespace langyu::registry
