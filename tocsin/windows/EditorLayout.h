#pragma once
// Where the controls of the editor TForm12 lie. The window's client area is
// 508 x 429 pixels with its own caption bar across the top; the date and time
// section sits in the group box "时间设置：", the action section in "动作：".
// Places inside a group box are relative to the box.

#include <array>
#include <stdexcept>
#include <string_view>

namespace langyu::tocsin {

inline constexpr int kEditorWidth = 508;
inline constexpr int kEditorHeight = 429;
inline constexpr int kCaptionBarHeight = 26;

enum class Container { Window, TimeGroup, ActionGroup };

struct EditorPlace {
  std::string_view control;
  Container container;
  int left;
  int top;
  int width;
  int height;
};

inline constexpr std::array kEditorPlaces{
    EditorPlace{"XP_GroupBox1", Container::Window, 8, 34, 492, 198},
    EditorPlace{"FlatComboBox2", Container::TimeGroup, 16, 24, 100, 24},
    EditorPlace{"Label9", Container::TimeGroup, 130, 24, 200, 24},
    EditorPlace{"Label1", Container::TimeGroup, 16, 58, 68, 24},
    EditorPlace{"FlatEdit1", Container::TimeGroup, 84, 58, 150, 24},
    EditorPlace{"Label2", Container::TimeGroup, 258, 58, 68, 24},
    EditorPlace{"FlatEdit2", Container::TimeGroup, 326, 58, 150, 24},
    EditorPlace{"Label6", Container::TimeGroup, 16, 92, 68, 24},
    EditorPlace{"FlatEdit5", Container::TimeGroup, 84, 92, 150, 24},
    EditorPlace{"Label7", Container::TimeGroup, 258, 92, 68, 24},
    EditorPlace{"FlatEdit6", Container::TimeGroup, 326, 92, 150, 24},
    EditorPlace{"FlatSpeedButton1", Container::TimeGroup, 16, 128, 54, 26},
    EditorPlace{"FlatSpeedButton2", Container::TimeGroup, 74, 128, 54, 26},
    EditorPlace{"FlatSpeedButton3", Container::TimeGroup, 132, 128, 54, 26},
    EditorPlace{"FlatSpeedButton4", Container::TimeGroup, 190, 128, 54, 26},
    EditorPlace{"FlatSpeedButton5", Container::TimeGroup, 248, 128, 54, 26},
    EditorPlace{"FlatSpeedButton6", Container::TimeGroup, 306, 128, 54, 26},
    EditorPlace{"FlatSpeedButton7", Container::TimeGroup, 364, 128, 54, 26},
    EditorPlace{"FlatSpeedButton8", Container::TimeGroup, 422, 128, 54, 26},
    EditorPlace{"Label8", Container::TimeGroup, 16, 164, 230, 25},
    EditorPlace{"Image2", Container::TimeGroup, 265, 164, 211, 25},
    EditorPlace{"XP_GroupBox2", Container::Window, 8, 240, 492, 132},
    EditorPlace{"Label3", Container::ActionGroup, 16, 24, 266, 24},
    EditorPlace{"FlatComboBox1", Container::ActionGroup, 286, 24, 120, 24},
    EditorPlace{"Label4", Container::ActionGroup, 16, 58, 68, 24},
    EditorPlace{"FlatEdit3", Container::ActionGroup, 84, 58, 392, 24},
    EditorPlace{"Label5", Container::ActionGroup, 16, 92, 68, 24},
    EditorPlace{"FlatEdit4", Container::ActionGroup, 84, 92, 310, 24},
    EditorPlace{"FlatSpeedButton9", Container::ActionGroup, 402, 91, 74, 26},
    EditorPlace{"FlatCheckBox1", Container::Window, 20, 385, 100, 26},
    EditorPlace{"XP_Button1", Container::Window, 178, 384, 76, 28},
    EditorPlace{"XP_Button4", Container::Window, 260, 384, 76, 28},
    EditorPlace{"XP_Button2", Container::Window, 342, 384, 76, 28},
    EditorPlace{"XP_Button3", Container::Window, 424, 384, 76, 28},
};

// The place of a control named in the table; a name not in it is a fault of
// the program and throws.
constexpr const EditorPlace& editorPlace(std::string_view control) {
  for (const EditorPlace& place : kEditorPlaces) {
    if (place.control == control) return place;
  }
  throw std::logic_error("no place for an editor control");
}

}  // namespace langyu::tocsin
