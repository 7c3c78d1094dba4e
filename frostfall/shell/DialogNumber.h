#pragma once
// An edit box's text read as the settings dialog reads its numbers: an
// unsigned 32-bit decimal number, blanks around it allowed; any other text,
// and a number too large for 32 bits, reads as 0. The number is then held in
// a signed setting, so values above 2147483647 become negative.

#include <cstdint>
#include <string_view>

namespace langyu::frostfall {

std::int32_t readDialogNumber(std::string_view text);

}  // namespace langyu::frostfall
