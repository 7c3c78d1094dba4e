/*
 * Builds the schema text line by line in a fixed order: the entries as forEachEntry visits them,
 * the music list, then the number, choice and folder options. The entries differ in type, so
 * entryLine is a template and the valueText overloads turn each type into its text form.
 */
#include "SchemaText.h"

#include <algorithm>
#include <optional>

#include "CommandLineSettings.h"
#include "ScrIni.h"

namespace langyu::lumora {
namespace {

using scrini::Entry;
using scrini::Key;

// A plain char pointer would pick this overload, not the string_view one, because pointer to bool
// is a standard conversion.
std::string valueText(bool value) { return value ? "1" : "0"; }
std::string valueText(int value) { return std::to_string(value); }
std::string valueText(std::string_view value) { return std::string(value); }

std::string keyText(const Key& key) { return std::string(key.section) + ' ' + std::string(key.name); }

template <class T>
std::string entryLine(const Entry<T>& entry) {
  std::string line = "key " + keyText(entry.key) + " show=" + valueText(entry.show);
  // Nothing leaves the field out, empty text keeps it: kPictureFolder gives "dialog=", kPlay no
  // dialog field at all.
  if (entry.dialog) line += " dialog=" + valueText(*entry.dialog);
  if (entry.reset) line += " reset=" + valueText(*entry.reset);
  if (entry.range) {
    line += " low=" + valueText(entry.range->low);
    if (entry.range->high) line += " high=" + valueText(*entry.range->high);
  }
  return line + '\n';
}

std::string numberOptionLine(const NumberOption& option) {
  int low = option.low, high = option.high;
  if (const auto& range = option.entry.range) {
    // The smallest and largest command-line values whose stored value lies in the range.
    low = std::max(low, (range->low + option.factor - 1) / option.factor);
    // The low limit rounds up and the high one down: with a factor of 1000, a low of 1000 gives
    // 1999 / 1000 = 1, and a high of 2500 would give 2.
    if (range->high) high = std::min(high, *range->high / option.factor);
  }
  return "option " + std::string(option.name) + " number " + keyText(option.entry.key) + " low=" + valueText(low) +
         " high=" + valueText(high) + " default=" + valueText(option.entry.show / option.factor) + '\n';
}

std::string choiceOptionLine(const ChoiceOption& option) {
  std::string line = "option " + std::string(option.name) + " choice " + keyText(option.key);
  for (const OptionWord& word : option.words) {
    if (!word.word.empty()) line += ' ' + std::string(word.word) + '=' + std::string(word.stored);
  }
  return line + '\n';
}

}  // namespace

std::string scrIniSchemaText() {
  std::string text;
  scrini::forEachEntry([&text](const auto& entry) { text += entryLine(entry); });
  // The list's keys are no Entry, so forEachEntry does not visit them; both defaults are empty, as
  // song() returns for a missing key.
  text += "key " + keyText(scrini::kSongs) + "<n> show= dialog=\n";
  for (const NumberOption& option : kNumberOptions) text += numberOptionLine(option);
  for (const ChoiceOption& option : kChoiceOptions) text += choiceOptionLine(option);
  text += "option " + std::string(kFolderOption) + " folder " + keyText(scrini::kPictureFolder.key) + '\n';
  return text;
}

}  // namespace langyu::lumora
