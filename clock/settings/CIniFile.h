#pragma once
// Access to one INI file for a window of Clock. Every read asks the file and
// every write reaches it at once, so windows never hold stale settings.

#include <QString>

#include <vector>

namespace langyu::clock {

class CIniFile {
 public:
  // Text of the last failure; cleared when a bound object starts an operation.
  QString ErrorMsg;

  // Binds the object to a file; nothing is opened or tested yet.
  void SpecifyIni(const QString& FilePathName);

  // True when the value was written; false when unbound or refused.
  bool WriteString(const QString& Section, const QString& key, const QString& Value);

  struct Entry {
    QString Section;
    QString key;
    QString Value;
  };
  // Several values with one read and one replace of the file, to the same
  // bytes as WriteString for each in turn; true when every one was written.
  bool WriteStrings(const std::vector<Entry>& entries);

  // The stored value cut to Size - 1 bytes of code page 936 text (never half a
  // character); empty when unbound or when the file, section or key is missing.
  QString ReadString(const QString& Section, const QString& key, int Size);

  // The stored value as a whole number; 0 and "不能读取" when the key is missing.
  int ReadInt(const QString& Section, const QString& key);

 private:
  bool checkBinding();

  QString m_FilePathName;
};

}  // namespace langyu::clock
