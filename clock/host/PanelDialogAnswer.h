#pragma once
// How the dialog helper (the program clock-dialog beside Clock) hands the
// user's answer back, on its standard output:
//   "chosen\n" + value + "\n"   a file (its full path) or a colour ("#rrggbb")
//   "cancelled\n"               the dialog was cancelled
// Anything else, or no output at all, is a failed dialog.

#include <QByteArray>
#include <QColor>
#include <QString>

#include <optional>

#include "host/HostServices.h"

namespace langyu::clock {

QByteArray chosenAnswer(const QString& value);
QByteArray cancelledAnswer();

// `output` is nothing when the helper could not run or did not end normally.
PanelDialogs::FileAnswer fileAnswerFrom(const std::optional<QByteArray>& output);
// Nothing when the dialog was cancelled or failed.
std::optional<QColor> colourAnswerFrom(const std::optional<QByteArray>& output);

}  // namespace langyu::clock
