// clock-sound: Clock's sound helper (SoundHelperProcess.h). Plays what its
// standard input tells it and reports on its standard output, one message a
// line (SoundHelperProtocol.h); ends when its input ends.

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "app/InputLines.h"
#include "app/SuiteApplication.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "player/SoundHelperProtocol.h"

using namespace langyu;
using clock::sound::Command;
using clock::sound::Report;

namespace {

// Standard output to a pipe is buffered in blocks, so without the flush a report would wait until
// many more had gathered.
void report(const Report& message) {
  const QByteArray line = clock::sound::reportLine(message);
  std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
  std::fflush(stdout);
}

// Only a start carries a play number; the other commands act on whatever the engine is playing.
void carryOut(platform::PlayEngine& engine, const Command& command) {
  switch (command.kind) {
    case Command::Kind::Start: engine.start(command.play, command.path, command.milliseconds); break;
    case Command::Kind::Pause: engine.pause(); break;
    case Command::Kind::Resume: engine.resume(); break;
    case Command::Kind::Stop: engine.stop(); break;
    case Command::Kind::Seek: engine.seek(command.milliseconds); break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Declared before the engine and the input, so it exists before them and is destroyed after
  // them.
  app::SuiteCoreApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  const std::unique_ptr<platform::PlayEngine> engine = platform::makeQtPlayEngine();
  QObject::connect(engine.get(), &platform::PlayEngine::ended, [](quint64 play, const QString& failure) {
    // An empty failure text means the song ran to its end: play 7 is then reported as "ended 7".
    report(failure.isEmpty() ? Report{Report::Kind::Ended, play, 0, {}} : Report{Report::Kind::Failed, play, 0, failure});
  });
  QObject::connect(engine.get(), &platform::PlayEngine::positionChanged,
                   [](quint64 play, qint64 ms) { report({Report::Kind::Position, play, ms, {}}); });
  QObject::connect(engine.get(), &platform::PlayEngine::durationChanged,
                   [](quint64 play, qint64 ms) { report({Report::Kind::Duration, play, ms, {}}); });

  // Created after the reports are connected, so the first command's answers are not lost, and
  // after the engine that its handler refers to.
  app::InputLines input(
      STDIN_FILENO,
      [&engine](const QString& line) {
        // A line that is no command is skipped, and reading goes on.
        if (const auto command = clock::sound::parseCommand(line)) carryOut(*engine, *command);
      },
      [] { QCoreApplication::quit(); });
  return app.exec();
}
