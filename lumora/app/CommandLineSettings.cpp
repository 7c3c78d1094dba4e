#include "app/CommandLineSettings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "text/CaseFold.h"
#include "text/WholeNumber.h"

namespace langyu::lumora {
namespace {

struct Word {
  const char* word;    // on the command line
  const char* stored;  // in scr.ini
};

// Options taking one of a few words.
struct ChoiceOption {
  const char* name;
  const char* section;
  const char* key;
  std::array<Word, 3> words;  // unused ones are null
};

constexpr ChoiceOption kChoices[] = {
    {"fit", "sys", "4", {{{"0", "0"}, {"1", "1"}, {"2", "2"}}}},
    {"pictures", "sys", "1", {{{"in-order", "1"}, {"random", "0"}, {nullptr, nullptr}}}},
    {"styles", "sys", "2", {{{"in-order", "1"}, {"random", "0"}, {nullptr, nullptr}}}},
    {"direction", "sys", "5", {{{"forward", "0"}, {"reverse", "1"}, {nullptr, nullptr}}}},
    {"previous", "sys", "7", {{{"clear", "1"}, {"keep", "0"}, {nullptr, nullptr}}}},
    {"music", "song", "play", {{{"on", "yes"}, {"off", "no"}, {nullptr, nullptr}}}},
};

// Options taking a whole number, brought into [low, high] and stored × factor.
struct NumberOption {
  const char* name;
  const char* key;  // in [sys]
  int low;
  int high;
  int factor;
};

constexpr NumberOption kNumbers[] = {
    {"interval", "3", 1, 86400, 1000},
    {"speed", "6", INT32_MIN, INT32_MAX, 1},  // the show keeps it to 1–100, as a stored one
};

constexpr const char* kFolderOption = "dir";

bool isOption(std::string_view argument, std::string_view name) {
  return argument.size() >= 2 && argument[0] == '-' && text::equalsIgnoreCaseUtf8(argument.substr(1), name);
}

QString expandHome(const std::string& folder, const QString& home) {
  const QString path = QString::fromStdString(folder);
  if (path == QStringLiteral("~")) return home;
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
  const QString sys = QStringLiteral("sys");
  if (isOption(argument, kFolderOption)) {
    // The daemon leaves out an empty folder; what follows is then an option.
    if (value.starts_with('-')) return std::nullopt;
    return Setting{sys, QStringLiteral("dir"), expandHome(value, home)};
  }
  for (const ChoiceOption& option : kChoices) {
    if (!isOption(argument, option.name)) continue;
    for (const Word& word : option.words) {
      if (word.word && text::equalsIgnoreCaseUtf8(value, word.word)) {
        return Setting{QString::fromLatin1(option.section), QString::fromLatin1(option.key),
                       QString::fromLatin1(word.stored)};
      }
    }
    return std::nullopt;
  }
  for (const NumberOption& option : kNumbers) {
    if (!isOption(argument, option.name)) continue;
    const auto number = text::wholeNumber(value);
    if (!number) return std::nullopt;
    const long long stored = static_cast<long long>(std::clamp(*number, option.low, option.high)) * option.factor;
    return Setting{sys, QString::fromLatin1(option.key), QString::number(stored)};
  }
  return std::nullopt;
}

}  // namespace

IniOverrides commandLineSettings(const std::vector<std::string>& arguments, const QString& home) {
  IniOverrides overrides;
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (const auto setting = settingOf(arguments[i], arguments[i + 1], home)) {
      overrides.set(setting->section, setting->key, setting->stored);
      ++i;
    }
  }
  return overrides;
}

}  // namespace langyu::lumora
