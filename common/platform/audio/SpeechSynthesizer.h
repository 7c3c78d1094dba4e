#pragma once
// Mandarin text to PCM with libespeak-ng: voice "cmn" for the male style 0,
// its female variant "cmn+f3" for style 1. Synthesis blocks for as long as it
// takes (a short sentence: a fraction of a second); callers off the user
// interface thread. Calls are serialised, as the library keeps global state.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "outcome/Outcome.h"

namespace langyu::platform {

enum class VoiceStyle { Male = 0, Female = 1 };

struct SpeechPcm {
  std::vector<std::int16_t> samples;  // mono
  int sampleRate = 0;
};

// Fails when the library or the voice is not available.
Outcome<SpeechPcm> synthesizeSpeech(std::string_view utf8Text, VoiceStyle style);

const char* voiceName(VoiceStyle style);

}  // namespace langyu::platform
