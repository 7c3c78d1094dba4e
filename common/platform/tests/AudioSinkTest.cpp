// Playback that really reaches an audio server: a private PulseAudio with a
// null sink, whose monitor is recorded while a tone plays.

#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <filesystem>

#include "ChildProcess.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/launch/Spawn.h"
#include "platform/audio/WavFile.h"
#include "testsupport/MissingTool.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;

// The order matters: the server must be up before the player is created, and the recorder is
// started before the tone so that it can catch it. The recording is read only after the recorder
// has been told to stop.
TEST(MediaAudioPlayer, PlaybackReachesAPulseAudioNullSink) {
  const auto pulseaudio = findProgram("pulseaudio");
  const auto parecord = findProgram("parecord");
  if (!pulseaudio || !parecord) LANGYU_MISSING_TOOL("pulseaudio and parecord are needed");
  TempDir dir;
  const std::string socket = dir.file("native");
  // With -n the server skips its default startup script and loads only the two modules named here.
  // The negative idle time keeps it running without clients, and the temporary runtime and home
  // folders keep it apart from the user's own server.
  testing::ChildProcess server({*pulseaudio, "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                                "--disable-shm=true", "-L",
                                "module-native-protocol-unix socket=" + socket + " auth-anonymous=1", "-L",
                                "module-null-sink sink_name=langyu_test rate=22050 channels=1"},
                               {"XDG_RUNTIME_DIR=" + dir.path().string(), "HOME=" + dir.path().string()}, true);
  // The socket file appears when the protocol module is loaded, so it serves as the sign that the
  // server is up.
  if (!testing::waitUntil([&] { return std::filesystem::exists(socket); }, std::chrono::seconds(20))) {
    LANGYU_MISSING_TOOL("PulseAudio did not start here");
  }
  // Before the first media object of this process: the player finds this server.
  ::setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);

  const std::string recording = dir.file("heard.raw");
  // A sink's monitor source delivers what is played into that sink. The raw 16-bit little-endian
  // mono format is what the loop below decodes.
  testing::ChildProcess recorder({*parecord, "--raw", "--format=s16le", "--channels=1", "--rate=22050",
                                  "--latency-msec=20", "--device=langyu_test.monitor", recording},
                                 {}, true);
  std::vector<std::int16_t> tone(22050);  // one second of 440 Hz
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<std::int16_t>(12000 * std::sin(i * 2 * M_PI * 440 / 22050));
  const std::string wav = dir.write("tone.wav", wavFileBytes(tone, 22050, 1));

  MediaAudioPlayer player;
  bool ended = false;
  // Any kind of end will do here, since the recording decides whether sound came through.
  QObject::connect(&player, &AudioPlayer::finished, [&](AudioPlayer::End) { ended = true; });
  ASSERT_TRUE(player.play(QString::fromStdString(wav)));
  ASSERT_TRUE(testing::waitUntil([&] { return ended; }, std::chrono::seconds(30)));
  // An interrupt lets parecord quit in good order, and the wait gives it time to finish writing
  // before the file is read.
  recorder.signal(SIGINT);
  recorder.wait(std::chrono::seconds(5));
  ::unsetenv("PULSE_SERVER");

  const std::string heard = TempDir::read(recording);
  double peak = 0;
  for (std::size_t i = 0; i + 1 < heard.size(); i += 2) {
    // The low byte must be unsigned: 0xE0 and 0x2E make 0x2EE0, or 12000, but a sign-extended 0xE0
    // would turn the result into -32. The loop's bound leaves out an odd last byte.
    const auto sample = static_cast<std::int16_t>(static_cast<unsigned char>(heard[i]) | (heard[i + 1] << 8));
    peak = std::max(peak, std::abs(static_cast<double>(sample)));
  }
  // One second is 22050 samples of two bytes, 44100 bytes, so 11025 bytes are a quarter of it.
  EXPECT_GT(heard.size(), 22050u / 2);  // at least a quarter second recorded
  // A quarter of the 12000 the tone was made with, which leaves room for changes of volume on the
  // way.
  EXPECT_GT(peak, 3000.0);              // the tone, not silence
}

}  // namespace
}  // namespace langyu::platform
