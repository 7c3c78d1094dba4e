/*
 * Moves the whole grid between memory and the ini file. Reading and writing both take their
 * section and key from timetableKey, so a change there moves the cells for both and leaves texts
 * saved under the old names unread.
 */
#include "utilities/Timetable.h"

#include "platform/Paths.h"
#include "settings/CIniFile.h"

namespace langyu::clock {

// Row 3 of column 0 is time3 in section "time"; row 3 of column 2 is curricula3 in section
// "week2".
TimetableKey timetableKey(int row, int column) {
  if (column == 0) return {QStringLiteral("time"), QStringLiteral("time%1").arg(row)};
  return {QStringLiteral("week%1").arg(column), QStringLiteral("curricula%1").arg(row)};
}

QString syllabusPath(const QString& programFolder) {
  return platform::dataFolder(programFolder) + QStringLiteral("/syllabus.ini");
}

TimetableCells readTimetable(CIniFile& file) {
  TimetableCells cells;
  for (int row = 0; row < kTimetableRows; ++row) {
    for (int column = 0; column < kTimetableColumns; ++column) {
      const TimetableKey where = timetableKey(row, column);
      cells[row][column] = file.ReadString(where.section, where.key, kTimetableReadCapacity);
    }
  }
  return cells;
}

bool writeTimetable(CIniFile& file, const TimetableCells& cells) {
  std::vector<CIniFile::Entry> entries;
  entries.reserve(kTimetableRows * kTimetableColumns);
  for (int row = 0; row < kTimetableRows; ++row) {
    for (int column = 0; column < kTimetableColumns; ++column) {
      TimetableKey where = timetableKey(row, column);
      entries.push_back({std::move(where.section), std::move(where.key), cells[row][column]});
    }
  }
  // All 88 entries go in one call, so there is a single result for the whole grid.
  return file.WriteStrings(entries);
}

}  // namespace langyu::clock
