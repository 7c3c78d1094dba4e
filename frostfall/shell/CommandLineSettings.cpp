/*
 * Walks the arguments, looks each name up in frostOptions() and writes the number that follows
 * through the option's member pointer. When an option is repeated, the later value wins.
 */
#include "shell/CommandLineSettings.h"

#include "text/CaseFold.h"
#include "text/Numbers.h"

namespace langyu::frostfall {
namespace {

const FrostOption* optionNamed(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') return nullptr;
  argument.remove_prefix(1);
  for (const FrostOption& option : frostOptions()) {
    if (text::equalsIgnoreCaseUtf8(argument, option.name)) return &option;
  }
  return nullptr;
}

}  // namespace

void applyCommandLineSettings(const std::vector<std::string>& arguments, FrostSettings& settings) {
  bool changed = false;
  // The last argument has no value after it, so it is not tried as an option.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    const FrostOption* option = optionNamed(arguments[i]);
    if (!option) continue;
    if (const auto value = text::wholeNumber(arguments[i + 1])) {
      // As in the store: where a stored 0 counts as the default, so does this one.
      settings.*option->field = *value == 0 && option->zeroMeansDefault ? option->defaultValue : *value;
      changed = true;
      // Steps over the value; without a number there, the next argument is still tried as a name.
      ++i;
    }
  }
  if (changed) settings.clamp();
}

}  // namespace langyu::frostfall
