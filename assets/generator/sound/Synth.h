#pragma once
// A small additive synthesiser: sine partials with a short attack and an
// exponential decay, mixed into one buffer. Everything is computed from its
// arguments (noise comes from a fixed-seed generator), so a sound is the same
// on every run.

#include <cstdint>
#include <vector>

namespace langyu::assets {

struct Partial {
  double ratio;      // frequency as a multiple of the note's
  double amplitude;  // relative loudness at the end of the attack
  double decay;      // seconds for the partial to fall to 1/e
};

class Synth {
 public:
  Synth(int sampleRate, double seconds);

  int sampleRate() const { return sampleRate_; }

  // One sine from `start` seconds on; `beat` adds a second sine that many
  // hertz higher, as the two slightly different modes of a real bell do.
  void addTone(double start, double frequency, double amplitude, double attack, double decay, double beat = 0.0);

  // A struck note made of partials of one fundamental.
  void addNote(double start, double frequency, double amplitude, const std::vector<Partial>& partials,
               double attack = 0.004, double beat = 0.0);

  // Low-passed noise with a short envelope: breath or the knock of a hammer.
  void addNoiseBurst(double start, double amplitude, double attack, double decay, double smoothing);

  // Scales to the given peak (0..1 of full scale), fades the last `fadeOut`
  // seconds to silence and converts to 16-bit samples.
  std::vector<std::int16_t> toPcm16(double peak, double fadeOut) const;

 private:
  int sampleRate_;
  std::vector<double> mix_;
  std::uint32_t noiseState_ = 0x1234567u;
};

}  // namespace langyu::assets
