/*
 * Creates the four hostile kinds of entry and a sparse file, and renders an entry's metadata as a
 * string for before-and-after comparisons. Every maker creates parents first and throws
 * runtime_error naming the path on any failure, so a test never runs against a half-made case.
 */
#include "testkit/support/HostileFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "base/Paths.h"
#include "testkit/support/FixtureHome.h"

namespace tidewell::testing {

namespace {

void fail(const std::string& what) { throw std::runtime_error("hostile file: cannot make " + what); }

// Unlike the fixture's own helper, a failure to create parents throws here.
void makeParents(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::string(base::parentPath(path)), ec);
  if (ec) fail(path);
}

}  // namespace

const char* nameOf(HostileFile kind) {
  switch (kind) {
    case HostileFile::Fifo:
      return "a FIFO";
    case HostileFile::Folder:
      return "a folder";
    case HostileFile::EndlessDevice:
      return "a link to /dev/zero";
    case HostileFile::Oversized:
      return "an oversized file";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

void placeHostileFile(const std::string& path, HostileFile kind, std::string_view text, size_t bytes) {
  makeParents(path);
  switch (kind) {
    case HostileFile::Fifo:
      if (::mkfifo(path.c_str(), 0644) != 0) fail(path);
      break;
    case HostileFile::Folder:
      if (::mkdir(path.c_str(), 0755) != 0) fail(path);
      break;
    case HostileFile::EndlessDevice:
      if (::symlink("/dev/zero", path.c_str()) != 0) fail(path);
      break;
    case HostileFile::Oversized: {
      // Worked example: text "a=1" with bytes 10 becomes "a=1\n" (4 bytes). That passes the check
      // because 4+2 ≤ 10, where the 2 reserves room for '#' and the final newline. Adding '#'
      // gives 5 bytes, then 10-5-1=4 'x' are appended and a '\n' ends it, giving exactly 10 bytes:
      // "a=1\n#xxxx\n".
      std::string content(text);
      if (!content.empty() && content.back() != '\n') content += '\n';
      if (content.size() + 2 > bytes) fail(path + " (the text alone reaches the size)");
      content += '#';
      content.append(bytes - content.size() - 1, 'x');
      content += '\n';
      writeFile(path, content);
      break;
    }
  }
}

void placeSparseFile(const std::string& path, size_t bytes) {
  makeParents(path);
  // O_EXCL makes this fail rather than reuse anything already at path.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) fail(path);
  const bool sized = ::ftruncate(fd, off_t(bytes)) == 0;
  ::close(fd);
  if (!sized) fail(path);
}

std::string entryState(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return "absent";
  // st_mode carries the type bits as well as the permissions, so a change of type also changes the
  // string. Times are given to the nanosecond, so any touch of the entry shows.
  std::string state = "mode " + std::to_string(st.st_mode) + " size " + std::to_string(st.st_size) +
                      " modified " + std::to_string(st.st_mtim.tv_sec) + "." +
                      std::to_string(st.st_mtim.tv_nsec) + " changed " + std::to_string(st.st_ctim.tv_sec) +
                      "." + std::to_string(st.st_ctim.tv_nsec);
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    // readlink does not add a terminating null, so only the n bytes it reports are used. Link text
    // longer than the buffer is cut to 4096 bytes.
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    if (n > 0) state += " link " + std::string(target, size_t(n));
  }
  return state;
}

}  // namespace tidewell::testing
