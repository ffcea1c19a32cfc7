// The measuring side of bench/startup and bench/idle: starts the real
// program offscreen, in a machine of its own, and reads what it reports at
// its first painted frame (TIDEWELL_BENCH_FIRST_PAINT, app/main).
//   tidewell_app_bench startup PROGRAM HOME [RUNS]
//     time from just before the process is started to the first painted
//     frame of the main window, one warm run then RUNS (default 7), and the
//     peak resident memory at that frame; goal: under 400 ms.
//   tidewell_app_bench first-run PROGRAM HOME FBDIR [RUNS]
//     on a first run, the welcome card's fade after a click on "Get
//     Started", as the screen shows it: the program runs on the X server of
//     $DISPLAY (an Xvfb with a window manager, its framebuffer in FBDIR),
//     the pointer clicks the button through XTest, and a patch of the card
//     is read from the framebuffer until it is black. Per run: the delay
//     from the click (the button's release) to the card's first changed
//     picture, and the distinct pictures of its 0.4 s fade. Medians of RUNS
//     (default 7) after a warm run, clicked 1.5 s after the first frame
//     (someone reading the card; goals: first change under 50 ms, at least
//     15 pictures) and at once (told, no goal). The intro video is to be
//     built (intro_video).
//   tidewell_app_bench idle PROGRAM HOME [SECONDS]
//     processor time of the window sitting still for SECONDS (default 10),
//     from one second after its first frame, and the frames it painted a
//     second: on Home at scale 1 (goal: under 3% of one core) and at
//     QT_SCALE_FACTOR=2 (under 6%), on every other section's idle screen
//     and on the Smart Scan done screen at scale 1 (under 3% each), and on
//     Home with reduce motion on (0%). One line each, the worst share of
//     the scale 1 lines last.
//
// The program sees only a small environment: HOME (a fixture's home, never
// the real one), and settings, caches, data, runtime and temporary folders
// in a folder of this run, removed at the end, with "hasOnboarded" set so
// the window opens on Home (but for first-run). Offscreen, but for
// first-run. Exits 1 when a goal is missed.
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AppLaunch.h"
#include "bench/BenchProcess.h"
#include "bench/WelcomeFade.h"
#include "bench/XTestPointer.h"
#include "bench/XvfbScreen.h"

