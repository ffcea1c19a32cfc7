/*
 * Tests SafeRemover's identify, clear and clearAt against a real fixture home. Each test records a
 * part's device and inode, may disturb the tree, and then clears the part through a descriptor
 * from ReachedItem::reach. It then checks the outcome, the released bytes and the reason, which
 * entries are gone or still there, and that a sentinel outside the home still holds its 1000
 * bytes. The gate, the BeforeOpening hook, bind mounts and the race helper let a test swap
 * folders, refuse entries or plant mount points at the moment the remover acts. The deep-chain
 * tests also sample how many descriptors are open while the gate runs.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Paths.h"
#include "engine/safety/SafeRemover.h"
#include "platform/core/FileDescriptor.h"
#include "platform/core/ReachedItem.h"
#include "testkit/support/FailurePrinting.h"
#include "testkit/support/FixtureHome.h"
#include "tests/engine/clean/DiskScannerFixtures.h"
#include "tests/engine/safety/CleanRace.h"
#include "tests/engine/safety/DeepChain.h"
#include "tests/engine/walk/BindMount.h"

namespace tidewell::engine {

// Readable failures when a whole result is compared.
void PrintTo(const SafeRemover::Cleared& cleared, std::ostream* out) {
  *out << "{outcome " << static_cast<int>(cleared.outcome) << ", releasedBytes " << cleared.releasedBytes
       << ", reason " << (cleared.reason ? platform::reasonText(*cleared.reason) : std::string("none"))
       << "}";
}

namespace {

using namespace testing;
using platform::FailureReason;
using platform::FileIdentity;
using Kind = FailureReason::Kind;
using Outcome = SafeRemover::Outcome;
using platform::ReachedItem;

// A gate that returns no reason for any path, so nothing below the part is refused on its own
// account.
std::optional<FailureReason> allowAll(const std::string&) { return std::nullopt; }

// Clears the part at path, reached from the fixture's home as the cleaning
// reaches it: by descriptor, no link followed.
SafeRemover::Cleared clearPart(const FixtureHome& fx, const std::string& path, const FileIdentity& measured,
                               const SafeRemover::Gate& refusalOf,
                               const SafeRemover::BeforeOpening& beforeOpening = {},
                               ReachedItem::Walk walk = ReachedItem::Walk::Kernel) {
  // If the part cannot be reached, the test records a failure and returns a default Cleared, so
  // the caller's comparison fails too instead of acting on a null item.
  const auto part = ReachedItem::reach(fx.home(), path, walk);
  if (!part) {
    ADD_FAILURE() << "cannot reach " << path;
    return {};
  }
  return SafeRemover::clear(*part, measured, refusalOf, beforeOpening);
}

// Every case runs in a fixture whose victim folder, outside the home, holds
// a sentinel that must survive.
TEST(SafeRemover, ClearsOnlyWhatWasMeasured) {
  // One table row per scenario. The expected Cleared is built from expected, the block total of
  // released, and reason.
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* part;
    std::function<void(FixtureHome&)> between;  // runs after measuring, before clearing
    const char* keep;                           // a child name the gate refuses, as a credential
    Outcome expected;
    std::optional<FailureReason> reason;  // why the part, or the first entry kept, stayed
    std::vector<std::string> gone;
    std::vector<std::string> survive;
    std::vector<std::string> released = {};  // the files whose blocks go back
  };
  // In the first row the part folder is emptied but itself stays. Its links go without their
  // targets being touched. The expected byte count covers only the three regular files, not the
  // FIFO or the links.
  const std::vector<Case> cases = {
      {"folder emptied but kept",
       {file("c/a", 100), file("c/.hidden", 10), file("c/sub/deep/f", 5000), fifo("c/pipe"),
        symlink("c/tovictim", "{root}/victim"), symlink("c/sub/tosentinel", "{root}/victim/sentinel")},
       "c",
       nullptr,
       nullptr,
       Outcome::Removed,
       std::nullopt,
       {"c/a", "c/.hidden", "c/sub", "c/pipe", "c/tovictim"},
       {"c"},
       {"c/a", "c/.hidden", "c/sub/deep/f"}},
      {"file removed",
       {file("f", 100)},
       "f",
       nullptr,
       nullptr,
       Outcome::Removed,
       std::nullopt,
       {"f"},
       {},
       {"f"}},
      {"vanished part",
       {file("c/a", 1)},
       "c",
       [](FixtureHome& fx) {
         // Deleting the file and its folder after measuring leaves nothing to clear, so the
         // outcome is Vanished and released is empty, giving zero bytes.
         unlink(fx.path("c/a").c_str());
         rmdir(fx.path("c").c_str());
       },
       nullptr,
       Outcome::Vanished,
       std::nullopt,
       {},
       {}},
      {"part that is a symlink",
       {symlink("c", "{root}/victim")},
       "c",
       nullptr,
       nullptr,
       Outcome::Refused,
       FailureReason{Kind::link},
       {},
       {"c"}},
      {"folder replaced since it was measured",
       {file("c/a", 1)},
       "c",
       [](FixtureHome& fx) {
         // The new c has a different inode from the one measured, so the remover refuses it as
         // notScanned and both the new and the renamed contents survive.
         rename(fx.path("c").c_str(), fx.path("old").c_str());
         fx.add({file("c/new", 10)});
       },
       nullptr,
       Outcome::Refused,
       FailureReason{Kind::notScanned},
       {},
       {"c/new", "old/a"}},
      {"folder swapped for a link since it was measured",
       {file("c/a", 1)},
       "c",
       [](FixtureHome& fx) {
         // The name now answers with a link, so the refusal reason is link rather than notScanned.
         rename(fx.path("c").c_str(), fx.path("old").c_str());
         fx.add({symlink("c", "{root}/victim")});
       },
       nullptr,
       Outcome::Refused,
       FailureReason{Kind::link},
       {},
       {"c", "old/a"}},
      {"child refused by the gate",
       {file("c/a", 1), file("c/keep/secret", 10), file("c/b/x", 1)},
       "c",
       nullptr,
       "keep",
       Outcome::Incomplete,
       FailureReason{Kind::credential},
       {"c/a", "c/b"},
       {"c/keep/secret"},
       {"c/a", "c/b/x"}},
  };
  // Each row gets a fresh fixture with its own sentinel outside the home.
  for (const Case& c : cases) {
    FixtureHome fx;
    fx.addOutside({file("victim/sentinel", 1000)});
    fx.add(c.entries);
    // The identity comes from lstat, so a link is measured as itself. It is taken before between
    // runs, which is what lets a later swap show up as a mismatch.
    FileIdentity id{};
    struct stat st {};
    ASSERT_EQ(lstat(fx.path(c.part).c_str(), &st), 0) << c.name;
    id = {st.st_dev, st.st_ino};
    // Blocks are counted before between runs, since between may delete or move the files being
    // counted.
    const int64_t released = fixtures::blocksOf(fx, c.released);
    if (c.between) c.between(fx);
    // The gate refuses exactly one absolute path, the part joined with the keep child, and reports
    // credential for it.
    const std::string kept = c.keep ? fx.path(std::string(c.part) + "/" + c.keep) : "";
    auto gate = [&](const std::string& p) {
      return p == kept ? std::optional(FailureReason{Kind::credential}) : std::nullopt;
    };
    // The whole result is compared at once; the PrintTo above makes a mismatch readable.
    EXPECT_EQ(clearPart(fx, fx.path(c.part), id, gate),
              (SafeRemover::Cleared{c.expected, released, c.reason}))
        << c.name;
    for (const auto& g : c.gone) EXPECT_FALSE(exists(fx.path(g))) << c.name << ": " << g;
    for (const auto& s : c.survive) EXPECT_TRUE(exists(fx.path(s))) << c.name << ": " << s;
    // An unchanged sentinel shows that no link was followed out of the home.
    EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u) << c.name;
  }
}

// The BeforeOpening hook is called with a child folder's path just before it is opened. The swap
// runs only for c/sub, and only once.
TEST(SafeRemover, AChildFolderSwappedBeforeItIsOpenedIsNotEntered) {
  // The remover has listed and looked at c/sub; right before it opens it,
  // c/sub is swapped. Whatever now answers to that name lies outside what
  // was chosen and must survive.
  struct Case {
    const char* name;
    std::function<void(FixtureHome&)> swap;
    FailureReason reason;  // of the folder left alone
    std::vector<std::string> surviveOutside;
    std::vector<std::string> survive;  // below the home
  };
  const std::vector<Case> cases = {
      {"for a link to the very folder, moved outside",
       [](FixtureHome& fx) {
         // The folder's contents move outside and a link takes its name. Opening that name as a
         // folder fails with ENOTDIR, so the contents of the moved folder survive.
         ASSERT_EQ(rename(fx.path("c/sub").c_str(), fx.outside("victim/moved").c_str()), 0);
         fx.add({symlink("c/sub", "{root}/victim/moved")});
       },
       {Kind::openFailed, ENOTDIR},  // a link is not opened as a folder
       {"victim/moved/f", "victim/moved/deeper/g"},
       {}},
      {"for another folder moved in",
       [](FixtureHome& fx) {
         // An unrelated folder takes c/sub's name. Its identity is not the one listed, so it is
         // left alone as notScanned and its file v survives.
         ASSERT_EQ(rename(fx.path("c/sub").c_str(), fx.outside("victim/old-sub").c_str()), 0);
         ASSERT_EQ(rename(fx.outside("victim/dir").c_str(), fx.path("c/sub").c_str()), 0);
       },
       {Kind::notScanned},
       {"victim/old-sub/f"},
       {"c/sub/v"}},
  };
  for (const Case& c : cases) {
    FixtureHome fx({file("c/a", 10), file("c/sub/f", 5000), file("c/sub/deeper/g", 100)});
    fx.addOutside({file("victim/sentinel", 1000), file("victim/dir/v", 700)});
    FileIdentity id{};
    // identify records c's device and inode, as a scan would.
    ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));
    bool swapped = false;
    const auto cleared = clearPart(fx, fx.path("c"), id, allowAll, [&](const std::string& path) {
      if (path != fx.path("c/sub") || swapped) return;
      swapped = true;
      c.swap(fx);
    });
    EXPECT_TRUE(swapped) << c.name;
    // Incomplete: c/a is removed while the swapped child stays, and the child's reason is
    // reported.
    EXPECT_EQ(cleared.outcome, Outcome::Incomplete) << c.name;
    EXPECT_EQ(cleared.reason, c.reason) << c.name;
    EXPECT_FALSE(exists(fx.path("c/a"))) << c.name;
    for (const auto& s : c.surviveOutside) EXPECT_TRUE(exists(fx.outside(s))) << c.name << ": " << s;
    for (const auto& s : c.survive) EXPECT_TRUE(exists(fx.path(s))) << c.name << ": " << s;
    EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u) << c.name;
  }
}

// Visit order is not fixed, so the asked paths are sorted. The expected list is every entry below
// c, and c itself is not among them.
TEST(SafeRemover, GateSeesEveryPathBelowThePart) {
  FixtureHome fx({file("c/a/b/f", 1), file("c/x", 1)});
  FileIdentity id{};
  ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));
  std::vector<std::string> asked;
  EXPECT_EQ(clearPart(fx, fx.path("c"), id,
                      [&](const std::string& p) {
                        asked.push_back(p);
                        return std::nullopt;
                      })
                .outcome,
            Outcome::Removed);
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked,
            (std::vector<std::string>{fx.path("c/a"), fx.path("c/a/b"), fx.path("c/a/b/f"), fx.path("c/x")}));
}

// identify succeeds for a regular file but fails for a link or a missing path.
TEST(SafeRemover, IdentifyRefusesLinksAndMissingPaths) {
  FixtureHome fx({file("f", 1), symlink("l", "{home}/f")});
  FileIdentity id{};
  EXPECT_TRUE(SafeRemover::identify(fx.path("f"), id));
  EXPECT_FALSE(SafeRemover::identify(fx.path("l"), id));
  EXPECT_FALSE(SafeRemover::identify(fx.path("missing"), id));
  // A name that is no entry of its folder.
  platform::FileDescriptor home(open(fx.home().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(home.ok());
  for (const std::string& path : {fx.path(".."), fx.path("."), fx.home() + "/"})
    EXPECT_EQ(SafeRemover::clearAt(home.get(), path, id, allowAll),
              (SafeRemover::Cleared{Outcome::Refused, 0, FailureReason{Kind::badPath}}))
        << path;
}

// The victim folder is bind-mounted on c/mnt while c is cleared. The sentinel is checked while the
// mount is still there, then again after it is gone.
TEST(SafeRemover, LeavesMountPointsBelowThePartAlone) {
  FixtureHome fx({file("c/a", 10), folder("c/mnt")});
  fx.addOutside({file("victim/sentinel", 1000)});
  FileIdentity id{};
  ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));
  {
    const std::string target = fx.path("c/mnt");
    SafeRemover::Cleared cleared;
    {
      BindMount mount(fx.outside("victim"), target);
      // Bind mounts need privileges the test may lack; GTEST_SKIP leaves the test body here.
      if (!mount.ok()) GTEST_SKIP() << "bind mounts are not permitted here";
      cleared = clearPart(fx, fx.path("c"), id, allowAll);
      EXPECT_TRUE(exists(fx.outside("victim/sentinel")));
    }
    EXPECT_EQ(cleared.outcome, Outcome::Incomplete);
    EXPECT_EQ(cleared.reason, FailureReason{Kind::mountPoint});
  }
  // After unmounting, c/a is gone but c/mnt stays as an empty folder, because the remover stopped
  // at the mount point.
  EXPECT_FALSE(exists(fx.path("c/a")));
  EXPECT_TRUE(exists(fx.path("c/mnt")));
  EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
}

// Here the part itself is the mount point. The identity recorded through the mount matches, yet
// clearing is refused with zero bytes released.
TEST(SafeRemover, RefusesAPartThatIsItselfAMountPoint) {
  FixtureHome fx({folder("c")});
  fx.addOutside({file("victim/sentinel", 1000)});
  FileIdentity id{};
  SafeRemover::Cleared cleared;
  {
    BindMount mount(fx.outside("victim"), fx.path("c"));
    if (!mount.ok()) GTEST_SKIP() << "bind mounts are not permitted here";
    ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));  // what a scan would see through the mount
    cleared = clearPart(fx, fx.path("c"), id, allowAll);
  }
  EXPECT_EQ(cleared, (SafeRemover::Cleared{Outcome::Refused, 0, FailureReason{Kind::mountPoint}}));
  EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
}

// Far deeper than the call stack or PATH_MAX would allow a recursive,
// path-based remover; descriptors stay bounded all the way down. One chain
// serves both steps, since making it is the slow part.
TEST(SafeRemover, EmptiesOrRefusesATreeOfAnyDepth) {
  // 20,000 nested d folders. deepestFile is c followed by 20,000 "/d" segments and "/f".
  constexpr int kLevels = 20'000;
  FixtureHome fx({folder("c"), file("c/top", 100)});
  fx.addOutside({file("victim/sentinel", 1000)});
  ASSERT_TRUE(makeChain(fx.path("c"), kLevels, 1000));
  FileIdentity id{};
  ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));
  std::string deepestFile = fx.path("c");
  for (int i = 0; i < kLevels; ++i) deepestFile += "/d";
  deepestFile += "/f";

  struct Step {
    const char* name;
    bool refuseDeepestFile;
    Outcome expected;
    int levelsLeft;
  };
  const Step steps[] = {
      {"deepest file refused", true, Outcome::Incomplete, kLevels},
      {"whole tree removed", false, Outcome::Removed, 0},
  };
  // Both steps run on the same chain. Refusing the single deepest file keeps every folder above
  // it, so all kLevels levels remain. Allowing it empties the chain to depth 0.
  for (const Step& step : steps) {
    const int before = openDescriptors();
    int most = before;
    size_t asked = 0;
    bool deepestAsked = false;
    const auto gate = [&](const std::string& p) -> std::optional<FailureReason> {
      // Descriptors are sampled on every 500th gate call, and the peak may exceed the starting
      // count by at most 150.
      if (++asked % 500 == 0) most = std::max(most, openDescriptors());
      if (p != deepestFile) return std::nullopt;
      deepestAsked = true;
      if (step.refuseDeepestFile) return FailureReason{Kind::credential};
      return std::nullopt;
    };
    const auto cleared = clearPart(fx, fx.path("c"), id, gate);
    EXPECT_EQ(cleared.outcome, step.expected) << step.name;
    // The deepest refusal is the reason, reported from the top.
    EXPECT_EQ(cleared.reason,
              step.refuseDeepestFile ? std::optional(FailureReason{Kind::credential}) : std::nullopt)
        << step.name;
    EXPECT_TRUE(deepestAsked) << step.name;
    EXPECT_LE(most - before, 150) << step.name << ": descriptors held at once";
    EXPECT_EQ(chainDepth(fx.path("c")), step.levelsLeft) << step.name;
    // In both steps the part folder is kept and only emptied; c/top goes either way.
    EXPECT_TRUE(exists(fx.path("c")));
    EXPECT_FALSE(exists(fx.path("c/top"))) << step.name;
    EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u) << step.name;
  }
  // Removes whatever chain a failing step left behind.
  removeChain(fx.path("c"));
}

// A folder whose descriptor was given up on the way down is reopened by
// name on the way back; if another folder has taken that name meanwhile, it
// is left alone, and so is everything the first one still held.
TEST(SafeRemover, AFolderSwappedWhileItsDescriptorWasGivenUpIsLeftAlone) {
  // The 100 sibling files are written into level 10, the folder at level9/d, before the remover
  // starts.
  constexpr int kLevels = 200;  // deep enough that level 10 gives its descriptor up
  FixtureHome fx({folder("c")});
  fx.addOutside({file("victim/sentinel", 1000)});
  ASSERT_TRUE(makeChain(fx.path("c"), kLevels, 50));
  std::string level9 = fx.path("c");
  for (int i = 0; i < 9; ++i) level9 += "/d";
  std::vector<std::string> siblings;
  for (int i = 0; i < 100; ++i) siblings.push_back("s" + std::to_string(i));
  for (const auto& name : siblings) writeFile(level9 + "/d/" + name, "listed");
  std::string deepestFile = fx.path("c");
  for (int i = 0; i < kLevels; ++i) deepestFile += "/d";
  deepestFile += "/f";

  FileIdentity id{};
  ASSERT_TRUE(SafeRemover::identify(fx.path("c"), id));
  bool swapped = false;
  // When the remover reaches the deepest file, level 10 is renamed outside and new files with the
  // same names, holding "not listed", are written at level9/d. The remover, coming back up, must
  // not take them.
  const auto gate = [&](const std::string& p) {
    if (p == deepestFile && !swapped) {
      // swapped is true only if the rename succeeded, so a failed rename makes the test fail
      // instead of passing vacuously.
      swapped = rename((level9 + "/d").c_str(), fx.outside("moved").c_str()) == 0;
      for (const auto& name : siblings) writeFile(level9 + "/d/" + name, "not listed");
    }
    return std::nullopt;
  };
  const auto cleared = clearPart(fx, fx.path("c"), id, gate);
  EXPECT_EQ(cleared.outcome, Outcome::Incomplete);
  // The folder now at level9/d is not the one that was listed, so the result is notScanned and its
  // files keep their content.
  EXPECT_EQ(cleared.reason, FailureReason{Kind::notScanned});
  EXPECT_TRUE(swapped);
  for (const auto& name : siblings) EXPECT_EQ(readFile(level9 + "/d/" + name), "not listed") << name;
  EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
  // The renamed chain lies outside the home and is removed here.
  removeChain(fx.outside("moved"));
}

// The part's folder is swapped with a link to a folder outside the home
// that holds a twin of the part, as fast as the kernel allows, whichever
// way the folders are walked. Reached by descriptor, the remover only ever
// acts in the part's own folder.
TEST(SafeRemover, APartWhoseFolderIsSwappedForALinkIsClearedOnlyInItsOwnFolder) {
  // Every walk style is crossed with every twin kind, 2000 rounds each. The race helper swaps box
  // with decoy while the callback clears items.
  constexpr int kRounds = 2000;
  for (const ReachedItem::Walk walk : {ReachedItem::Walk::Kernel, ReachedItem::Walk::Steps}) {
    for (const OutsideTwin twin : {OutsideTwin::SameFile, OutsideTwin::Nothing}) {
      const std::string trace =
          std::string(walk == ReachedItem::Walk::Kernel ? "kernel walk" : "step by step") + ", " +
          describe(twin);
      SCOPED_TRACE(trace);
      FixtureHome fx({folder("box"), symlink("decoy", "{root}/victim/box")});
      fx.addOutside({folder("victim/box"), file("victim/sentinel", 1000)});
      const auto count = runCleanRace(
          fx.path("box"), fx.path("decoy"), fx.outside("victim/box"), twin, kRounds, std::chrono::seconds(1),
          [&](const std::string& path, const FileIdentity& identity, int64_t) {
            const auto part = ReachedItem::reach(fx.home(), path, walk);
            // An item that cannot be reached is reported as not done, with zero bytes.
            if (!part) return CleanReport{true, 0};
            const auto cleared = SafeRemover::clear(*part, identity, allowAll);
            // Vanished counts as done along with Removed. Any other outcome is reported as
            // trouble, together with whatever bytes were still released.
            const bool done = cleared.outcome == Outcome::Removed || cleared.outcome == Outcome::Vanished;
            return CleanReport{!done, cleared.releasedBytes};
          });
      // The race needs the file system to exchange entries atomically; without that the test
      // skips.
      if (!count.ran) GTEST_SKIP() << "this file system cannot exchange entries";
      ASSERT_EQ(count.trouble, "");
      // No twin outside may be removed, no item may be kept yet counted as cleared, and at least
      // one real item must be removed inside.
      EXPECT_EQ(count.removedOutside, 0) << count.text();
      EXPECT_EQ(count.keptButReported, 0) << count.text();
      EXPECT_GT(count.removedInside, 0) << "the race must leave room for real cleaning: " << count.text();
      EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
    }
  }
}

}  // namespace
}  // namespace tidewell::engine
