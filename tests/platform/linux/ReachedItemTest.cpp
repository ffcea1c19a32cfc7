// Reaching an item by descriptor from the root of its area: links the user
// made count where they lead, but a folder that is a link by the time the
// walk comes by is refused, never followed, whichever way the folders are
// opened.
#include "platform/core/ReachedItem.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/Paths.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/SyscallFilter.h"

namespace tidewell::platform {
namespace {

using testing::file;
using testing::FixtureHome;
using testing::folder;
using testing::identityAt;
using testing::readFile;
using testing::runContained;
using testing::symlink;
using testing::writeFile;

// Every test runs both walks over the same cases, so the kernel walk and the step-by-step walk
// must give the same answer each time.
constexpr ReachedItem::Walk kWalks[] = {ReachedItem::Walk::Kernel, ReachedItem::Walk::Steps};

// Labels a walk in trace messages.
const char* describe(ReachedItem::Walk walk) {
  return walk == ReachedItem::Walk::Kernel ? "kernel walk" : "step by step";
}

// The folder fd is, by identity.
FileIdentity identityOf(int fd) {
  struct stat st {};
  EXPECT_EQ(fstat(fd, &st), 0);
  return {st.st_dev, st.st_ino};
}

TEST(ReachedItem, ReachesTheFolderWhereTheItemPhysicallyLies) {
  // The fixture offers two ways to the same folder, Documents/deep directly and through the user's
  // link Linked, and a link deep inside that points out of the home.
  FixtureHome fx({folder("Documents/deep/er"), folder("Projects"), symlink("Linked", "{home}/Documents/deep"),
                  symlink("Documents/deep/er/link", "{root}/victim")});
  fx.addOutside({folder("victim")});
  writeFile(fx.path("Documents/deep/er/a.txt"), "a");
  struct Case {
    const char* what;
    std::string written;
    std::string physical;
  };
  // physical is where the item lies once the user's links and the loose spelling are resolved;
  // written is what the caller passed. A link as the last name stays the item itself, and a name
  // not there yet is still reached by its parent folder.
  const Case cases[] = {
      {"a file deep down", fx.path("Documents/deep/er/a.txt"), fx.path("Documents/deep/er/a.txt")},
      {"through a link the user made", fx.path("Linked/er/a.txt"), fx.path("Documents/deep/er/a.txt")},
      {"spelled loosely", fx.path("Documents//deep/./er/../er/a.txt/"), fx.path("Documents/deep/er/a.txt")},
      {"a link, as a link", fx.path("Documents/deep/er/link"), fx.path("Documents/deep/er/link")},
      {"not there yet", fx.path("Documents/deep/er/later.txt"), fx.path("Documents/deep/er/later.txt")},
      {"a child of the root", fx.path("Projects"), fx.path("Projects")},
  };
  for (const ReachedItem::Walk walk : kWalks) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(describe(walk)) + ": " + c.what);
      const auto reached = ReachedItem::reach(fx.home(), c.written, walk);
      ASSERT_TRUE(reached);
      EXPECT_EQ(reached->root(), fx.home());
      EXPECT_EQ(reached->path(), c.physical);
      // written() keeps the caller's spelling, only standardized, while path() gives the physical
      // one.
      EXPECT_EQ(reached->written(), base::standardize(c.written));
      EXPECT_EQ(reached->name(), base::lastComponent(c.physical));
      // The parent descriptor must be the folder that physically holds the item, compared by
      // device and inode rather than by path.
      EXPECT_EQ(identityOf(reached->parentFd()), identityAt(std::string(base::parentPath(c.physical))));
      struct stat st {};
      // look() succeeds exactly when something is at the physical path, so it fails for the file
      // not there yet.
      EXPECT_EQ(reached->look(st), identityAt(c.physical).has_value());
      if (auto identity = identityAt(c.physical)) {
        // holds() is checked against the identity found independently by path.
        EXPECT_TRUE(reached->holds(*identity));
      }
    }
  }
}

