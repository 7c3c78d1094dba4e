/*
 * Mixes decaying sines and filtered noise into one buffer of doubles, then converts it to 16-bit
 * samples. Each tone or burst runs its own envelope and adds to what the buffer already holds, so
 * sounds may overlap. Loudness is settled only in toPcm16, which scales by the loudest sample of
 * the whole mix, so amplitudes count only relative to each other.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace langyu::assets {
namespace {

// A sine by rotation of a unit phasor: two multiply-adds per sample instead
// of a call to sin().
class Oscillator {
 public:
  Oscillator(double frequency, int sampleRate) {
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    cosStep_ = std::cos(step);
    sinStep_ = std::sin(step);
  }
  double next() {
    const double value = im_;
    // Both new parts need the old re_ and im_, so re_ is stored last.
    const double re = re_ * cosStep_ - im_ * sinStep_;
    im_ = re_ * sinStep_ + im_ * cosStep_;
    re_ = re;
    return value;
  }

 private:
  double cosStep_;
  double sinStep_;
  double re_ = 1.0;
  double im_ = 0.0;
};

// A raised-cosine rise over the attack, then a fall by a constant factor per
// sample (an exponential decay).
class Envelope {
 public:
  Envelope(double attack, double decay, int sampleRate)
      : attackSamples_(static_cast<std::size_t>(attack * sampleRate)),
        fall_(std::exp(-1.0 / (decay * sampleRate))) {}
  double next() {
    // An attack shorter than one sample skips this branch, so nothing is divided by zero.
    if (n_ < attackSamples_) return 0.5 - 0.5 * std::cos(std::numbers::pi * double(n_++) / double(attackSamples_));
    const double value = level_;
    level_ *= fall_;
    return value;
  }
  // The level reaches 1e-5 after about 11.5 decay times, which ends the mixing loops early.
  bool silent() const { return n_ >= attackSamples_ && level_ < 1e-5; }

 private:
  std::size_t attackSamples_;
  double fall_;
  double level_ = 1.0;
  std::size_t n_ = 0;
};

}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate), mix_(static_cast<std::size_t>(seconds * sampleRate), 0.0) {}

void Synth::addTone(double start, double frequency, double amplitude, double attack, double decay, double beat) {
  // Tones at or above half the sample rate would alias: at 44100 Hz the limit is 22050.
  if (frequency <= 0 || frequency + beat >= sampleRate_ / 2.0) return;
  Oscillator tone(frequency, sampleRate_);
  Oscillator partner(frequency + beat, sampleRate_);
  Envelope envelope(attack, decay, sampleRate_);
  for (std::size_t i = static_cast<std::size_t>(start * sampleRate_); i < mix_.size() && !envelope.silent(); ++i) {
    double v = tone.next();
    if (beat != 0.0) v = 0.5 * (v + partner.next());
    mix_[i] += amplitude * envelope.next() * v;
  }
}

void Synth::addNote(double start, double frequency, double amplitude, const std::vector<Partial>& partials,
                    double attack, double beat) {
  for (const Partial& p : partials) {
    // The beat scales with the partial: 1.5 Hz at ratio 2 becomes 3 Hz.
    addTone(start, frequency * p.ratio, amplitude * p.amplitude, attack, p.decay, beat * p.ratio);
  }
}

void Synth::addNoiseBurst(double start, double amplitude, double attack, double decay, double smoothing) {
  Envelope envelope(attack, decay, sampleRate_);
  double low = 0.0;
  for (std::size_t i = static_cast<std::size_t>(start * sampleRate_); i < mix_.size() && !envelope.silent(); ++i) {
    // The state carries over between bursts, so their order affects the noise.
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    const double white = double(noiseState_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    low += (white - low) * smoothing;
    mix_[i] += amplitude * envelope.next() * low;
  }
}

std::vector<std::int16_t> Synth::toPcm16(double peak, double fadeOut) const {
  double loudest = 0.0;
  for (double v : mix_) loudest = std::max(loudest, std::abs(v));
  const double gain = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
  const auto fadeSamples = static_cast<std::size_t>(fadeOut * sampleRate_);
  std::vector<std::int16_t> out(mix_.size());
  for (std::size_t i = 0; i < mix_.size(); ++i) {
    double v = mix_[i] * gain;
    const std::size_t left = mix_.size() - i;
    // With 100 fade samples the factors fall from 0.99 to 0.01, so the last sample is not forced
    // to zero.
    if (left < fadeSamples) v *= double(left) / double(fadeSamples);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0)));
  }
  return out;
}

}  // namespace langyu::assets
