/*
 * Records two screen patches over time and turns that timeline into measurements of the welcome
 * card's fade. recordPatches polls the framebuffer against CLOCK_MONOTONIC and keeps a sample only
 * when either patch's hash changes. shownPictures then splits the timeline per patch into pictures
 * that stood at least kTornMs. welcomeFade compares those pictures with the pre-click sample. Take
 * startNs from monotonicNs at the click, pass it to recordPatches, then hand the result to
 * welcomeFade.
 */
#include "bench/WelcomeFade.h"

#include <time.h>

#include <algorithm>

namespace tidewell::bench {

namespace {
// Shorter than any frame a display shows: a picture seen for less was read
// while the server was drawing it.
constexpr double kTornMs = 2;
// The card is gone when its patch is the intro's black.
constexpr double kBlackLuma = 0.5;
// A quarter millisecond between polls, well under kTornMs, so a picture held for 2 ms is sampled
// several times.
constexpr long kPollNs = 250000;
}  // namespace

int64_t monotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  // tv_sec is widened before the multiply so that seconds times 1e9 cannot overflow a 32-bit
  // time_t.
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::vector<TimedSample> recordPatches(const XvfbScreen& screen, const FadePatches& patches, int64_t startNs,
                                       double forMs) {
  std::vector<TimedSample> samples;
  // forMs is converted to nanoseconds, so 1500 ms ends 1.5e9 ns after startNs.
  const int64_t endNs = startNs + int64_t(forMs * 1e6);
  for (int64_t now = monotonicNs(); now < endNs; now = monotonicNs()) {
    const TimedSample sample{double(now - startNs) / 1e6, screen.sample(patches.card),
                             screen.sample(patches.side)};
    // The first sample is always kept; later ones only when a hash differs, so atMs is when a
    // picture was first seen.
    if (samples.empty() || samples.back().card.hash != sample.card.hash ||
        samples.back().side.hash != sample.side.hash)
      samples.push_back(sample);
    const timespec pause{0, kPollNs};
    nanosleep(&pause, nullptr);
  }
  return samples;
}

namespace {

// The pictures of one patch that stood, each with how long it stood.
struct Shown {
  double atMs;
  ScreenSample sample;
  double heldMs;
};

std::vector<Shown> shownPictures(const std::vector<TimedSample>& samples, ScreenSample TimedSample::*patch) {
  std::vector<Shown> changes;
  for (const TimedSample& s : samples)
    if (changes.empty() || changes.back().sample.hash != (s.*patch).hash)
      changes.push_back({s.atMs, s.*patch, 0});
  std::vector<Shown> shown;
  for (size_t i = 0; i < changes.size(); ++i) {
    // The last change has no successor, so it is given exactly kTornMs and always kept. Changes at
    // 10.0, 10.8 and 20.0 ms give holds of 0.8 (dropped as torn), 9.2 and 2.
    const double until = i + 1 < changes.size() ? changes[i + 1].atMs : changes[i].atMs + kTornMs;
    if (until - changes[i].atMs >= kTornMs)
      shown.push_back({changes[i].atMs, changes[i].sample, until - changes[i].atMs});
  }
  return shown;
}

}  // namespace

WelcomeFade welcomeFade(const std::vector<TimedSample>& samples, const TimedSample& before) {
  WelcomeFade fade;
  for (const Shown& card : shownPictures(samples, &TimedSample::card)) {
    // firstChangeMs stays empty if every standing card picture equals the pre-click one.
    if (card.sample.hash == before.card.hash) continue;
    fade.firstChangeMs = card.atMs;
    break;
  }
  const std::vector<Shown> side = shownPictures(samples, &TimedSample::side);
  size_t first = 0;
  while (first < side.size() && side[first].sample.hash == before.side.hash) ++first;
  // frames counts each picture from the first change through the first one darker than kBlackLuma,
  // that one included. longestHoldMs skips the black one, because the loop breaks before it. A
  // first change at 120 ms and black at 420 ms give durationMs 300 and goneMs 420.
  for (size_t i = first; i < side.size(); ++i) {
    ++fade.frames;
    if (side[i].sample.luma < kBlackLuma) {
      fade.durationMs = side[i].atMs - side[first].atMs;
      fade.goneMs = side[i].atMs;
      break;
    }
    fade.longestHoldMs = std::max(fade.longestHoldMs, side[i].heldMs);
  }
  return fade;
}

}  // namespace tidewell::bench