TEST(ReachedItem, RefusesWhatLiesOutsideTheAreaOrIsNoItem) {
  FixtureHome fx({folder("Documents"), symlink("Outward", "{root}/victim")});
  fx.addOutside({folder("victim/inside")});
  writeFile(fx.path("Documents/a.txt"), "a");
  struct Case {
    const char* what;
    std::string root;
    std::string path;
  };
  // Each case breaks one precondition: the item must lie strictly below the root once links
  // resolve, Documentsx must not count as below Documents by a shared prefix, dots must not climb
  // above the root, every folder on the way must exist and be a folder, root and path must be
  // absolute, and a NUL must not cut the path short to a name that would be accepted.
  const Case cases[] = {
      {"outside the area", fx.home(), fx.outside("victim/inside")},
      {"through a link that leads outside", fx.home(), fx.path("Outward/inside")},
      {"the root itself", fx.home(), fx.home()},
      {"a sibling of the root", fx.path("Documents"), fx.path("Documentsx/a.txt")},
      {"above the root by dots", fx.path("Documents"), fx.path("Documents/../Outward/inside")},
      {"a missing folder on the way", fx.home(), fx.path("Missing/a.txt")},
      {"a file on the way", fx.home(), fx.path("Documents/a.txt/b")},
      {"a relative path", fx.home(), "Documents/a.txt"},
      {"a relative root", "home", fx.path("Documents/a.txt")},
      {"a missing root", fx.path("Nowhere"), fx.path("Nowhere/a.txt")},
      {"an empty path", fx.home(), ""},
      {"the root folder", "/", "/"},
      {"a NUL in the path", fx.home(), fx.path("Documents") + std::string("\0/a.txt", 7)},
  };
  for (const ReachedItem::Walk walk : kWalks) {
    for (const Case& c : cases)
      EXPECT_FALSE(ReachedItem::reach(c.root, c.path, walk)) << describe(walk) << ": " << c.what;
  }
}

TEST(ReachedItem, AFolderThatIsALinkWhenWalkedIsRefused) {
  // What the walk meets once a folder was swapped for a link after the
  // path was resolved: the same physical path now leads through a link.
  FixtureHome fx({folder("Documents"), symlink("Documents/box", "{root}/victim/box")});
  fx.addOutside({folder("victim/box/deeper")});
  writeFile(fx.outside("victim/box/item"), "outside");
  for (const ReachedItem::Walk walk : kWalks) {
    SCOPED_TRACE(describe(walk));
    // walkTo meets box as a link, one level above the item and two levels above it, and must fail
    // both times rather than follow it to victim.
    EXPECT_FALSE(ReachedItem::walkTo(fx.home(), fx.path("Documents/box/item"), walk));
    EXPECT_FALSE(ReachedItem::walkTo(fx.home(), fx.path("Documents/box/deeper/item"), walk));
    // The link itself, as an item of its folder, is reached.
    const auto link = ReachedItem::walkTo(fx.home(), fx.path("Documents/box"), walk);
    ASSERT_TRUE(link);
    struct stat st {};
    ASSERT_TRUE(link->look(st));
    // look() sees the link itself, not the folder it points to.
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  }
}

