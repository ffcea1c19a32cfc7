#include "platform/core/SmallFile.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/NothingThere.h"

namespace tidewell::platform {

std::optional<std::string> readSmallFile(const std::string& path, size_t maxBytes, LinkAtPath links) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  const int flags =
      O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == LinkAtPath::Refuse ? O_NOFOLLOW : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> result;
  struct stat st {};
  // A file that says it is too large is not read at all. /proc files report
  // size 0, so the size is learnt by reading too, one byte past the limit to
  // tell a file that is (or has grown) too large.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uintmax_t(st.st_size) <= maxBytes) {
    std::string data;
    data.reserve(size_t(st.st_size));
    char buffer[16 * 1024];
    bool ok = true;
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n > 0) {
        data.append(buffer, size_t(n));
        if (data.size() > maxBytes) {
          ok = false;
          break;
        }
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        ok = false;
        break;
      }
    }
    if (ok) result = std::move(data);
  }
  ::close(fd);
  return result;
}

std::optional<std::string> smallFileProblem(const std::string& path, size_t maxBytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    const int error = errno;
    if (isNothingThere(error)) return std::nullopt;
    return "cannot be looked at (" + std::string(std::strerror(error)) + ")";
  }
  switch (st.st_mode & S_IFMT) {
    case S_IFREG:
      if (uintmax_t(st.st_size) <= maxBytes) return std::nullopt;
      return "is " + std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes);
    case S_IFIFO:
      return "is a FIFO";
    case S_IFDIR:
      return "is a folder";
    case S_IFSOCK:
      return "is a socket";
    case S_IFCHR:
    case S_IFBLK:
      return "is a device";
    default:
      return "is not a regular file";
  }
}

}  // namespace tidewell::platform
