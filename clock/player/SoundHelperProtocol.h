#pragma once
// The lines Clock and its sound helper (clock-sound) exchange, one message a
// line in UTF-8. Clock tells the helper what to play:
//
//   start <play> <from ms> <path>     play the file from that point (a new play)
//   pause | resume | stop             the play under way
//   seek <ms>
//
// and the helper tells how each play goes:
//
//   ended <play>                      it ran to its end
//   failed <play> <reason>            it could not be played
//   position <play> <ms> | duration <play> <ms>
//
// Paths and reasons are percent-encoded, so that spaces and line ends in them
// cannot break a line.

#include <QByteArray>
#include <QString>

#include <optional>

namespace langyu::clock::sound {

struct Command {
  enum class Kind { Start, Pause, Resume, Stop, Seek };
  Kind kind = Kind::Stop;
  quint64 play = 0;       // Start
  qint64 milliseconds = 0;  // Start (from), Seek
  QString path;           // Start
};

struct Report {
  enum class Kind { Ended, Failed, Position, Duration };
  Kind kind = Kind::Ended;
  quint64 play = 0;
  qint64 milliseconds = 0;  // Position, Duration
  QString reason;           // Failed
};

// Each with its line end.
QByteArray commandLine(const Command& command);
QByteArray reportLine(const Report& report);

// A line without its line end; nothing when it is no message of the kind.
std::optional<Command> parseCommand(const QString& line);
std::optional<Report> parseReport(const QString& line);

}  // namespace langyu::clock::sound
