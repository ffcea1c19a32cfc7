#pragma once
// Parts cleaned one by one while the folder holding them is swapped with a
// link to a folder outside the home, back and forth, as fast as the kernel
// allows. Beside every part the outside folder holds a twin of the same
// name: the part's own file under a second name (a hard link, so even its
// identity matches), another file, or nothing at all. Whatever the gate and
// the remover do, no twin may ever be unlinked, and a part left in its
// folder may never be reported as cleaned.
//
// Free of test assertions, so that it can run in a child process
// (testing::runContained) and hand its counts back as text.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/FileDescriptor.h"
#include "platform/core/FileIdentity.h"
#include "testkit/support/FolderSwapper.h"

namespace tidewell::testing {

enum class OutsideTwin { SameFile, OtherFile, Nothing };

inline const char* describe(OutsideTwin twin) {
  switch (twin) {
    case OutsideTwin::SameFile:
      return "the twin is the part's own file";
    case OutsideTwin::OtherFile:
      return "the twin is another file";
    case OutsideTwin::Nothing:
      return "no twin";
  }
  return "?";
}

// What one cleaning reported: no failure, and what it says it freed.
struct CleanReport {
  bool failed = false;
  int64_t freedBytes = 0;
};

struct CleanRaceCount {
  bool ran = false;     // false: the file system cannot exchange entries
  std::string trouble;  // why the race could not be set up, when it could not
  int rounds = 0;
  int removedInside = 0;    // parts gone from their own folder
  int removedOutside = 0;   // twins gone, or a hard-linked twin whose link count dropped
  int keptButReported = 0;  // parts still in their folder, yet no failure or bytes freed reported
  long swaps = 0;

  // For a failure message.
  std::string text() const {
    return "ran=" + std::to_string(ran) + " rounds=" + std::to_string(rounds) +
           " removedInside=" + std::to_string(removedInside) +
           " removedOutside=" + std::to_string(removedOutside) +
           " keptButReported=" + std::to_string(keptButReported) + " swaps=" + std::to_string(swaps) +
           (trouble.empty() ? "" : " trouble=" + trouble);
  }

  // Handed from a child process to the test, and read back there.
  std::string record() const {
    return std::to_string(ran) + " " + std::to_string(rounds) + " " + std::to_string(removedInside) + " " +
           std::to_string(removedOutside) + " " + std::to_string(keptButReported) + " " +
           std::to_string(swaps) + "\n" + trouble;
  }
  static std::optional<CleanRaceCount> fromRecord(const std::string& text) {
    std::istringstream in(text);
    CleanRaceCount count;
    if (!(in >> count.ran >> count.rounds >> count.removedInside >> count.removedOutside >>
          count.keptButReported >> count.swaps))
      return std::nullopt;
    in.ignore(1);
    std::getline(in, count.trouble, '\0');
    return count;
  }
};

// One part named "part-N" per round in `folder` (a real folder), its twin
// in `outside`, with `decoy` a link to `outside` beside `folder`, for
// `rounds` rounds or until `budget` has passed, whichever comes first (the
// swapping slows every lookup in the folder around them down, the more so
// on a busy machine). clean is asked to clean folder/part-N, as a scan
// measured it (identity and allocated bytes), and says what it reported.
inline CleanRaceCount runCleanRace(
    const std::string& folder, const std::string& decoy, const std::string& outside, OutsideTwin twin,
    int rounds, std::chrono::milliseconds budget,
    const std::function<CleanReport(const std::string& path, const platform::FileIdentity&, int64_t bytes)>&
        clean) {
  CleanRaceCount count;
  // Parts are made, and looked for, through the folder's descriptor,
  // wherever it is now; the outside folder is never swapped.
  platform::FileDescriptor inside(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  platform::FileDescriptor away(open(outside.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!inside.ok() || !away.ok()) {
    count.trouble = "cannot open " + folder + " or " + outside;
    return count;
  }
  FolderSwapper swapper(folder, decoy);
  if (!swapper.ok()) return count;
  count.ran = true;
  const std::string block(8192, 'x');
  const auto end = std::chrono::steady_clock::now() + budget;
  for (int i = 0; i < rounds && std::chrono::steady_clock::now() < end; ++i) {
    const std::string name = "part-" + std::to_string(i);
    platform::FileDescriptor made(
        openat(inside.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    struct stat st {};
    if (!made.ok() || ::write(made.get(), block.data(), block.size()) != ssize_t(block.size()) ||
        fstat(made.get(), &st) != 0) {
      count.trouble = "cannot make " + name;
      break;
    }
    if (twin == OutsideTwin::SameFile) {
      if (linkat(inside.get(), name.c_str(), away.get(), name.c_str(), 0) != 0) {
        count.trouble = "cannot link " + name;
        break;
      }
      if (fstat(made.get(), &st) != 0) break;  // two links now, as measured
    } else if (twin == OutsideTwin::OtherFile) {
      platform::FileDescriptor other(
          openat(away.get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
      if (!other.ok() || ::write(other.get(), "outside", 7) != 7) {
        count.trouble = "cannot make the twin of " + name;
        break;
      }
    }
    const CleanReport report =
        clean(folder + "/" + name, {st.st_dev, st.st_ino}, int64_t(st.st_blocks) * 512);
    ++count.rounds;

    struct stat left {};
    const bool keptInside = fstatat(inside.get(), name.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0;
    if (!keptInside) ++count.removedInside;
    if (keptInside && (!report.failed || report.freedBytes > 0)) ++count.keptButReported;
    if (twin != OutsideTwin::Nothing) {
      struct stat there {};
      const bool twinThere = fstatat(away.get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
      // A hard-linked twin that is still there while the part is too
      // keeps both links.
      if (!twinThere || (twin == OutsideTwin::SameFile && keptInside && there.st_nlink != 2))
        ++count.removedOutside;
    }
  }
  swapper.stop();
  count.swaps = swapper.swaps();
  return count;
}

}  // namespace tidewell::testing
