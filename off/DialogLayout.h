#pragma once
// The eleven picture controls of the shut-down dialog: where each lies, how
// big it is, which picture of the program folder it shows, whether it is
// visible at start and which pointer it shows. Later controls lie above
// earlier ones. The asset generator draws the pictures to these places.

#include <array>
#include <cstddef>
#include <string_view>

namespace langyu::off {

inline constexpr int kDialogWidth = 313;
inline constexpr int kDialogHeight = 200;

enum class Control { Image1 = 1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11 };
inline constexpr int kControlCount = 11;

enum class Pointer { Default, Arrow, Hand };

struct ControlPlace {
  Control control;
  int left;
  int top;
  int width;
  int height;
  std::string_view picture;  // relative to the program folder; empty: none (a hot area)
  bool visibleAtStart;
  Pointer pointer;
};

// Every picture lies in this folder of the program folder.
inline constexpr std::string_view kPictureFolder = "offdata";

inline constexpr std::array<ControlPlace, kControlCount> kControls{{
    {Control::Image1, 0, 0, 313, 200, "offdata/background.jpg", true, Pointer::Default},
    {Control::Image2, 240, 168, 57, 17, "offdata/cancel.bmp", true, Pointer::Default},
    {Control::Image3, 240, 168, 57, 17, "offdata/cancel-lit.bmp", false, Pointer::Arrow},
    {Control::Image4, 56, 80, 32, 32, "offdata/logoff.bmp", true, Pointer::Default},
    {Control::Image5, 136, 80, 32, 32, "offdata/shutdown.bmp", true, Pointer::Default},
    {Control::Image6, 216, 80, 32, 32, "offdata/restart.bmp", true, Pointer::Default},
    {Control::Image7, 56, 80, 32, 32, "offdata/logoff-lit.bmp", false, Pointer::Hand},
    {Control::Image8, 136, 80, 32, 32, "offdata/shutdown-lit.bmp", false, Pointer::Hand},
    {Control::Image9, 216, 80, 32, 32, "offdata/restart-lit.bmp", false, Pointer::Hand},
    {Control::Image10, 8, 160, 199, 31, "offdata/banner.jpg", false, Pointer::Default},
    {Control::Image11, 256, 0, 49, 41, "", true, Pointer::Default},
}};

constexpr std::size_t indexOf(Control c) { return static_cast<std::size_t>(c) - 1; }
constexpr const ControlPlace& placeOf(Control c) { return kControls[indexOf(c)]; }

}  // namespace langyu::off
