/*
 * Synthesises speech in both voices and judges the samples by length, loudness and pitch, then
 * speaks through a TalkingVoice and a MediaAudioPlayer. Synthesis runs off the test's thread, so
 * those tests collect the player's finished signals in a list and wait until it has an entry.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ChildProcess.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/audio/SpeechSynthesizer.h"
#include "platform/audio/TalkingVoice.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;

// Root mean square of the samples, as a measure of loudness. An empty clip gives 0, not a division
// by zero, and so fails as silence.
double rms(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Sign changes per second over the voiced part: higher for a higher voice.
double crossingsPerSecond(const SpeechPcm& pcm) {
  std::size_t crossings = 0, voiced = 0;
  for (std::size_t i = 1; i < pcm.samples.size(); ++i) {
    // Quiet samples count neither as voiced time nor as crossings. A sign change is therefore seen
    // only if the sample after it already reaches 300: from -200 to 400 counts, from -200 to 100
    // does not.
    if (std::abs(pcm.samples[i]) < 300) continue;
    ++voiced;
    if ((pcm.samples[i] < 0) != (pcm.samples[i - 1] < 0)) ++crossings;
  }
  // For example, 10 crossings in 1000 voiced samples at 16000 samples per second make 160 per
  // second.
  return voiced ? static_cast<double>(crossings) * pcm.sampleRate / static_cast<double>(voiced) : 0;
}

TEST(SpeechSynthesizer, BothVoicesSpeakTheTimeAndDiffer) {
  const Outcome<SpeechPcm> male = synthesizeSpeech("现在时间十点整", VoiceStyle::Male);
  ASSERT_TRUE(male) << male.failure().reason();
  const Outcome<SpeechPcm> female = synthesizeSpeech("现在时间十点整", VoiceStyle::Female);
  ASSERT_TRUE(female) << female.failure().reason();

  for (const SpeechPcm* pcm : {&male.value(), &female.value()}) {
    EXPECT_GT(pcm->sampleRate, 8000);
    const double seconds = static_cast<double>(pcm->samples.size()) / pcm->sampleRate;
    EXPECT_GT(seconds, 0.8);  // seven syllables
    EXPECT_LT(seconds, 10.0);
    EXPECT_GT(rms(pcm->samples), 500.0);  // clearly not silence
  }
  EXPECT_NE(male.value().samples, female.value().samples);
  EXPECT_GT(crossingsPerSecond(female.value()), crossingsPerSecond(male.value()));
}

TEST(TalkingVoice, SpeaksThroughThePlayerAndLogsWhatItSays) {
  TempDir dir;
  MediaAudioPlayer player;
  std::vector<AudioPlayer::End> ends;
  QObject::connect(&player, &AudioPlayer::finished, [&](AudioPlayer::End e) { ends.push_back(e); });
  TalkingVoice voice(player, dir.file("audio.log"));

  voice.speak(QStringLiteral("现在时间十点整"), VoiceStyle::Female);
  EXPECT_FALSE(player.isPlaying());  // synthesis happens off this thread
  ASSERT_TRUE(testing::waitUntil([&] { return !ends.empty(); }, std::chrono::seconds(60)));
  EXPECT_EQ(ends, std::vector<AudioPlayer::End>{AudioPlayer::End::Completed});
  const std::string log = TempDir::read(dir.file("audio.log"));
  // The first 20 characters are the time stamp and its space, which vary. The length is asserted
  // first because substr throws when it starts beyond the end.
  ASSERT_GT(log.size(), 20u);
  EXPECT_EQ(log.substr(20), "speak 1 现在时间十点整\n");
}

TEST(TalkingVoice, ANewerRequestSupersedesAnOlderOne) {
  MediaAudioPlayer player;
  int plays = 0;
  std::vector<AudioPlayer::End> ends;
  QObject::connect(&player, &AudioPlayer::finished, [&](AudioPlayer::End e) { ends.push_back(e); });
  TalkingVoice voice(player, std::nullopt);
  voice.speak(QStringLiteral("现在时间九点整"), VoiceStyle::Male);
  // Follows without a wait, so the older request is still under way when this one arrives; the two
  // together must give one end, and a completed one.
  voice.speak(QStringLiteral("现在时间十点整"), VoiceStyle::Male);
  ASSERT_TRUE(testing::waitUntil([&] { return !ends.empty(); }, std::chrono::seconds(60)));
  plays = static_cast<int>(ends.size());
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(ends.front(), AudioPlayer::End::Completed);
}

}  // namespace
}  // namespace langyu::platform
