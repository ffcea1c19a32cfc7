#include "platform/core/EntryBatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>

namespace tidewell::platform {

namespace {

// A record holds the inode, the offset, its length and type and the
// zero-terminated name of at least one byte, padded to 8 bytes; so many of
// the smallest fill the buffer at most, and the batch keeps them all.
constexpr size_t kSmallestRecord = (offsetof(dirent64, d_name) + 2 + 7) / 8 * 8;
static_assert(EntryBatch::kBytes / kSmallestRecord <= EntryBatch::kMaxEntries);

ListedType typeOf(unsigned char dtype) {
  switch (dtype) {
    case DT_UNKNOWN:
      return ListedType::Unknown;
    case DT_DIR:
      return ListedType::Directory;
    case DT_REG:
      return ListedType::File;
    case DT_LNK:
      return ListedType::Symlink;
    default:
      return ListedType::Other;
  }
}

}  // namespace

int EntryBatch::openFolder(int dirFd, const char* name, bool followLink) {
  const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
  // O_NOATIME is refused (EPERM) for folders of other users without
  // CAP_FOWNER; those are opened plainly.
  int fd = openat(dirFd, name, flags | O_NOATIME);
  if (fd < 0 && errno == EPERM) fd = openat(dirFd, name, flags);
  return fd;
}

EntryBatch::Status EntryBatch::read(int fd) {
  count_ = 0;
  ssize_t n;
  do {
    n = getdents64(fd, bytes_.data(), bytes_.size());
  } while (n < 0 && errno == EINTR);
  if (n <= 0) return n == 0 ? Status::End : Status::Failed;
  for (ssize_t offset = 0; offset < n;) {
    const auto* d = reinterpret_cast<const dirent64*>(bytes_.data() + offset);
    offset += d->d_reclen;
    const char* name = d->d_name;
    if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
    entries_[count_++] = {name, typeOf(d->d_type)};
  }
  return Status::More;
}

}  // namespace tidewell::platform
