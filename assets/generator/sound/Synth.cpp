#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace langyu::assets {
namespace {

double envelope(double t, double attack, double decay) {
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  return std::exp(-(t - attack) / decay);
}

}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : sampleRate_(sampleRate), mix_(static_cast<std::size_t>(seconds * sampleRate), 0.0) {}

void Synth::addTone(double start, double frequency, double amplitude, double attack, double decay, double beat) {
  if (frequency <= 0 || frequency >= sampleRate_ / 2.0) return;
  const auto first = static_cast<std::size_t>(start * sampleRate_);
  const double step = 2.0 * std::numbers::pi / sampleRate_;
  for (std::size_t i = first; i < mix_.size(); ++i) {
    const double t = double(i - first) / sampleRate_;
    const double env = envelope(t, attack, decay);
    if (t > attack && env < 1e-5) break;
    double v = std::sin(step * frequency * double(i - first));
    if (beat != 0.0) v = 0.5 * (v + std::sin(step * (frequency + beat) * double(i - first)));
    mix_[i] += amplitude * env * v;
  }
}

void Synth::addNote(double start, double frequency, double amplitude, const std::vector<Partial>& partials,
                    double attack, double beat) {
  for (const Partial& p : partials) {
    addTone(start, frequency * p.ratio, amplitude * p.amplitude, attack, p.decay, beat * p.ratio);
  }
}

void Synth::addNoiseBurst(double start, double amplitude, double attack, double decay, double smoothing) {
  const auto first = static_cast<std::size_t>(start * sampleRate_);
  double low = 0.0;
  for (std::size_t i = first; i < mix_.size(); ++i) {
    const double t = double(i - first) / sampleRate_;
    const double env = envelope(t, attack, decay);
    if (t > attack && env < 1e-5) break;
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    const double white = double(noiseState_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    low += (white - low) * smoothing;
    mix_[i] += amplitude * env * low;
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
    if (left < fadeSamples) v *= double(left) / double(fadeSamples);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0)));
  }
  return out;
}

}  // namespace langyu::assets
