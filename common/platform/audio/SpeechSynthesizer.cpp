/*
 * Collects speech samples from espeak-ng, which hands them over in blocks to a callback while the
 * synthesis call runs. The library is started by the first request. One mutex covers start-up,
 * voice choice and synthesis together, because the chosen voice is library-wide state that another
 * caller could otherwise change in between.
 */
#include "platform/audio/SpeechSynthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace langyu::platform {
namespace {

std::mutex& libraryMutex() {
  static std::mutex m;
  return m;
}

// Sample rate after a successful initialisation, 0 before, -1 when it failed.
int sampleRate = 0;

// The vector passed to espeak_Synth comes back in user_data, so blocks are appended to it in
// order; a call without samples adds nothing.
int collectSamples(short* wav, int count, espeak_EVENT* events) {
  if (wav && count > 0 && events && events->user_data) {
    auto* samples = static_cast<std::vector<std::int16_t>*>(events->user_data);
    samples->insert(samples->end(), wav, wav + count);
  }
  return 0;  // go on
}

// Call with the mutex held, as sampleRate has no guard of its own. A failure is kept as -1 and not
// retried.
Outcome<void> initialise() {
  if (sampleRate == 0) {
    sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, nullptr, 0);
    if (sampleRate <= 0) {
      sampleRate = -1;
    } else {
      espeak_SetSynthCallback(collectSamples);
    }
  }
  if (sampleRate < 0) return Failure("espeak-ng could not be initialised");
  return {};
}

}  // namespace

const char* voiceName(VoiceStyle style) { return style == VoiceStyle::Female ? "cmn+f3" : "cmn"; }

Outcome<SpeechPcm> synthesizeSpeech(std::string_view utf8Text, VoiceStyle style) {
  std::lock_guard lock(libraryMutex());
  if (const Outcome<void> ready = initialise(); !ready) return ready.failure();
  if (espeak_SetVoiceByName(voiceName(style)) != EE_OK) {
    return Failure(std::string("espeak-ng has no voice ") + voiceName(style));
  }
  SpeechPcm pcm;
  pcm.sampleRate = sampleRate;
  const std::string text(utf8Text);  // NUL-terminated for the library
  // The size counts the closing NUL: "abc" is passed as 4.
  const espeak_ERROR rc = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                       nullptr, &pcm.samples);
  if (rc != EE_OK) return Failure("espeak-ng could not synthesise the text");
  return pcm;
}

}  // namespace langyu::platform
