#pragma once
// The songs of a folder as the song player lists them: the files whose names
// end in ".mp3" in any case, hidden files left out, sorted by name without
// regard to case.

#include <QString>
#include <QStringList>

namespace langyu::clock {

QStringList songFileNames(const QString& folder);

// The list order, the one every file list of Clock uses (text::fileNameLess).
bool songNameLess(const QString& a, const QString& b);

// The full path of a song in a folder, with one separator also for the root.
QString songPath(const QString& folder, const QString& name);

}  // namespace langyu::clock