namespace {

using namespace tidewell;
using namespace tidewell::bench;

constexpr double goalFirstFrameMs = 400;
constexpr double goalFirstFadeChangeMs = 50;
constexpr int goalFadeFrames = 15;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int startup(const std::string& program, const std::string& home, int runs) {
  RunFolder folder;
  std::vector<double> frames, peaks;
  for (int r = 0; r <= runs; ++r) {
    Launch l = launch(program, home, folder, "0", Scene{});
    if (l.pid < 0) {
      std::fprintf(stderr, "startup: could not start %s\n", program.c_str());
      return 2;
    }
    std::string seen;
    const auto paint = awaitFirstPaint(l.reports, l.startedNs + 30 * 1000000000LL, seen);
    finish(l);
    if (!paint) {
      std::fprintf(stderr, "startup: no frame within 30 s\n%s", seen.c_str());
      return 1;
    }
    const double ms = double(paint->atNs - l.startedNs) / 1e6;
    if (r == 0) {
      std::printf("warm run: first frame %.0f ms\n", ms);
      continue;
    }
    frames.push_back(ms);
    peaks.push_back(double(paint->peakKib) / 1024.0);
    std::printf("run %d: first frame %.0f ms, peak %.0f MiB\n", r, ms, peaks.back());
  }
  const double frame = median(frames), peak = median(peaks);
  const bool met = frame < goalFirstFrameMs;
  std::printf("goal: first frame %.0f ms (under %.0f ms): %s\n", frame, goalFirstFrameMs,
              met ? "met" : "MISSED");
  std::printf("startup: first frame %.0f ms (median of %d), peak %.0f MiB\n", frame, runs, peak);
  return met ? 0 : 1;
}

// How long the pointer rests on the button before pressing it (its hover
// look drawn), and holds it down before the release that clicks.
constexpr int kHoverMs = 150;
constexpr int kHoldMs = 80;
// How long the card is watched after the click.
constexpr double kWatchMs = 1500;

// The welcome card's fade after a click on "Get Started" in a program that
// starts on it, clickAfterMs after its first frame; none when the program
// showed no card.
std::optional<WelcomeFade> clickedFade(const std::string& program, const std::string& home,
                                       const XvfbScreen& screen, XTestPointer& pointer, int clickAfterMs) {
  RunFolder folder(false);
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  Launch l = launch(program, home, folder, "3000", Scene{.welcomeCard = true, .display = display.c_str()});
  if (l.pid < 0) return std::nullopt;
  std::string seen;
  const int64_t deadline = l.startedNs + 60 * 1000000000LL;
  const auto paint = awaitFirstPaint(l.reports, deadline, seen);
  const auto card = paint ? awaitLine(l.reports, "welcome-card ", deadline, seen) : std::nullopt;
  ScreenRect cardRect, button;
  if (card) {
    std::istringstream fields(*card);
    fields >> cardRect.x >> cardRect.y >> cardRect.width >> cardRect.height >> button.x >> button.y >>
        button.width >> button.height;
  }
  if (!card || button.width <= 0) {
    kill(l.pid, SIGTERM);
    finish(l);
    return std::nullopt;
  }
  // The card above its button (whose look changes under the pointer), and
  // the backdrop left of the card, clear of the intro's picture, which lies
  // around the window's middle and stays black there for its first two
  // seconds.
  const FadePatches patches{{cardRect.x, cardRect.y, cardRect.width, button.y - cardRect.y - 8},
                            {cardRect.x - 200, cardRect.y + 30, 100, 60}};
  sleepUntil(paint->atNs + int64_t(std::max(0, clickAfterMs - kHoverMs - kHoldMs)) * 1000000);
  pointer.moveTo(button.x + button.width / 2, button.y + button.height / 2);
  usleep(kHoverMs * 1000);
  pointer.pressButton();
  usleep(kHoldMs * 1000);
  const TimedSample before{0, screen.sample(patches.card), screen.sample(patches.side)};
  pointer.releaseButton();
  const int64_t clickedNs = monotonicNs();
  const std::vector<TimedSample> samples = recordPatches(screen, patches, clickedNs, kWatchMs);
  kill(l.pid, SIGTERM);
  finish(l);
  // Away from where the next card will be.
  pointer.moveTo(0, 0);
  return welcomeFade(samples, before);
}

int firstRun(const std::string& program, const std::string& home, const std::string& fbdir, int runs) {
  const std::optional<XvfbScreen> screen = XvfbScreen::open(fbdir);
  const std::unique_ptr<XTestPointer> pointer = XTestPointer::open();
  if (!screen || !pointer) {
    std::fprintf(stderr, "first-run: no X server with its framebuffer in %s and XTest on $DISPLAY\n",
                 fbdir.c_str());
    return 2;
  }
  struct Case {
    const char* name;
    int afterMs;
    bool hasGoal;
  };
  bool met = true;
  for (const Case& c : {Case{"clicked after 1.5 s", 1500, true}, Case{"clicked at once", 0, false}}) {
    std::vector<double> delays, frames, holds, durations, gone;
    for (int r = 0; r <= runs; ++r) {
      const std::optional<WelcomeFade> fade = clickedFade(program, home, *screen, *pointer, c.afterMs);
      if (!fade) {
        std::fprintf(stderr, "first-run: no welcome card came up (%s)\n", c.name);
        return 1;
      }
      if (!fade->firstChangeMs) {
        std::printf("%s, run %d: the card did not change within %.0f ms\n", c.name, r, kWatchMs);
        met = met && !c.hasGoal;
        continue;
      }
      std::printf(
          "%s, %s %d: first change %.1f ms, %d pictures over %s ms, longest held %.1f ms, gone at %s ms\n",
          c.name, r == 0 ? "warm run" : "run", r, *fade->firstChangeMs, fade->frames,
          fade->durationMs ? std::to_string(int(*fade->durationMs)).c_str() : "(never black)",
          fade->longestHoldMs, fade->goneMs ? std::to_string(int(*fade->goneMs)).c_str() : "(never)");
      std::fflush(stdout);
      if (r == 0) continue;
      delays.push_back(*fade->firstChangeMs);
      frames.push_back(fade->frames);
      holds.push_back(fade->longestHoldMs);
      if (fade->durationMs) durations.push_back(*fade->durationMs);
      if (fade->goneMs) gone.push_back(*fade->goneMs);
    }
    if (delays.empty()) continue;
    const double delay = median(delays), pictures = median(frames);
    const bool ok = !c.hasGoal || (delay < goalFirstFadeChangeMs && pictures >= goalFadeFrames);
    met = met && ok;
    std::printf(
        "first-run: %s, first change after %.1f ms, %.0f pictures over %.0f ms, longest held %.1f ms, gone "
        "at "
        "%.0f ms (medians of %zu)%s\n",
        c.name, delay, pictures, durations.empty() ? 0.0 : median(durations), median(holds),
        gone.empty() ? 0.0 : median(gone), delays.size(),
        c.hasGoal ? (ok ? "; goals met" : "; goals MISSED") : "");
    std::fflush(stdout);
  }
  std::printf("goals: first change under %.0f ms, at least %d pictures, clicked after 1.5 s: %s\n",
              goalFirstFadeChangeMs, goalFadeFrames, met ? "met" : "MISSED");
  return met ? 0 : 1;
}

// What one sitting cost: the share of one core, the frames painted a
// second, and the machine's load meanwhile; a negative share when the
// window did not come up (or the scan did not finish).
struct Sitting {
  double share = -1;
  double framesPerSecond = 0;
  std::string load;
};

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one;
}

