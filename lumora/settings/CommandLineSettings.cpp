/*
 * Turns command-line arguments into overrides for stored settings. The walk offers each argument
 * with its follower to settingOf, which tries the folder option, then the word options, then the
 * numbers, and returns the section, key and text to store. An empty result is no error; the walk
 * just moves on by one argument.
 */
#include "CommandLineSettings.h"

#include <algorithm>
#include <optional>

#include "text/CaseFold.h"
#include "text/Numbers.h"

namespace langyu::lumora {
namespace {

bool isOption(std::string_view argument, std::string_view name) {
  return argument.size() >= 2 && argument[0] == '-' && text::equalsIgnoreCaseUtf8(argument.substr(1), name);
}

QString expandHome(const std::string& folder, const QString& home) {
  const QString path = QString::fromStdString(folder);
  if (path == QStringLiteral("~")) return home;
  // mid(1) drops only the tilde, so the slash still parts home from the rest.
  if (path.startsWith(QStringLiteral("~/"))) return home + path.mid(1);
  return path;
}

// The stored text for `value` of the option `argument`, when it is one.
struct Setting {
  QString section;
  QString key;
  QString stored;
};

std::optional<Setting> settingOf(const std::string& argument, const std::string& value, const QString& home) {
  if (isOption(argument, kFolderOption)) {
    // The daemon leaves out an empty folder; what follows is then an option.
    if (value.starts_with('-')) return std::nullopt;
    const scrini::Key& key = scrini::kPictureFolder.key;
    return Setting{key.sectionText(), key.nameText(), expandHome(value, home)};
  }
  for (const ChoiceOption& option : kChoiceOptions) {
    if (!isOption(argument, option.name)) continue;
    for (const OptionWord& word : option.words) {
      // Empty words only pad the table; without this test an empty value would match one.
      if (!word.word.empty() && text::equalsIgnoreCaseUtf8(value, word.word)) {
        return Setting{option.key.sectionText(), option.key.nameText(),
                       QString::fromLatin1(word.stored.data(), qsizetype(word.stored.size()))};
      }
    }
    return std::nullopt;
  }
  for (const NumberOption& option : kNumberOptions) {
    if (!isOption(argument, option.name)) continue;
    const auto number = text::wholeNumber(value);
    if (!number) return std::nullopt;
    // Clamped before it is multiplied: an interval of 0 becomes 1 and is stored as 1000.
    const long long stored = static_cast<long long>(std::clamp(*number, option.low, option.high)) * option.factor;
    return Setting{option.entry.key.sectionText(), option.entry.key.nameText(), QString::number(stored)};
  }
  return std::nullopt;
}

}  // namespace

IniOverrides commandLineSettings(const std::vector<std::string>& arguments, const QString& home) {
  IniOverrides overrides;
  // Comparing i + 1 leaves out a last argument without a value and copes with an empty list.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (const auto setting = settingOf(arguments[i], arguments[i + 1], home)) {
      overrides.set(setting->section, setting->key, setting->stored);
      // Skips the value just used.
      ++i;
    }
  }
  return overrides;
}

}  // namespace langyu::lumora
