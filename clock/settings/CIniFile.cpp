/*
 * Translates between the QString values of the windows and the UTF-8 text of the profile functions
 * in langyu::ini, for the one path that SpecifyIni stored. The write calls and ReadString begin
 * with checkBinding, which refuses an unbound object and otherwise clears the last error. A
 * failure text therefore has to be read before the next such call on the same object.
 */
#include "settings/CIniFile.h"

#include "ini/ProfileFile.h"
#include "text/Trim.h"

namespace langyu::clock {

void CIniFile::SpecifyIni(const QString& FilePathName) {
  // Spaces only: a tab or line end belongs to the path.
  const std::string path = FilePathName.toStdString();
  m_FilePathName = QString::fromStdString(std::string(langyu::text::trim(path, " ")));
}

bool CIniFile::checkBinding() {
  if (m_FilePathName.isEmpty()) {
    ErrorMsg = QStringLiteral("没有指定 INI 文件");
    return false;
  }
  ErrorMsg.clear();
  return true;
}

bool CIniFile::WriteString(const QString& Section, const QString& key, const QString& Value) {
  if (!checkBinding()) return false;
  if (!langyu::ini::writeProfileString(m_FilePathName.toStdString(), Section.toStdString(), key.toStdString(),
                                       Value.toStdString())) {
    ErrorMsg = QStringLiteral("写入失败");
    return false;
  }
  return true;
}

bool CIniFile::WriteStrings(const std::vector<Entry>& entries) {
  if (!checkBinding()) return false;
  std::vector<std::string> texts;  // the UTF-8 the entries below point into
  // The reserve keeps the strings in place. If the vector grew in the loop, the strings would move
  // and the entries already made would point at freed memory.
  texts.reserve(3 * entries.size());
  std::vector<langyu::ini::ProfileEntry> profileEntries;
  for (const Entry& e : entries) {
    for (const QString* part : {&e.Section, &e.key, &e.Value}) texts.push_back(part->toStdString());
    // Index of the first of the three strings just added: after the second entry there are six, so
    // its section is at 3.
    const std::size_t at = texts.size() - 3;
    profileEntries.push_back({texts[at], texts[at + 1], texts[at + 2]});
  }
  if (!langyu::ini::writeProfileStrings(m_FilePathName.toStdString(), profileEntries).ok()) {
    ErrorMsg = QStringLiteral("写入失败");
    return false;
  }
  return true;
}

QString CIniFile::ReadString(const QString& Section, const QString& key, int Size) {
  // The size is checked before the cast below, where -1 would turn into a huge unsigned number.
  if (!checkBinding() || Size <= 0) return QString();
  const auto value = langyu::ini::readProfileString(m_FilePathName.toStdString(), Section.toStdString(),
                                                    key.toStdString(), static_cast<std::size_t>(Size));
  // A missing key gives an empty text and sets no error, so a caller cannot tell it from a stored
  // empty value.
  return value ? QString::fromStdString(*value) : QString();
}

int CIniFile::ReadInt(const QString& Section, const QString& key) {
  const std::string path = m_FilePathName.toStdString();
  const int value = langyu::ini::readProfileInt(path, Section.toStdString(), key.toStdString(), 0);
  if (value != 0) return value;
  // Zero is ambiguous: ask again with another default to tell a stored 0 from a missing key.
  if (langyu::ini::readProfileInt(path, Section.toStdString(), key.toStdString(), 1) == 1) {
    // A stored 0 answers 0 to both questions; a missing key answers 0 and then 1, the default
    // passed each time.
    ErrorMsg = QStringLiteral("不能读取");
  }
  return 0;
}

}  // namespace langyu::clock
