#pragma once
// A double click on any face runs the action chosen on the control panel. The
// choice is read from Settings/DblClick at each double click, so a change on
// the panel counts at once.

#include <QString>

#include <optional>

namespace langyu::clock {
class CIniFile;
struct FaceHost;
}  // namespace langyu::clock

namespace langyu::faces {

inline constexpr int kLastDoubleClickAction = 12;

// The action index 0 to 12 that a stored DblClick value names; nothing for any
// other value.
std::optional<int> doubleClickAction(const QString& stored);

// Reads DblClick now and hands its action to the host; any other value does
// nothing.
void dispatchDoubleClick(langyu::clock::CIniFile& settings, const langyu::clock::FaceHost& host);

}  // namespace langyu::faces