Sitting sit(const std::string& program, const std::string& home, int seconds, const Scene& scene) {
  RunFolder folder;
  // Settled a second after the first frame (three after the scan's end:
  // the done screen counts its total up first), measured, then a second
  // to spare.
  const int settle = scene.smartScan ? 3 : 1;
  Launch l = launch(program, home, folder, std::to_string((seconds + settle + 1) * 1000), scene);
  if (l.pid < 0) return {};
  std::string seen;
  const auto paint = awaitFirstPaint(l.reports, l.startedNs + 30 * 1000000000LL, seen);
  int64_t settledFrom = paint ? paint->atNs : 0;
  if (paint && scene.smartScan) {
    const auto done = awaitLine(l.reports, "smart-scan-done ", realtimeNs() + 600 * 1000000000LL, seen);
    settledFrom = done ? std::atoll(done->c_str()) : 0;
  }
  if (settledFrom == 0) {
    kill(l.pid, SIGTERM);
    finish(l);
    return {};
  }
  sleepUntil(settledFrom + settle * 1000000000LL);
  const double before = cpuSeconds(l.pid);
  const int64_t from = realtimeNs();
  sleepUntil(from + int64_t(seconds) * 1000000000LL);
  const double after = cpuSeconds(l.pid);
  const double elapsed = double(realtimeNs() - from) / 1e9;
  Sitting result{(after - before) / elapsed, 0, loadAverage()};
  finish(l, &seen);
  const size_t at = seen.find("frames ");
  if (at != std::string::npos) {
    std::istringstream line(seen.substr(at + 7));
    double frames = 0, ms = 0;
    if (line >> frames >> ms && ms > 0) result.framesPerSecond = frames / (ms / 1000);
  }
  return result;
}

int idle(const std::string& program, const std::string& home, int seconds) {
  struct Case {
    std::string name;
    Scene scene;
    double goal;  // share of one core
  };
  const std::vector<Case> cases = {
      {"Home, scale 1", {}, 0.03},
      {"Home, scale 2", {.scale = "2"}, 0.06},
      {"Home, reduce motion", {.reduceMotion = true}, 0.005},
      {"Clean idle", {.section = "Clean"}, 0.03},
      {"Dev Mode idle", {.section = "Dev Mode"}, 0.03},
      {"Apps idle", {.section = "Apps"}, 0.03},
      {"Performance idle", {.section = "Performance"}, 0.03},
      {"Deep Scan idle", {.section = "Deep Scan"}, 0.03},
      {"Advisor idle", {.section = "Advisor"}, 0.03},
      {"Smart Scan done", {.smartScan = true}, 0.03},
  };
  bool met = true;
  const Case* worst = nullptr;
  Sitting worstSitting;
  for (const Case& c : cases) {
    const Sitting s = sit(program, home, seconds, c.scene);
    if (s.share < 0) {
      std::printf("%-20s did not come up\n", c.name.c_str());
      met = false;
      continue;
    }
    const bool ok = s.share < c.goal;
    met = met && ok;
    std::printf("%-20s %5.1f%% of one core, %4.1f frames/s (goal under %.1f%%: %s), load %s\n",
                c.name.c_str(), s.share * 100, s.framesPerSecond, c.goal * 100, ok ? "met" : "MISSED",
                s.load.c_str());
    std::fflush(stdout);
    if (!c.scene.scale && (!worst || s.share > worstSitting.share)) {
      worst = &c;
      worstSitting = s;
    }
  }
  if (worst)
    std::printf("idle: worst at scale 1: %s, %.1f%% of one core for %d s\n", worst->name.c_str(),
                worstSitting.share * 100, seconds);
  return met ? 0 : 1;
}

int usage() {
  std::fprintf(stderr,
               "usage: tidewell_app_bench startup PROGRAM HOME [RUNS]\n"
               "       tidewell_app_bench first-run PROGRAM HOME FBDIR [RUNS]\n"
               "       tidewell_app_bench idle PROGRAM HOME [SECONDS]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return usage();
  const std::string mode = argv[1];
  const std::string program = bench::resolvedPath(argv[2]);
  const std::string home = bench::resolvedPath(argv[3]);
  // first-run takes the framebuffer's folder before the count.
  const int countAt = mode == "first-run" ? 5 : 4;
  const int count = argc > countAt ? std::max(1, std::atoi(argv[countAt])) : (mode == "idle" ? 10 : 7);
  if (program.empty() || home.empty()) return usage();
  if (bench::holdsRealHome(home)) {
    std::fprintf(stderr, "%s: %s is (or holds) your real home; give a fixture's home\n", mode.c_str(),
                 home.c_str());
    return 2;
  }
  if (mode == "startup") return startup(program, home, count);
  if (mode == "idle") return idle(program, home, count);
  if (mode == "first-run" && argc >= 5) return firstRun(program, home, argv[4], count);
  return usage();
}
