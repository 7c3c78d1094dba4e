#pragma once
// Lumora's budget for decoded pictures (imaging/DecodeBudget.h), in either
// mode. The show decodes one picture at a time, whole when it is shown at its
// own size: the largest picture the decoder accepts (32 Mi pixels) takes
// 128 MiB, and 229 MiB when it is progressive (libjpeg then keeps the
// coefficients of the whole picture). The settings window decodes its page of
// twelve thumbnails up to four at a time at 1/8 scale: a 24-megapixel photo
// takes 6 MiB, 78 MiB when progressive. A picture that needs more than is
// free counts as unreadable: the show keeps the picture it had, the settings
// window leaves its cell empty.

#include <cstdint>

namespace langyu::lumora {

inline constexpr std::int64_t kPictureBudgetBytes = std::int64_t{256} << 20;

}  // namespace langyu::lumora
