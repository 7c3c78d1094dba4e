// A sample song for the music list: eight seconds of a pentatonic melody on a
// plucked string over soft low notes. 16-bit mono PCM at 22050 Hz.

#include <vector>

#include "config/ConfigPictures.h"
#include "lumora/LumoraData.h"
#include "sound/Synth.h"
#include "sound/WavEncoder.h"

namespace langyu::assets::lumora {
namespace {

constexpr int kRate = 22050;
constexpr double kBeat = 0.4;  // seconds

// A plucked string: bright at first, the upper partials dying fast.
const std::vector<Partial> kPluck = {{1.0, 1.0, 0.9}, {2.0, 0.5, 0.45}, {3.0, 0.3, 0.25}, {4.0, 0.15, 0.15},
                                     {5.0, 0.08, 0.1}};
const std::vector<Partial> kLow = {{1.0, 1.0, 1.6}, {2.0, 0.2, 0.8}};

// D major pentatonic: D E F# A B.
constexpr double kD4 = 293.66, kE4 = 329.63, kFs4 = 369.99, kA4 = 440.00, kB4 = 493.88, kD5 = 587.33, kE5 = 659.25;
constexpr double kD3 = 146.83, kA2 = 110.00, kB2 = 123.47, kFs3 = 185.00;

}  // namespace

void writeSampleSong(OutputFolder& out) {
  Synth s(kRate, 8.6);
  struct Note {
    double beat, frequency, length;
  };
  const Note melody[] = {{0, kA4, 1},  {1, kB4, 1},  {2, kD5, 2},   {4, kB4, 1},    {5, kA4, 1},  {6, kFs4, 2},
                         {8, kE4, 1},  {9, kFs4, 1}, {10, kA4, 1},  {11, kB4, 1},   {12, kA4, 2}, {14, kE5, 1.5},
                         {15.5, kD5, 0.5}, {16, kB4, 1}, {17, kA4, 1}, {18, kFs4, 1}, {19, kE4, 1}, {20, kD4, 4}};
  for (const Note& n : melody) s.addNote(0.05 + n.beat * kBeat, n.frequency, 0.8, kPluck, 0.003, 0.4);
  const Note bass[] = {{0, kD3, 4}, {4, kB2, 4}, {8, kA2, 4}, {12, kFs3, 4}, {16, kB2, 4}, {20, kD3, 4}};
  for (const Note& n : bass) s.addNote(0.05 + n.beat * kBeat, n.frequency, 0.45, kLow, 0.02);
  out.write(langyu::lumora::kSampleSongFile, encodeWav(s.toPcm16(0.8, 0.8), kRate));
}

}  // namespace langyu::assets::lumora
