// Chime sounds offered in Clock's sounds folder for the hourly chime: bells,
// a cuckoo, a marimba and a door chime, synthesised from sine partials.
// 16-bit mono PCM at 22050 Hz.

#include <string>
#include <vector>

#include "clock/ClockData.h"
#include "sound/Synth.h"
#include "sound/WavEncoder.h"

namespace langyu::assets::clock {
namespace {

constexpr int kRate = 22050;
constexpr double kPeak = 0.85;

// Notes in hertz.
constexpr double kB3 = 246.94;
constexpr double kE4 = 329.63;
constexpr double kFs4 = 369.99;
constexpr double kGs4 = 415.30;
constexpr double kB4 = 493.88;
constexpr double kC5 = 523.25;
constexpr double kD5 = 587.33;
constexpr double kE5 = 659.25;
constexpr double kG5 = 783.99;
constexpr double kA5 = 880.00;
constexpr double kC6 = 1046.50;

// A tuned tower bell: hum, prime, minor-third tierce, quint, nominal and a
// few upper partials, the low ones ringing longest.
const std::vector<Partial> kTowerBell = {
    {0.5, 0.45, 2.6}, {1.0, 0.9, 1.8},  {1.19, 0.5, 1.3}, {1.5, 0.28, 1.0}, {2.0, 0.6, 0.8},
    {2.52, 0.22, 0.55}, {3.0, 0.16, 0.4}, {4.07, 0.1, 0.3}, {5.4, 0.05, 0.2},
};

// A large temple bell struck with a wooden beam: deep and long.
const std::vector<Partial> kTempleBell = {
    {1.0, 1.0, 4.2}, {2.1, 0.55, 3.0}, {2.76, 0.45, 2.2}, {3.7, 0.28, 1.5}, {5.2, 0.16, 0.9}, {6.9, 0.07, 0.5},
};

const std::vector<Partial> kPipe = {{1.0, 1.0, 0.32}, {2.0, 0.22, 0.25}, {3.0, 0.07, 0.2}};
const std::vector<Partial> kMarimbaBar = {{1.0, 1.0, 0.45}, {3.93, 0.3, 0.1}, {9.2, 0.08, 0.04}};
const std::vector<Partial> kVibraphoneBar = {{1.0, 1.0, 1.3}, {4.0, 0.22, 0.35}, {10.0, 0.05, 0.1}};

std::vector<std::int16_t> westminster() {
  Synth s(kRate, 8.5);
  const double notes[] = {kGs4, kFs4, kE4, kB3, kE4, kGs4, kFs4, kB3};
  for (int i = 0; i < 8; ++i) {
    const double start = 0.05 + i * 0.62 + (i >= 4 ? 0.62 : 0.0);
    s.addNote(start, notes[i], i == 7 ? 1.1 : 1.0, kTowerBell, 0.004, 0.6);
    s.addNoiseBurst(start, 0.07, 0.001, 0.02, 0.3);
  }
  return s.toPcm16(kPeak, 0.6);
}

std::vector<std::int16_t> templeBell() {
  Synth s(kRate, 7.0);
  s.addNote(0.05, 98.0, 1.0, kTempleBell, 0.006, 0.35);
  s.addNoiseBurst(0.05, 0.35, 0.002, 0.07, 0.06);
  return s.toPcm16(kPeak, 0.8);
}

std::vector<std::int16_t> cuckoo() {
  Synth s(kRate, 3.6);
  for (int call = 0; call < 3; ++call) {
    const double start = 0.05 + call * 1.1;
    s.addNote(start, kD5, 1.0, kPipe, 0.03);
    s.addNoiseBurst(start, 0.05, 0.02, 0.12, 0.15);
    s.addNote(start + 0.3, kB4, 1.0, kPipe, 0.03);
    s.addNoiseBurst(start + 0.3, 0.05, 0.02, 0.15, 0.15);
  }
  return s.toPcm16(kPeak, 0.3);
}

std::vector<std::int16_t> marimba() {
  Synth s(kRate, 3.4);
  const double run[] = {kC5, kE5, kG5, kC6, kA5, kG5, kE5, kG5};
  for (int i = 0; i < 8; ++i) s.addNote(0.05 + i * 0.17, run[i], 0.8, kMarimbaBar, 0.002);
  for (const double note : {kC5, kG5, kC6}) s.addNote(0.05 + 8 * 0.17 + 0.12, note, 0.75, kMarimbaBar, 0.002);
  return s.toPcm16(kPeak, 0.4);
}

std::vector<std::int16_t> doorChime() {
  Synth s(kRate, 3.2);
  s.addNote(0.05, kE5, 1.0, kVibraphoneBar, 0.003, 0.0);
  s.addNote(0.6, kC5, 1.0, kVibraphoneBar, 0.003, 0.0);
  return s.toPcm16(kPeak, 0.5);
}

}  // namespace

void writeChimeSounds(OutputFolder& out) {
  const std::string folder(kSoundFolder);
  out.write(folder + "西敏寺钟声.wav", encodeWav(westminster(), kRate));
  out.write(folder + "古寺钟声.wav", encodeWav(templeBell(), kRate));
  out.write(folder + "布谷鸟.wav", encodeWav(cuckoo(), kRate));
  out.write(folder + "木琴.wav", encodeWav(marimba(), kRate));
  out.write(folder + "叮咚.wav", encodeWav(doorChime(), kRate));
}

}  // namespace langyu::assets::clock
