#pragma once
// The song player's drive list. On this system the "drives" are the user's
// home folder and the mounted volumes: the root and every file system mounted
// from a device, apart from the boot partitions and read-only snap images.

#include <QString>

#include <functional>
#include <vector>

namespace langyu::clock {

struct Drive {
  QString text;  // as the list shows it and save.ini keeps it
  QString path;  // the folder the drive opens at

  bool operator==(const Drive&) const = default;
};

// The drives described by a mount table in the form of /proc/self/mounts
// (octal escapes such as \040 for a blank): the home folder first, then the
// root, then the other mount points by path. `isFolder` keeps out mount
// points that are not folders (a single file mounted over another).
std::vector<Drive> drivesFromMounts(const QString& mountTable, const QString& home,
                                    const std::function<bool(const QString&)>& isFolder);

// The drives of this machine now.
std::vector<Drive> currentDrives();

// The drive whose text, read back with `capacity` bytes, is `stored`; -1 when
// none is. A drive text saved whole and read back cut still finds its drive.
int findStoredDrive(const std::vector<Drive>& drives, const QString& stored, int capacity);

// The drive holding `folder`: the one with the longest path that contains it; -1 when none does.
int driveHolding(const std::vector<Drive>& drives, const QString& folder);

}  // namespace langyu::clock
