#include "shell/DialogNumber.h"

#include "text/Trim.h"

namespace langyu::frostfall {
std::int32_t readDialogNumber(std::string_view text) {
  text = text::trim(text);
  if (text.empty()) return 0;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 0xFFFFFFFFu) return 0;
  }
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace langyu::frostfall
