#pragma once
// The entries of an open folder read in bulk, as the tree walker reads
// every folder it enters: one read fills the batch's own buffer with as
// many entries as fit, and hands them out as names inside that buffer with
// the type the listing gives, so a walk allocates nothing per entry and
// calls here once per batch, not once per entry. The backend reads with
// the system's bulk call (getdents64 on Linux). One batch serves one
// folder at a time; a thread keeps its own. Any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tidewell::platform {

// What the listing says an entry is, without looking at it; Unknown where
// the file system does not say (look at the entry then).
enum class ListedType : uint8_t { Unknown, Directory, File, Symlink, Other };

struct ListedEntry {
  const char* name;  // zero-terminated, in the batch's buffer
  ListedType type;
};

class EntryBatch {
 public:
  static constexpr size_t kBytes = 32 * 1024;
  // No system's entry record is smaller than 16 bytes.
  static constexpr size_t kMaxEntries = kBytes / 16;

  enum class Status { More, End, Failed };

  // Opens the folder name of the open folder dirFd (or AT_FDCWD) to read in
  // batches: read-only, closed on exec, a link at name followed only when
  // followLink says so, and without updating the folder's access time
  // where the system lets us. The descriptor, or -1 with errno set.
  static int openFolder(int dirFd, const char* name, bool followLink);

  // Reads the next entries of the open folder fd, "." and ".." left out
  // (so a batch may hold none): More with entries() holding them, End when
  // the folder has no more, Failed when it cannot be read further. The
  // entries stay valid until the next read.
  Status read(int fd);

  std::span<const ListedEntry> entries() const { return {entries_.data(), count_}; }

 private:
  alignas(8) std::array<char, kBytes> bytes_;
  std::array<ListedEntry, kMaxEntries> entries_;
  size_t count_ = 0;
};

}  // namespace tidewell::platform