// Where the kernel has no openat2, or a filter answers it with an error,
// the folders are opened one step at a time instead: the reach succeeds
// all the same, and a link on the way is refused all the same.
TEST(ReachedItem, WithoutOpenat2TheStepsReachItAndStillRefuseALink) {
  FixtureHome fx({folder("Documents/deep/er"), symlink("Documents/box", "{root}/victim/box"),
                  symlink("Linked", "{home}/Documents/deep")});
  fx.addOutside({folder("victim/box/deeper")});
  writeFile(fx.path("Documents/deep/er/a.txt"), "a");
  writeFile(fx.outside("victim/box/item"), "outside");
  const auto deep = identityAt(fx.path("Documents/deep/er"));
  ASSERT_TRUE(deep);
  // ENOSYS is what a kernel without openat2 answers and EPERM what a filter forbidding it answers;
  // both must lead to the step-by-step opening.
  for (const int error : {ENOSYS, EPERM}) {
    SCOPED_TRACE(std::string("openat2 answers ") + strerrordesc_np(error));
    // What went wrong, one line each; "" when all went right.
    const auto run = runContained([&]() -> std::string {
      // A failure to install the filter returns "no filter", which skips the test below instead of
      // failing it.
      if (!testing::failSystemCall(SYS_openat2, error)) return "no filter";
      open_how how{};
      how.flags = O_RDONLY | O_DIRECTORY;
      errno = 0;
      // Confirms the filter works before any reach is tried: a direct openat2 must fail with
      // exactly the chosen errno.
      if (syscall(SYS_openat2, AT_FDCWD, fx.home().c_str(), &how, sizeof how) != -1 || errno != error)
        return "openat2 was not filtered\n";
      std::string trouble;
      for (const ReachedItem::Walk walk : kWalks) {
        const std::string name = describe(walk);
        for (const std::string& path : {fx.path("Documents/deep/er/a.txt"), fx.path("Linked/er/a.txt")}) {
          const auto reached = ReachedItem::reach(fx.home(), path, walk);
          if (!reached) {
            trouble += name + ": " + path + " not reached\n";
          } else if (identityOf(reached->parentFd()) != *deep || !reached->holds(*identityAt(path))) {
            trouble += name + ": " + path + " reached in the wrong folder\n";
          }
        }
        // Through box the folder is a link to victim, so neither walk may return an item there.
        for (const std::string& path : {fx.path("Documents/box/item"), fx.path("Documents/box/deeper/item")})
          if (ReachedItem::walkTo(fx.home(), path, walk))
            trouble += name + ": " + path + " reached through a link\n";
      }
      return trouble;
    });
    ASSERT_TRUE(run.ended);
    if (run.text == "no filter") GTEST_SKIP() << "the kernel refuses a seccomp filter here";
    EXPECT_EQ(run.text, "");
  }
  // The file beyond the link is unchanged after all runs.
  EXPECT_EQ(readFile(fx.outside("victim/box/item")), "outside");
}

TEST(ReachedItem, IsGoneOnlyWhenNothingIsThereWithoutALinkOnTheWay) {
  FixtureHome fx({file("Documents/deep/a.txt", 10), file("Documents/file", 10),
                  symlink("Documents/away", "{root}/victim"), symlink("Documents/dangling", "{root}/nowhere"),
                  symlink("Documents/link-item", "{root}/victim/x"), folder("Locked/inner")});
  fx.addOutside({folder("victim")});
  struct Case {
    const char* what;
    std::string root;
    std::string path;
    bool gone;
  };
  // gone is true only when a missing name, or a file where a folder is expected, proves the item
  // absent with no link on the way; a link on the way, a path not below the root, the root itself,
  // a missing root and a dangling link as the item all give false.
  const Case cases[] = {
      {"the item is missing", fx.home(), fx.path("Documents/deep/b.txt"), true},
      {"a folder on the way is missing", fx.home(), fx.path("Documents/missing/x/b.txt"), true},
      {"a folder on the way is a file", fx.home(), fx.path("Documents/file/b.txt"), true},
      {"the item is there", fx.home(), fx.path("Documents/deep/a.txt"), false},
      {"the item is a dangling link", fx.home(), fx.path("Documents/link-item"), false},
      {"a link on the way, leading nowhere", fx.home(), fx.path("Documents/dangling/b.txt"), false},
      {"a link on the way, to a folder without it", fx.home(), fx.path("Documents/away/b.txt"), false},
      {"not below the root", fx.path("Documents/deep"), fx.path("Documents/file/b.txt"), false},
      {"the root itself", fx.home(), fx.home(), false},
      {"a missing root", fx.path("Nowhere"), fx.path("Nowhere/b.txt"), false},
      {"from the top", "/", fx.path("Documents/missing/b.txt"), true},
  };
  for (const Case& c : cases) EXPECT_EQ(ReachedItem::isGone(c.root, c.path), c.gone) << c.what;
  // A folder that cannot be searched tells nothing.
  if (geteuid() != 0) {
    ASSERT_EQ(chmod(fx.path("Locked").c_str(), 0), 0);
    EXPECT_FALSE(ReachedItem::isGone(fx.home(), fx.path("Locked/inner/b.txt")));
    chmod(fx.path("Locked").c_str(), 0755);
  }
}

}  // namespace
}  // namespace tidewell::platform
