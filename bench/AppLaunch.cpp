/*
 * Starts the program with posix_spawn in an environment built only from a RunFolder and a Scene,
 * and reads its standard error through a pipe. launch hands back the pid and the pipe's read end.
 * awaitLine and awaitFirstPaint take lines from that pipe into a buffer the caller keeps, which
 * carries unread bytes from one call to the next. finish then drains the pipe, closes it and reaps
 * the child, so it comes once, after every await. cpuSeconds reads the process's /proc entry while
 * it is still running.
 */
#include "bench/AppLaunch.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace tidewell::bench {

int64_t realtimeNs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

RunFolder::RunFolder(bool onboarded) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tidewell-app-bench-XXXXXX").string();
  // mkdtemp fills in the X's in place and creates the folder; root is set only when that worked,
  // and while root is empty the destructor removes nothing.
  if (mkdtemp(pattern.data())) root = pattern;
  for (const char* sub : {"config/Tidewell", "cache", "data", "runtime", "tmp"})
    std::filesystem::create_directories(root + "/" + sub);
  // XDG_RUNTIME_DIR points here, and the XDG base directory rules expect that folder to be
  // reachable by its owner only.
  chmod((root + "/runtime").c_str(), 0700);
  // Lands in the config folder that XDG_CONFIG_HOME names in launch, so the program reads this
  // setting instead of one of its own.
  std::ofstream(root + "/config/Tidewell/TidewellMac.conf")
      << "[General]\nhasOnboarded=" << (onboarded ? "true" : "false") << "\n";
}

RunFolder::~RunFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  if (!root.empty()) std::filesystem::remove_all(root, ignored);
}

Launch launch(const std::string& program, const std::string& home, const RunFolder& folder,
              const std::string& quitAfterMs, const Scene& scene) {
  // This is the whole environment: nothing is inherited from the caller. envp below points into
  // these strings, so they must outlive the spawn.
  std::vector<std::string> env = {
      "PATH=/usr/bin:/bin",
      "HOME=" + home,
      "LANG=C.UTF-8",
      "XDG_CONFIG_HOME=" + folder.root + "/config",
      "XDG_CACHE_HOME=" + folder.root + "/cache",
      "XDG_DATA_HOME=" + folder.root + "/data",
      "XDG_RUNTIME_DIR=" + folder.root + "/runtime",
      "TMPDIR=" + folder.root + "/tmp",
      "TIDEWELL_BENCH_FIRST_PAINT=" + quitAfterMs,
  };
  if (scene.display) {
    env.push_back("QT_QPA_PLATFORM=xcb");
    env.push_back(std::string("DISPLAY=") + scene.display);
  } else {
    env.push_back("QT_QPA_PLATFORM=offscreen");
  }
  if (scene.scale) env.push_back(std::string("QT_SCALE_FACTOR=") + scene.scale);
  if (scene.section) env.push_back(std::string("TIDEWELL_BENCH_SECTION=") + scene.section);
  if (scene.smartScan) env.push_back("TIDEWELL_BENCH_SMART_SCAN=1");
  if (scene.welcomeCard) env.push_back("TIDEWELL_BENCH_WELCOME_CARD=1");
  // Always set, to 0 or 1, so a value inherited from anywhere else never decides it.
  env.push_back(std::string("TIDEWELL_REDUCE_MOTION=") + (scene.reduceMotion ? "1" : "0"));
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  Launch l;
  int pipeFds[2];
  // When the pipe cannot be made, the default Launch comes back with a pid of -1, so callers see a
  // launch that did not start.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return l;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // Standard input and output go to /dev/null, and only standard error reaches the pipe, which is
  // where the reports are read.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  // Taken just before the spawn, so the measured time includes creating the process.
  l.startedNs = realtimeNs();
  // posix_spawn returns an error number rather than setting pid, so pid is forced to -1 on
  // failure. The path is used as given, with no PATH search.
  if (posix_spawn(&l.pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) l.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  // Without closing the parent's copy of the write end, read would never see end of file after the
  // child exits, and finish would block.
  close(pipeFds[1]);
  l.reports = pipeFds[0];
  return l;
}

std::optional<std::string> awaitLine(int fd, const std::string& tag, int64_t deadlineNs, std::string& seen) {
  char buffer[4096];
  for (;;) {
    size_t at = seen.find(tag);
    while (at != std::string::npos && at > 0 && seen[at - 1] != '\n') at = seen.find(tag, at + 1);
    if (at != std::string::npos && seen.find('\n', at) != std::string::npos) {
      const size_t end = seen.find('\n', at);
      std::string rest = seen.substr(at + tag.size(), end - at - tag.size());
      // Drops everything up to and including this line's newline, so earlier lines are lost and
      // the next call starts after it.
      seen.erase(0, end + 1);
      return rest;
    }
    // Truncated to whole milliseconds: with under 1 ms left the deadline counts as passed.
    const int64_t left = (deadlineNs - realtimeNs()) / 1000000;
    if (left <= 0) return std::nullopt;
    pollfd p{fd, POLLIN, 0};
    // A timeout or an interrupted poll loops back to check the buffer and the deadline again.
    if (poll(&p, 1, int(left)) <= 0) continue;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return std::nullopt;  // the program ended without a frame
    seen.append(buffer, size_t(n));
  }
}

std::optional<FirstPaint> awaitFirstPaint(int fd, int64_t deadlineNs, std::string& seen) {
  const auto rest = awaitLine(fd, "first-paint ", deadlineNs, seen);
  if (!rest) return std::nullopt;
  std::istringstream line(*rest);
  FirstPaint paint;
  // A field that does not parse stays 0.
  line >> paint.atNs >> paint.peakKib;
  return paint;
}

int finish(Launch& l, std::string* seen) {
  char buffer[4096];
  ssize_t n = 0;
  // Blocks until every writer has closed the pipe, normally when the program exits.
  while ((n = read(l.reports, buffer, sizeof buffer)) > 0) {
    if (seen) seen->append(buffer, size_t(n));
  }
  close(l.reports);
  int status = 0;
  // The raw wait status; callers decode it with the W* macros.
  waitpid(l.pid, &status, 0);
  return status;
}

double cpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The last ')' is taken because the command name between parentheses may itself hold spaces or
  // parentheses. An unreadable file gives empty text and -1.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // Skips ") " so the first field read is the state, field 3.
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // After the name: state is field 3, utime 14 and stime 15.
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::atol(field.c_str());
    if (i == 15) stime = std::atol(field.c_str());
  }
  // utime and stime are in clock ticks, so they are divided by ticks per second.
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

void sleepUntil(int64_t atNs) {
  const int64_t left = atNs - realtimeNs();
  if (left <= 0) return;
  timespec t{time_t(left / 1000000000), long(left % 1000000000)};
  nanosleep(&t, nullptr);
}

}  // namespace tidewell::bench
