#pragma once
// The welcome card's fade as the screen shows it: two patches of the
// welcome view are watched in the framebuffer from the click on "Get
// Started", and every picture they pass through is timed: one on the card
// (bright text, so its first step shows), one on the dimmed backdrop beside
// it (which fades with it, clear of the intro's picture, black at the end).
// Pure but for recordPatches().

#include <cstdint>
#include <optional>
#include <vector>

#include "bench/XvfbScreen.h"

namespace tidewell::bench {

// What the patches showed, from when it appeared (ms after the click).
struct TimedSample {
  double atMs = 0;
  ScreenSample card;
  ScreenSample side;
};

struct FadePatches {
  ScreenRect card;
  ScreenRect side;
};

struct WelcomeFade {
  // From the click to the card's first change; none: it never changed.
  std::optional<double> firstChangeMs;
  // Distinct pictures of the side patch from its first change to black,
  // that one included; a picture shown under 2 ms is a half-drawn one.
  int frames = 0;
  // The longest a picture of the side patch stood within the fade.
  double longestHoldMs = 0;
  // From the side patch's first change to black; none: never black.
  std::optional<double> durationMs;
  // From the click to black: the card gone.
  std::optional<double> goneMs;
};

// What the patches showed from startNs (CLOCK_MONOTONIC) for forMs, each
// change of picture once, the first sample at startNs.
std::vector<TimedSample> recordPatches(const XvfbScreen& screen, const FadePatches& patches, int64_t startNs,
                                       double forMs);

// The fade in samples, against what the patches showed before the click.
WelcomeFade welcomeFade(const std::vector<TimedSample>& samples, const TimedSample& before);

int64_t monotonicNs();

}  // namespace tidewell::bench
