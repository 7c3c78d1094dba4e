/*
 * Trims the text, parses it as unsigned digits and converts to signed, so 4294967295 becomes -1.
 */
#include "shell/DialogNumber.h"

#include "text/Trim.h"
#include "text/Numbers.h"

namespace langyu::frostfall {

std::int32_t readDialogNumber(std::string_view text) {
  const auto number = text::digitsNumber(text::trim(text));
  return number ? static_cast<std::int32_t>(*number) : 0;
}

}  // namespace langyu::frostfall
