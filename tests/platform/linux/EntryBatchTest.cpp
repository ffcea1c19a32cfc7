// Reading a folder's entries in bulk: every entry once, with the type the
// listing gives, over as many batches as the folder needs.
#include "platform/core/EntryBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testkit/support/FixtureHome.h"

namespace tidewell::platform {
namespace {

using testing::FixtureHome;

// Every entry of the folder at path by name, with its listed type; a name
// seen twice fails the test.
std::map<std::string, ListedType> readAll(const std::string& path, int& batches) {
  std::map<std::string, ListedType> seen;
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  EntryBatch batch;
  batches = 0;
  EntryBatch::Status status;
  while ((status = batch.read(fd)) == EntryBatch::Status::More) {
    ++batches;
    for (const ListedEntry& entry : batch.entries())
      EXPECT_TRUE(seen.emplace(entry.name, entry.type).second) << entry.name;
  }
  EXPECT_EQ(status, EntryBatch::Status::End);
  close(fd);
  return seen;
}

TEST(EntryBatch, ListsEveryEntryOnceWithItsTypeOverManyBatches) {
  // Names long enough that a few hundred fill a batch.
  const std::string padding(180, 'n');
  std::vector<testing::Entry> entries = {testing::folder("tree/sub"), testing::symlink("tree/link", "sub"),
                                         testing::fifo("tree/pipe")};
  for (int i = 0; i < 1000; ++i) entries.push_back(testing::file("tree/" + padding + std::to_string(i)));
  FixtureHome fx;
  fx.add(entries);

  int batches = 0;
  const auto seen = readAll(fx.path("tree"), batches);
  EXPECT_GT(batches, 1);
  ASSERT_EQ(seen.size(), 1003u);  // no "." or ".."
  // A file system may leave the type out; where it gives one, it is right.
  const auto typed = [&](const std::string& name, ListedType type) {
    const ListedType listed = seen.at(name);
    EXPECT_TRUE(listed == type || listed == ListedType::Unknown) << name;
  };
  typed("sub", ListedType::Directory);
  typed("link", ListedType::Symlink);
  typed("pipe", ListedType::Other);
  typed(padding + "999", ListedType::File);
}

TEST(EntryBatch, AnEmptyFolderEndsAtOnceAndAFileCannotBeRead) {
  FixtureHome fx({testing::folder("empty"), testing::file("plain", 10)});
  int batches = 0;
  EXPECT_TRUE(readAll(fx.path("empty"), batches).empty());

  const int fd = open(fx.path("plain").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  EntryBatch batch;
  EXPECT_EQ(batch.read(fd), EntryBatch::Status::Failed);
  close(fd);
}

TEST(EntryBatch, OpensAFolderWithoutFollowingALinkOrTouchingItsAccessTime) {
  FixtureHome fx({testing::file("tree/inside"), testing::symlink("link", "tree")});
  // An access time older than the folder's change: a relatime mount would
  // set it anew on this listing, unless the folder is opened not to.
  const std::string tree = fx.path("tree");
  const timespec times[2] = {{946684800, 0}, {0, UTIME_OMIT}};
  ASSERT_EQ(utimensat(AT_FDCWD, tree.c_str(), times, 0), 0);

  const int fd = EntryBatch::openFolder(AT_FDCWD, tree.c_str(), false);
  ASSERT_GE(fd, 0);
  EntryBatch batch;
  while (batch.read(fd) == EntryBatch::Status::More) {
  }
  close(fd);
  struct stat st {};
  ASSERT_EQ(stat(tree.c_str(), &st), 0);
  EXPECT_EQ(st.st_atim.tv_sec, 946684800);

  EXPECT_LT(EntryBatch::openFolder(AT_FDCWD, fx.path("link").c_str(), false), 0);
  const int followed = EntryBatch::openFolder(AT_FDCWD, fx.path("link").c_str(), true);
  EXPECT_GE(followed, 0);
  close(followed);
}

}  // namespace
}  // namespace tidewell::platform
