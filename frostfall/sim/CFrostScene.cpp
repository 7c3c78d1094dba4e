/*
 * Runs the scene frame by frame: a restart check, the composition of the frame from the working
 * image, then a step that turns the wind and moves the flakes and crystals. The restart check
 * comes before the composition because a restart resets the working image and asks for a full
 * copy. step() makes the random draws itself and hands them to the flakes and crystals. Both work
 * on one canvas, so the crystals meet the markers that flakes settled earlier in the same step.
 */
#include "sim/CFrostScene.h"

#include "pixels/ColorRef.h"

#include <algorithm>
#include <cmath>

namespace langyu::frostfall {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kAngleFactor = 0.00019175345f;   // 2 pi / 32767
constexpr float kSpreadFactor = 0.000047938363f;  // (pi / 2) / 32767

Raster placedOnBlack(const Raster& picture, int width, int height) {
  if (picture.width() == width && picture.height() == height) return picture;
  Raster out(width, height, 0xFF000000u);
  const int w = std::min(width, picture.width()), h = std::min(height, picture.height());
  for (int y = 0; y < h; ++y) std::copy(picture.row(y), picture.row(y) + w, out.row(y));
  return out;
}

}  // namespace

CFrostScene::CFrostScene(const FrostSettings& settings, const Raster& desktop, int width, int height,
                         WindowSource windows, RandomSource& random, int currentMinute)
    : settings_(settings),
      canvas_(width, height),
      windows_(std::move(windows)),
      random_(random),
      lastMinute_(currentMinute) {
  // Clamped before any use: a negative count converted to size_t in makeFlakesAndCrystals() would
  // ask for an enormous vector.
  settings_.clamp();
  // A negative largest size would give flakes of size 0 or less, which never
  // fall; they are treated as size 1, as a largest size of 0 gives.
  settings_.largestFlake = std::max(settings_.largestFlake, 0);
  canvas_.setFlakeColour(pixels::pixelFromColorRef(settings_.colour()));

  pristine_ = placedOnBlack(desktop, canvas_.width(), canvas_.height());
  canvas_.working() = pristine_;
  scanWindows(canvas_.markers(), canvas_.width(), canvas_.height(), settings_.widthPercent, settings_.heightPercent,
              windows_ ? windows_() : std::vector<ScanWindow>{});
  makeFlakesAndCrystals();
}

void CFrostScene::makeFlakesAndCrystals() {
  flakes_.assign(static_cast<std::size_t>(settings_.flakes), CFlake{});
  crystals_.assign(static_cast<std::size_t>(settings_.crystals), CIceCrystal{});
}

void CFrostScene::frame(int currentMinute, PixelView frame) {
  restartCheck(currentMinute);
  canvas_.beginFrame(frame, !frameValid_);
  frameValid_ = true;
  step();
}

void CFrostScene::restartCheck(int currentMinute) {
  // Counts changes of the minute, not elapsed time: a jump from 10 to 15 adds 1, and the first
  // change may come seconds after the start.
  if (currentMinute != lastMinute_) {
    lastMinute_ = currentMinute;
    minutes_ += 1;
  }
  if (minutes_ >= settings_.restartMinutes) {
    minutes_ = 0;
    restart();
  }
}

void CFrostScene::restart() {
  scanWindows(canvas_.markers(), canvas_.width(), canvas_.height(), settings_.widthPercent, settings_.heightPercent,
              windows_ ? windows_() : std::vector<ScanWindow>{});
  canvas_.working() = pristine_;
  makeFlakesAndCrystals();
  frameValid_ = false;
}

void CFrostScene::stepWind() {
  const auto fraction = [this] { return random_.next() / 32767.0; };
  if (static_cast<int>(fraction() * 60) == 9) windAngle_ += fraction() * 3;
  // One subtraction is enough, as a turn adds at most 3 to an angle no greater than 2 pi.
  if (windAngle_ > kTwoPi) windAngle_ -= kTwoPi;
}

void CFrostScene::step() {
  stepWind();
  const int w = canvas_.width(), h = canvas_.height();
  const float wind = static_cast<float>(std::sin(windAngle_) * settings_.windStrength * 0.1);
  const float columnFactor = static_cast<float>((w - 2) / 32767.0);
  // With 600 flakes the first 150 stay at size 1.
  const std::size_t smallOnes = static_cast<std::size_t>(settings_.flakes / 4);

  FlakeStepInput flakeInput;
  flakeInput.wind = wind;
  for (std::size_t i = 0; i < flakes_.size(); ++i) {
    // Drawn for every flake, even one that will not use the values, so the number of draws does
    // not depend on where the flakes are.
    flakeInput.spawnColumn = static_cast<int>(static_cast<float>(random_.next()) * columnFactor);
    flakeInput.release = random_.next() < 40;
    flakeInput.pickUpWind = static_cast<int>(random_.next() / 32767.0 * 60) == 1;
    // A largest size of 3 gives 1 to 3, and 4 only for the draw 32767.
    flakeInput.size = i < smallOnes ? 1 : static_cast<int>(random_.next() / 32767.0 * settings_.largestFlake) + 1;
    flakeInput.flake = static_cast<std::uint32_t>(i);
    flakes_[i].step(flakeInput, canvas_);
  }

  CrystalStepInput crystalInput;
  for (std::size_t j = 0; j < crystals_.size(); ++j) {
    crystalInput.family = j % 2 == 0 ? 199 : 198;
    // The draw 32767 gives w itself, one past the last column; start() turns such a point away.
    crystalInput.spawnX = static_cast<int>(static_cast<double>(random_.next()) * w / 32767);
    crystalInput.spawnY = static_cast<int>(static_cast<double>(random_.next()) * h / 32767);
    // A growth setting of 10 gives up to 10 here, so a step length of up to 1 pixel.
    crystalInput.growth = static_cast<float>(random_.next() * settings_.growth / 32767.0);
    crystalInput.branchLength = static_cast<int>(random_.next() * 6 / 32767.0 + 8);
    for (float& angle : crystalInput.startAngles) angle = static_cast<float>(random_.next()) * kAngleFactor;
    crystalInput.spread = static_cast<float>(random_.next()) * kSpreadFactor;
    crystals_[j].step(crystalInput, canvas_);
  }
}

}  // namespace langyu::frostfall
