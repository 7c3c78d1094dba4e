#pragma once
// Runs the dialog helper (clock-dialog) and waits for its answer as a modal
// dialog would: Clock's event loop runs on (the faces tick, chimes sound,
// messages arrive), while the user's input to Clock's own windows is held
// back until the dialog has closed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace langyu::clock {

// The helper's standard output; nothing when it could not be started or did
// not end normally with exit code 0.
std::optional<QByteArray> runDialogHelper(const QString& program, const QStringList& arguments);

}  // namespace langyu::clock
