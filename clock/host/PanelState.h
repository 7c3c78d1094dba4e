#pragma once
// What the control panel's start-up takes from save.ini, read in one go into
// plain values: Form1's load sets its controls from them, and each control
// then runs its change handler as a user change would. A value that is
// missing, empty, not a number or out of range gives nothing, and the control
// keeps its initial state.

#include <QColor>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

namespace langyu::clock {

class CIniFile;

// A check box's stored state: "0", "1" or "2" (grey); nothing for other text.
std::optional<Qt::CheckState> storedCheckState(const QString& stored);

struct FacePanelState {
  std::optional<int> alpha;                 // Alpha, 1 to 255
  QString skinName;                         // SkinName, for the label and the list
  std::optional<Qt::CheckState> shownBox;   // peak, for "是否显示"
  bool shown = false;                       // peak is 1: the face is shown at start
  std::array<std::optional<QColor>, 3> handColours;  // fingerColor1..3 (faces 1 and 2)
};

struct PanelState {
  std::array<FacePanelState, 3> faces;
  QString digitStrip;  // Skin3/font

  std::optional<Qt::CheckState> autoTransparencyBox;
  bool autoTransparency = false;  // autoAlphaValue is 1: Timer2 runs
  std::optional<int> autoAlpha;   // 20 to 150
  QString autoAlphaTimer;         // as typed

  std::optional<Qt::CheckState> chimeBox;
  int soundOption = 1;  // "靓仔报时" 1, "靓女报时" 2, "个性化铃声" 3
  QString soundFile;

  std::optional<Qt::CheckState> trayAnimationBox;
  std::optional<Qt::CheckState> startHiddenBox;
  bool startHidden = false;             // minimize is 1
  std::optional<bool> clickThrough;     // Enabled is a number other than 1
  std::optional<int> menuStyle;         // 0 to kLastMenuStyle
  std::optional<int> doubleClickAction; // 0 to 12
  std::optional<Qt::CheckState> autostartBox;
  bool randomSkins = false;             // Rnd is 0
};

inline constexpr int kLastMenuStyle = 4;

PanelState loadPanelState(CIniFile& ini);

}  // namespace langyu::clock
