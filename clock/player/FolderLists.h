#pragma once
// The song player's three lists, chained as drive, folder and file lists are:
// choosing a drive moves the folder list, a new folder fills the file list.
// Setting a value from code reports the change as a user's choice does, but
// only when the value differs; a mouse click on the chosen song reports it again.

#include <QComboBox>
#include <QListWidget>

#include <vector>

#include "player/Drives.h"

namespace langyu::clock {

// Drive1: the home folder and the mounted volumes.
class DriveListBox : public QComboBox {
  Q_OBJECT

 public:
  explicit DriveListBox(std::vector<Drive> drives, QWidget* parent = nullptr);

  QString drive() const;      // the chosen drive's text
  QString drivePath() const;  // the folder it opens at
  // Chooses the drive whose text, read back with `capacity` bytes, is `stored`;
  // an unknown drive keeps the one chosen.
  void setDrive(const QString& stored, int capacity);
  // Chooses the drive that holds `folder`, without a report.
  void showDriveOf(const QString& folder);

 signals:
  void changed();

 private:
  std::vector<Drive> drives_;
};

// Dir1: the folder's ancestors from the root, then its sub-folders. A double
// click (or Enter) opens a folder.
class DirListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit DirListBox(QWidget* parent = nullptr);

  QString path() const { return path_; }
  // Opens `folder`; a folder that does not exist is ignored.
  void setPath(const QString& folder);

 signals:
  void changed();

 private:
  void fill();

  QString path_;
};

// File1: the songs of one folder, sorted.
class SongListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit SongListBox(QWidget* parent = nullptr);

  QString path() const { return path_; }
  void setPath(const QString& folder);  // fills the list again, nothing chosen

  int listIndex() const { return currentRow(); }
  // Chooses entry `index`; outside the list, nothing changes.
  void setListIndex(int index);
  QString fileName() const;  // the chosen song's file name

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QString path_;
  int rowBeforePress_ = -1;
};

}  // namespace langyu::clock
