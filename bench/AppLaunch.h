#pragma once
// The real program as the app benchmarks run it: started offscreen (or on
// the X server a scene names) in a
// machine of its own (settings, caches, data, runtime and temporary
// folders in one folder of this run, removed at the end; HOME a fixture's
// home, never the real one), and read as it reports on its standard error
// (TIDEWELL_BENCH_FIRST_PAINT, app/main).

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace tidewell::bench {

// The wall clock, in nanoseconds.
int64_t realtimeNs();
// Sleeps until the wall clock reaches atNs.
void sleepUntil(int64_t atNs);

// The machine the program runs in: everything but the home in one folder,
// with "hasOnboarded" set as asked (the window then opens on Home).
struct RunFolder {
  std::string root;

  explicit RunFolder(bool onboarded = true);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
};

struct Launch {
  pid_t pid = -1;
  int reports = -1;  // the read end of the program's standard error
  int64_t startedNs = 0;
};

// What the program is asked to show, beyond its first frame on Home.
struct Scene {
  const char* scale = nullptr;    // QT_SCALE_FACTOR, none: 1
  const char* section = nullptr;  // TIDEWELL_BENCH_SECTION
  bool smartScan = false;         // run a Smart Scan to its done screen
  bool reduceMotion = false;
  bool welcomeCard = false;       // TIDEWELL_BENCH_WELCOME_CARD
  const char* display = nullptr;  // an X server's; none: offscreen
};

// Starts program over home in folder, quitting quitAfterMs after its first
// frame; a pid of -1 when it could not be started.
Launch launch(const std::string& program, const std::string& home, const RunFolder& folder,
              const std::string& quitAfterMs, const Scene& scene);

// The rest of the first line of the program's output that starts with tag,
// once it has come; none when the program ended or deadlineNs passed first.
std::optional<std::string> awaitLine(int fd, const std::string& tag, int64_t deadlineNs, std::string& seen);

// The "first-paint" line's fields, as soon as it is seen before deadlineNs.
struct FirstPaint {
  int64_t atNs = 0;
  long peakKib = 0;
};
std::optional<FirstPaint> awaitFirstPaint(int fd, int64_t deadlineNs, std::string& seen);

// Reads the program's output until it ends (into seen, when given); its
// exit status.
int finish(Launch& l, std::string* seen = nullptr);

// Processor time (user + system) the process has used so far, in seconds.
double cpuSeconds(pid_t pid);

}  // namespace tidewell::bench
