/*
 * Converts messages to text lines and back. A line is the message's name followed by its fields,
 * separated by spaces, with free text last and percent-encoded so that splitting at spaces finds
 * the fields again. The writers add the line end, while the parsers expect it to be gone already.
 * A parser checks the name, the number of words and the numbers, and returns nothing on a
 * mismatch, so a caller gets a whole message or none.
 */
#include "player/SoundHelperProtocol.h"

#include <QStringList>
#include <QUrl>

namespace langyu::clock::sound {
namespace {

// Encodes the UTF-8 bytes, slashes and spaces included: "/a b.mp3" becomes "%2Fa%20b.mp3".
QByteArray encoded(const QString& text) { return QUrl::toPercentEncoding(text); }

// Encoded text is plain ASCII, so toLatin1() loses nothing; the UTF-8 characters come back when
// the percent codes are decoded.
QString decoded(const QString& word) { return QUrl::fromPercentEncoding(word.toLatin1()); }

// Gives nothing for text that is not a number or does not fit in 64 bits.
std::optional<quint64> playNumber(const QString& word) {
  bool ok = false;
  const quint64 play = word.toULongLong(&ok);
  return ok ? std::optional(play) : std::nullopt;
}

std::optional<qint64> milliseconds(const QString& word) {
  bool ok = false;
  const qint64 ms = word.toLongLong(&ok);
  // Times count from the start of a song, so a negative one makes the whole message invalid.
  return ok && ms >= 0 ? std::optional(ms) : std::nullopt;
}

}  // namespace

QByteArray commandLine(const Command& command) {
  switch (command.kind) {
    case Command::Kind::Start:
      // Play 7 of "/a b.mp3" from 1500 ms gives "start 7 1500 %2Fa%20b.mp3".
      return "start " + QByteArray::number(command.play) + ' ' + QByteArray::number(command.milliseconds) + ' ' +
             encoded(command.path) + '\n';
    case Command::Kind::Pause: return "pause\n";
    case Command::Kind::Resume: return "resume\n";
    case Command::Kind::Stop: return "stop\n";
    case Command::Kind::Seek: return "seek " + QByteArray::number(command.milliseconds) + '\n';
  }
  // Each kind returns above; this answers a value outside the enum with no bytes at all.
  return {};
}

QByteArray reportLine(const Report& report) {
  const QByteArray play = QByteArray::number(report.play);
  switch (report.kind) {
    case Report::Kind::Ended: return "ended " + play + '\n';
    case Report::Kind::Failed: return "failed " + play + ' ' + encoded(report.reason) + '\n';
    case Report::Kind::Position: return "position " + play + ' ' + QByteArray::number(report.milliseconds) + '\n';
    case Report::Kind::Duration: return "duration " + play + ' ' + QByteArray::number(report.milliseconds) + '\n';
  }
  return {};
}

std::optional<Command> parseCommand(const QString& line) {
  const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return std::nullopt;
  const QString& name = words[0];
  // These commands take no fields, so "stop 3" is not read as a stop: it matches none of the forms
  // and gives nothing.
  if (words.size() == 1) {
    if (name == u"pause") return Command{Command::Kind::Pause, 0, 0, {}};
    if (name == u"resume") return Command{Command::Kind::Resume, 0, 0, {}};
    if (name == u"stop") return Command{Command::Kind::Stop, 0, 0, {}};
    return std::nullopt;
  }
  if (name == u"seek" && words.size() == 2) {
    const auto ms = milliseconds(words[1]);
    if (!ms) return std::nullopt;
    return Command{Command::Kind::Seek, 0, *ms, {}};
  }
  if (name == u"start" && words.size() == 4) {
    const auto play = playNumber(words[1]);
    const auto from = milliseconds(words[2]);
    if (!play || !from) return std::nullopt;
    return Command{Command::Kind::Start, *play, *from, decoded(words[3])};
  }
  return std::nullopt;
}

std::optional<Report> parseReport(const QString& line) {
  const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
  // Every report carries its play number, so a name alone is no report.
  if (words.size() < 2) return std::nullopt;
  const auto play = playNumber(words[1]);
  if (!play) return std::nullopt;
  const QString& name = words[0];
  if (name == u"ended" && words.size() == 2) return Report{Report::Kind::Ended, *play, 0, {}};
  // An empty reason leaves no third word after the split, and value(2) then gives an empty string
  // instead of reading past the end.
  if (name == u"failed" && words.size() <= 3) return Report{Report::Kind::Failed, *play, 0, decoded(words.value(2))};
  if ((name == u"position" || name == u"duration") && words.size() == 3) {
    const auto ms = milliseconds(words[2]);
    if (!ms) return std::nullopt;
    return Report{name == u"position" ? Report::Kind::Position : Report::Kind::Duration, *play, *ms, {}};
  }
  return std::nullopt;
}

}  // namespace langyu::clock::sound
