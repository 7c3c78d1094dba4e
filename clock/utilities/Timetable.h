#pragma once
// The course timetable's file, syllabus.ini in Clock's data folder: 11 rows (morning
// reading, periods 1 to 8, two evening-study rows) by 8 columns (the time,
// Monday to Sunday). Column 0 lives in section "time" under keys time0 to
// time10, column c in section "week<c>" under keys curricula0 to curricula10.
// Every cell is read with a capacity of 20 bytes of code page 936 text, so at
// most 19 bytes come back (never half a character); texts are written whole.

#include <QString>

#include <array>

namespace langyu::clock {

class CIniFile;

inline constexpr int kTimetableRows = 11;
inline constexpr int kTimetableColumns = 8;
inline constexpr int kTimetableReadCapacity = 20;

struct TimetableKey {
  QString section;
  QString key;
  bool operator==(const TimetableKey&) const = default;
};

// Where the cell at `row`, `column` is stored.
TimetableKey timetableKey(int row, int column);

// cells[row][column]
using TimetableCells = std::array<std::array<QString, kTimetableColumns>, kTimetableRows>;

// syllabus.ini in the data folder of the program folder (platform::dataFolder).
QString syllabusPath(const QString& programFolder);

// Every cell from the file; a missing file, section or key gives an empty cell.
TimetableCells readTimetable(CIniFile& file);

// Every cell to the file in one read-modify-write, row by row and in each row
// from column 0 to 7, so that a file written from scratch holds its sections
// in the order time, week1 ... week7, each with its keys in row order. A value
// that cannot be written leaves the file as it was for that key; a refusal
// leaves its text in file.ErrorMsg. True when every cell was written.
bool writeTimetable(CIniFile& file, const TimetableCells& cells);

}  // namespace langyu::clock
