/*
 * Tests DiskScanner::clean on CleanupItems made by DiskScanner::scan or built by hand. Most cases
 * scan a fixture home, may change files between scan and clean, then check the freed bytes, the
 * failed title and reason, and which entries went or stayed. A sentinel beside the home must
 * survive every destructive test. The cases cover folders emptied but kept, parts that vanished or
 * were swapped for links or other entries, hard links, where only blocks whose last link went
 * count as freed, mount points and unsearchable folders counted as still there, temporary roots
 * outside the home, and swap races run with and without openat2.
 */
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clean/DiskScanner.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/RootFixtures.h"
#include "testkit/support/SyscallFilter.h"
#include "tests/engine/clean/DiskScannerFixtures.h"
#include "tests/engine/safety/CleanRace.h"
#include "tests/engine/walk/BindMount.h"

namespace tidewell::engine {
namespace {

using namespace testing;
using platform::FailureReason;
using Why = FailureReason::Kind;
using fixtures::catalogRow;
using fixtures::handMade;
using fixtures::row;

// Every destructive test keeps a sentinel beside the home; it must survive.
constexpr const char* kSentinel = "victim/sentinel";
// The sentinel lies outside the home, below the fixture root, and holds 1000 bytes.
void addSentinel(FixtureHome& fx) { fx.addOutside({file(kSentinel, 1000)}); }
// Intact means still readable at its full 1000 bytes.
bool sentinelIntact(const FixtureHome& fx) { return readFile(fx.outside(kSentinel)).size() == 1000; }

// Scans one target, flags the test if nothing came back, and returns an empty item so the caller's
// own check on resolvedPaths fails too.
CleanupItem scanned(const FixtureHome& fx, const CleanupTarget& target) {
  auto item = DiskScanner::scan(target, fx.context());
  EXPECT_TRUE(item.has_value()) << target.id;
  return item.value_or(CleanupItem{});
}

TEST(DiskScannerClean, RemovesExactlyWhatWasMeasuredAndChecked) {
  // A freed total is the sum of the measured sizes of the parts listed in freedParts; a failure
  // reports the target's title with the given kind.
  struct Case {
    const char* name;
    std::vector<Entry> home;
    std::vector<Entry> outside;
    std::function<CleanupItem(const FixtureHome&)> item;
    std::function<void(FixtureHome&)> between;  // after the scan, before cleaning
    std::vector<size_t> freedParts;             // the parts whose measured bytes are freed
    std::optional<Why> failed;                  // the item fails, for this reason
    std::vector<std::string> gone;
    std::vector<std::string> survive;         // below the home
    std::vector<std::string> surviveOutside;  // below the fixture root
  };
  const std::vector<Case> cases = {
      {"folder emptied but kept",
       {file("Library/Caches/app/a", 5000), file("Library/Caches/app/.h", 100),
        file("Library/Caches/app/sub/deep/f", 9000), fifo("Library/Caches/app/p")},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app"})); },
       nullptr,
       {0},
       std::nullopt,
       {"Library/Caches/app/a", "Library/Caches/app/.h", "Library/Caches/app/sub", "Library/Caches/app/p"},
       {"Library/Caches/app"},
       {}},
      {"file part removed",
       {file("Library/Logs/x.log", 7000), file("Library/Logs/other.log", 10)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Logs/x.log"})); },
       nullptr,
       {0},
       std::nullopt,
       {"Library/Logs/x.log"},
       {"Library/Logs/other.log"},
       {}},
      // Gone before the cleaning reached it: whoever removed it freed it.
      {"vanished part frees nothing",
       {file("Library/Caches/app/a", 5000), file("Library/Caches/other/b", 3000)},
       {},
       [](auto& fx) {
         // Two parts; the hook below removes the first completely.
         return scanned(fx, row(fx, {"~/Library/Caches/app", "~/Library/Caches/other"}));
       },
       [](auto& fx) {
         // The file first, then the folder, so the part no longer exists when cleaning reaches it
         // and only part 1 counts as freed.
         std::remove(fx.path("Library/Caches/app/a").c_str());
         std::remove(fx.path("Library/Caches/app").c_str());
       },
       {1},
       std::nullopt,
       {"Library/Caches/other/b"},
       {"Library/Caches/other"},
       {}},
      {"part emptied since the scan frees nothing",
       {file("Library/Caches/app/a", 5000), file("Library/Caches/app/sub/b", 3000),
        file("Library/Caches/other/c", 2000)},
       {},
       [](auto& fx) {
         return scanned(fx, row(fx, {"~/Library/Caches/app", "~/Library/Caches/other"}));
       },
       [](auto& fx) {
         // The folder stays but its files are gone; the empty sub folder is still removed, yet
         // part 0 frees nothing, since its measured bytes already went.
         std::remove(fx.path("Library/Caches/app/a").c_str());
         std::remove(fx.path("Library/Caches/app/sub/b").c_str());
       },
       {1},
       std::nullopt,
       {"Library/Caches/app/sub", "Library/Caches/other/c"},
       {"Library/Caches/app", "Library/Caches/other"},
       {}},
      {"part whose parent folder vanished frees nothing",
       {file("Library/Application Support/App/Cache/a", 5000)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Application Support/App/Cache"})); },
       [](auto& fx) {
         // Removes the chain from the file up to App, so even the part's parent is missing.
         std::remove(fx.path("Library/Application Support/App/Cache/a").c_str());
         std::remove(fx.path("Library/Application Support/App/Cache").c_str());
         std::remove(fx.path("Library/Application Support/App").c_str());
       },
       {},
       std::nullopt,
       {"Library/Application Support/App"},
       {},
       {}},
      // Only "nothing there" counts as vanished: a part that cannot be
      // looked at for another reason may still hold everything.
      {"part whose parent became a link loop counts as still there",
       {file("Library/Caches/app/x.db", 5000)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app/x.db"})); },
       [](auto& fx) {
         // The folder above the part becomes a link to itself, so looking below it fails with a
         // loop rather than finding nothing.
         std::rename(fx.path("Library/Caches/app").c_str(), fx.path("Library/Caches/app-old").c_str());
         fx.add({symlink("Library/Caches/app", "{home}/Library/Caches/app")});
       },
       {},
       Why::mountPoint,  // a part whose folder cannot be looked at counts as one
       {},
       {"Library/Caches/app-old/x.db"},
       {}},
      {"part whose folder above became a file counts as vanished, freeing nothing",
       {file("Library/Caches/app/sub/x.db", 5000)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app/sub/x.db"})); },
       [](auto& fx) {
         // The folder above becomes a plain file, so nothing can exist below it; the part counts
         // as vanished and the new file stays.
         std::rename(fx.path("Library/Caches/app").c_str(), fx.path("Library/Caches/app-old").c_str());
         fx.add({file("Library/Caches/app", 10)});
       },
       {},
       std::nullopt,
       {},
       {"Library/Caches/app-old/sub/x.db", "Library/Caches/app"},
       {}},
      {"part outside the home refused",
       {},
       {file("victim/data", 5000)},
       [](auto& fx) { return handMade({fx.outside("victim")}); },
       nullptr,
       {},
       Why::outsideAreas,
       {},
       {},
       {"victim/data"}},
      {"part swapped for a symlink after the scan refused",
       {file("Library/Caches/app/a", 5000)},
       {file("victim/data", 5000)},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app"})); },
       [](auto& fx) {
         // The part's path now leads into victim, and the clean refuses it as a link.
         std::rename(fx.path("Library/Caches/app").c_str(), fx.path("Library/Caches/app-old").c_str());
         fx.add({symlink("Library/Caches/app", "{root}/victim")});
       },
       {},
       Why::link,
       {},
       {"Library/Caches/app", "Library/Caches/app-old/a"},
       {"victim/data"}},
      {"part that is a symlink refused",
       {symlink("Library/Caches/link", "{root}/victim")},
       {file("victim/data", 5000)},
       [](auto& fx) { return handMade({fx.path("Library/Caches/link")}); },
       nullptr,
       {},
       Why::link,
       {},
       {"Library/Caches/link"},
       {"victim/data"}},
      {"part replaced by another folder after the scan refused",
       {file("Library/Caches/app/a", 5000)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app"})); },
       [](auto& fx) {
         // A new folder at the same path has a different identity than the one measured, so it is
         // refused as notScanned.
         std::rename(fx.path("Library/Caches/app").c_str(), fx.path("Library/Caches/app-old").c_str());
         fx.add({file("Library/Caches/app/new", 100)});
       },
       {},
       Why::notScanned,
       {},
       {"Library/Caches/app/new", "Library/Caches/app-old/a"},
       {}},
      {"file part replaced by a new file after the scan refused",
       {file("Library/Logs/x.log", 7000)},
       {},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Logs/x.log"})); },
       [](auto& fx) {
         // Same for a file part: the renamed original and the new file both stay.
         std::rename(fx.path("Library/Logs/x.log").c_str(), fx.path("Library/Logs/x.log.1").c_str());
         fx.add({file("Library/Logs/x.log", 3000)});
       },
       {},
       Why::notScanned,
       {},
       {"Library/Logs/x.log", "Library/Logs/x.log.1"},
       {}},
      {"part whose parent leads outside the home refused",
       {symlink("Library", "{root}/victim")},
       {file("victim/Caches/app/v", 5000)},
       [](auto& fx) { return handMade({fx.path("Library/Caches/app")}); },
       nullptr,
       {},
       Why::outsideAreas,
       {},
       {},
       {"victim/Caches/app/v"}},
      {"child symlinks unlinked as links",
       {file("Library/Caches/app/a", 100), symlink("Library/Caches/app/tovictim", "{root}/victim"),
        symlink("Library/Caches/app/sub/tosentinel", "{root}/victim/sentinel")},
       {file("victim/data", 5000)},
       [](auto& fx) { return scanned(fx, row(fx, {"~/Library/Caches/app"})); },
       nullptr,
       {0},
       std::nullopt,
       {"Library/Caches/app/a", "Library/Caches/app/tovictim", "Library/Caches/app/sub"},
       {"Library/Caches/app"},
       {"victim/data"}},
      {"child holding a credential refused",
       {file(".cache/huggingface/token", 100), file(".cache/huggingface/hub/m", 5000),
        file(".cache/pip/w", 4000)},
       {},
       [](auto& fx) {
         // pip is cleaned and counted as part 0, while the huggingface part holds a token, is
         // refused as a credential and keeps every entry.
         return handMade({fx.path(".cache/pip"), fx.path(".cache/huggingface")});
       },
       nullptr,
       {0},
       Why::credential,
       {".cache/pip/w"},
       {".cache/pip", ".cache/huggingface/token", ".cache/huggingface/hub/m"},
       {}},
      {"sweep cleaned child by child, covered children untouched",
       {file("Library/Caches/Google/Chrome/c", 5000), file("Library/Caches/com.example.app/d", 7000),
        file("Library/Caches/.hidden/h", 3000), file("Library/Caches/loose.db", 2000)},
       {},
       [](auto& fx) { return scanned(fx, catalogRow(fx, "other-app-caches")); },
       nullptr,
       {0, 1, 2},
       std::nullopt,
       {"Library/Caches/com.example.app/d", "Library/Caches/.hidden/h", "Library/Caches/loose.db"},
       {"Library/Caches/Google/Chrome/c", "Library/Caches/com.example.app", "Library/Caches/.hidden"},
       {}},
  };
  for (const Case& c : cases) {
    FixtureHome fx;
    addSentinel(fx);
    fx.add(c.home);
    fx.addOutside(c.outside);
    const CleanupItem item = c.item(fx);
    ASSERT_FALSE(item.resolvedPaths.empty()) << c.name;
    // The hook runs after the scan and before the clean.
    if (c.between) c.between(fx);

    const auto result = DiskScanner::clean(item, fx.context());
    int64_t freed = 0;
    // For example freedParts {1} counts only measuredParts[1].sizeBytes.
    for (size_t i : c.freedParts) freed += item.measuredParts.at(i).sizeBytes;
    EXPECT_EQ(result.freedBytes, freed) << c.name;
    // The target's title is reported exactly when a failure is expected.
    EXPECT_EQ(result.failedTitle, c.failed ? std::optional<std::string>(item.target.title) : std::nullopt)
        << c.name;
    // The reason's kind must match, and there is no reason on success.
    EXPECT_EQ(result.reason ? std::optional(result.reason->kind) : std::nullopt, c.failed) << c.name;
    for (const auto& g : c.gone) EXPECT_FALSE(exists(fx.path(g))) << c.name << ": " << g;
    for (const auto& s : c.survive) EXPECT_TRUE(exists(fx.path(s))) << c.name << ": " << s;
    for (const auto& s : c.surviveOutside) EXPECT_TRUE(exists(fx.outside(s))) << c.name << ": " << s;
    EXPECT_TRUE(sentinelIntact(fx)) << c.name;
  }
}

// More is left than was measured, yet what did go was freed.
// Blocks go back to the file system only with a file's last link: a file
// still linked from outside the chosen parts frees nothing, and one linked
// twice within them frees its blocks once.
TEST(DiskScannerClean, FreesOnlyTheBlocksNoOtherLinkStillHolds) {
  struct Case {
    const char* name;
    std::vector<Entry> home;
    // Entries named "home/..." are placed below the home by the fixture.
    std::vector<Entry> outside;  // "home/..." links into the home
    std::vector<std::string> paths;
    std::vector<std::string> freedFiles;                    // below the home; each inode once
    // Each inode is listed only once, even when several of its links are removed.
    std::vector<std::string> gone;                          // below the home
    // Links expected to remain, each with the size it must still read.
    std::vector<std::pair<std::string, size_t>> linksLeft;  // below the root, with their size
  };
  const std::vector<Case> cases = {
      {"a file linked from outside the home",
       {file("Library/Caches/app/a", 50'000), file("Library/Caches/app/b", 3000)},
       {hardlink("victim/linked", "home/Library/Caches/app/a")},
       {"~/Library/Caches/app"},
       {"Library/Caches/app/b"},
       {"Library/Caches/app/a", "Library/Caches/app/b"},
       {{"victim/linked", 50'000}}},
      {"a file linked from elsewhere in the home",
       {file("Library/Caches/app/sub/a", 50'000), file("Library/Caches/app/b", 3000),
        hardlink("Documents/kept", "Library/Caches/app/sub/a")},
       {},
       {"~/Library/Caches/app"},
       {"Library/Caches/app/b"},
       {"Library/Caches/app/sub", "Library/Caches/app/b"},
       {{"home/Documents/kept", 50'000}}},
      {"a file part linked from outside",
       {file("Library/Logs/x.log", 50'000)},
       {hardlink("victim/x.log", "home/Library/Logs/x.log")},
       {"~/Library/Logs/x.log"},
       {},
       {"Library/Logs/x.log"},
       {{"victim/x.log", 50'000}}},
      {"two links inside the part",
       {file("Library/Caches/app/a", 50'000), hardlink("Library/Caches/app/sub/a2", "Library/Caches/app/a"),
        file("Library/Caches/app/b", 3000)},
       {},
       {"~/Library/Caches/app"},
       {"Library/Caches/app/a", "Library/Caches/app/b"},
       {"Library/Caches/app/a", "Library/Caches/app/sub", "Library/Caches/app/b"},
       {}},
      {"one file linked from two parts",
       {file("Library/Caches/one/a", 50'000), hardlink("Library/Caches/two/a", "Library/Caches/one/a"),
        file("Library/Caches/two/b", 3000)},
       {},
       {"~/Library/Caches/one", "~/Library/Caches/two"},
       {"Library/Caches/one/a", "Library/Caches/two/b"},
       {"Library/Caches/one/a", "Library/Caches/two/a", "Library/Caches/two/b"},
       {}},
  };
  for (const Case& c : cases) {
    FixtureHome fx;
    addSentinel(fx);
    fx.add(c.home);
    fx.addOutside(c.outside);
    // One resolved path per listed part is required before cleaning.
    const CleanupItem item = scanned(fx, row(fx, c.paths));
    ASSERT_EQ(item.resolvedPaths.size(), c.paths.size()) << c.name;
    // The expected freed bytes are the allocated blocks of just these files.
    const int64_t freed = fixtures::blocksOf(fx, c.freedFiles);

    // Every case succeeds with no failure reported, though some blocks stay held by links the
    // clean did not remove.
    EXPECT_EQ(DiskScanner::clean(item, fx.context()), (DiskScanner::CleanResult{freed, std::nullopt}))
        << c.name;
    for (const auto& g : c.gone) EXPECT_FALSE(exists(fx.path(g))) << c.name << ": " << g;
    for (const auto& [link, size] : c.linksLeft)
      EXPECT_EQ(readFile(fx.outside(link)).size(), size) << c.name << ": " << link;
    EXPECT_TRUE(sentinelIntact(fx)) << c.name;
  }
}

TEST(DiskScannerClean, FolderThatGrewBeyondWhatWasMeasuredFreesWhatWent) {
  FixtureHome fx({file("Library/Caches/app/a", 4000)});
  addSentinel(fx);
  const CleanupItem item = scanned(fx, row(fx, {"~/Library/Caches/app"}));
  // The bytes of the one file that existed at scan time.
  const int64_t went = fixtures::blocksOf(fx, {"Library/Caches/app/a"});
  // One MiB added after the scan, in a folder the clean cannot remove.
  fx.add({file("Library/Caches/app/grown/big", 1 << 20)});
  Undeletable stuck(fx.path("Library/Caches/app/grown"));
  if (!stuck.ok()) GTEST_SKIP() << "cannot make a folder undeletable here";

  // The clean frees a's blocks, then reports the failed removal of the grown folder.
  const auto result = DiskScanner::clean(item, fx.context());
  EXPECT_EQ(result.freedBytes, went);
  EXPECT_EQ(result.failedTitle, item.target.title);
  // Immutable for root, read-only for anyone else.
  ASSERT_TRUE(result.reason);
  EXPECT_EQ(result.reason->kind, Why::removeFailed);
  // The error is EPERM or EACCES depending on whether the folder is immutable or only read-only.
  EXPECT_TRUE(result.reason->code == EPERM || result.reason->code == EACCES) << result.reason->code;
  EXPECT_FALSE(exists(fx.path("Library/Caches/app/a")));
  EXPECT_TRUE(exists(fx.path("Library/Caches/app/grown/big")));
  EXPECT_TRUE(sentinelIntact(fx));
}

TEST(DiskScannerClean, MountPointBelowAPartIsNeitherMeasuredNorEntered) {
  FixtureHome fx({file("Library/Caches/app/a", 4000), folder("Library/Caches/app/mnt")});
  addSentinel(fx);
  const int64_t ownBytes = fixtures::blocksOf(fx, {"Library/Caches/app/a"});
  const std::string target = fx.path("Library/Caches/app/mnt");
  std::optional<CleanupItem> item;
  DiskScanner::CleanResult result;
  bool sentinelSeenThroughMount = false;
  {
    // The block scope unmounts before the checks, so the sentinel is looked at in its real place.
    BindMount mount(fx.outside("victim"), target);
    if (!mount.ok()) GTEST_SKIP() << "bind mounts are not permitted here";
    item = DiskScanner::scan(row(fx, {"~/Library/Caches/app"}), fx.context());
    // Both scan and clean run while the mount is in place.
    result = item ? DiskScanner::clean(*item, fx.context()) : DiskScanner::CleanResult{};
    // Seeing the sentinel through the mount proves the mount was live during the clean.
    sentinelSeenThroughMount = exists(target + "/sentinel");
  }

  ASSERT_TRUE(item.has_value());
  // The scan measured only a's blocks, not the mounted contents.
  EXPECT_EQ(item->sizeBytes, ownBytes);
  EXPECT_TRUE(sentinelSeenThroughMount);
  EXPECT_EQ(result.freedBytes, item->sizeBytes);
  EXPECT_EQ(result.failedTitle, item->target.title);  // the mount point is left behind
  // The mount point itself is left and reported, yet a is still removed and freed.
  EXPECT_EQ(result.reason, FailureReason{Why::mountPoint});
  EXPECT_FALSE(exists(fx.path("Library/Caches/app/a")));
  EXPECT_TRUE(sentinelIntact(fx));
}

// The same through a permission, which only binds an ordinary user.
TEST(DiskScannerClean, PartBehindAFolderWithoutSearchPermissionCountsAsStillThere) {
  // Root ignores the missing search permission, so the case cannot happen for it.
  if (geteuid() == 0) GTEST_SKIP() << "root may search any folder";
  FixtureHome fx({file("Library/Caches/app/x.db", 5000)});
  addSentinel(fx);
  const CleanupItem item = scanned(fx, row(fx, {"~/Library/Caches/app/x.db"}));
  // 0600 clears the search bit, so x.db cannot be looked at below the folder.
  chmod(fx.path("Library/Caches/app").c_str(), 0600);
  const auto result = DiskScanner::clean(item, fx.context());
  // Restored so the fixture can remove the folder afterwards.
  chmod(fx.path("Library/Caches/app").c_str(), 0755);
  // A folder whose entries cannot be looked at may hold a mount point.
  EXPECT_EQ(result, (DiskScanner::CleanResult{0, item.target.title, FailureReason{Why::mountPoint}}));
  EXPECT_TRUE(exists(fx.path("Library/Caches/app/x.db")));
  EXPECT_TRUE(sentinelIntact(fx));
}

TEST(DiskScannerClean, UnusableHomeOrMissingIdentityRefusesEveryPart) {
  FixtureHome fx({file("Library/Caches/app/a", 4000)});
  addSentinel(fx);
  const CleanupItem item = scanned(fx, row(fx, {"~/Library/Caches/app"}));
  auto ctx = fx.context();
  // With "/" as the home every part is refused as homeUnusable and nothing is freed.
  ctx.home = "/";
  EXPECT_EQ(DiskScanner::clean(item, ctx),
            (DiskScanner::CleanResult{0, item.target.title, FailureReason{Why::homeUnusable}}));
  CleanupItem bare = item;
  // Without measured parts there is no identity to compare, so every part is refused as
  // notScanned.
  bare.measuredParts.clear();
  EXPECT_EQ(DiskScanner::clean(bare, fx.context()),
            (DiskScanner::CleanResult{0, item.target.title, FailureReason{Why::notScanned}}));
  EXPECT_TRUE(exists(fx.path("Library/Caches/app/a")));
  EXPECT_TRUE(sentinelIntact(fx));
}

// The "user-temp" row measured with ctx, whose temporary root it names.
CleanupItem scannedTemporaryRoot(const FixtureHome&, const platform::EngineContext& ctx) {
  // Returns the user-temp row scanned with ctx, or an empty item when the row is missing or the
  // scan finds nothing, which the caller's check on resolvedPaths then catches.
  for (const auto& target : CleanupTarget::catalog(ctx))
    if (target.id == "user-temp") return DiskScanner::scan(target, ctx).value_or(CleanupItem{});
  return {};
}

// The temporary root lies outside the home; a part that is the root
// itself has its folder reached from the top, a part below it from the
// root, and neither through a link.
TEST(DiskScannerClean, TemporaryRootIsEmptiedOnlyWhereItLies) {
  struct Case {
    const char* name;
    std::function<CleanupItem(const FixtureHome&, const platform::EngineContext&)> item;
    std::function<void(FixtureHome&)> between;  // after the scan, before cleaning
    std::optional<Why> failed;
    std::vector<std::string> gone;     // below the fixture root
    std::vector<std::string> survive;  // below the fixture root
  };
  const std::vector<Case> cases = {
      {"the root emptied and kept",
       scannedTemporaryRoot,
       nullptr,
       std::nullopt,
       {"scratch/tmp/a", "scratch/tmp/sub"},
       {"scratch/tmp"}},
      {"a file below the root removed",
       [](auto& fx, auto&) { return handMade({fx.outside("scratch/tmp/sub/b")}); },
       nullptr,
       std::nullopt,
       {"scratch/tmp/sub/b"},
       {"scratch/tmp/a", "scratch/tmp/sub"}},
      {"the root swapped for a link after the scan refused",
       scannedTemporaryRoot,
       [](auto& fx) {
         // The root is renamed away and a link to victim takes its place, so the measured part now
         // names a link.
         std::rename(fx.outside("scratch/tmp").c_str(), fx.outside("scratch/tmp-old").c_str());
         fx.addOutside({symlink("scratch/tmp", "{root}/victim")});
       },
       Why::outsideAreas,  // the link is no temporary root, and lies outside the home
       {},
       {"scratch/tmp-old/a", "scratch/tmp-old/sub/b", "victim/data"}},
      {"a file below the root whose folder leads to its twin now refused",
       [](auto& fx, auto&) { return handMade({fx.outside("scratch/tmp/sub/b")}); },
       [](auto& fx) {
         // A hard link makes victim/sub/b the same file as the part, then sub is swapped for a
         // link to victim/sub; both copies must stay.
         fx.addOutside({hardlink("victim/sub/b", "scratch/tmp/sub/b")});
         std::rename(fx.outside("scratch/tmp/sub").c_str(), fx.outside("scratch/tmp/sub-old").c_str());
         fx.addOutside({symlink("scratch/tmp/sub", "{root}/victim/sub")});
       },
       Why::outsideAreas,
       {},
       {"scratch/tmp/sub-old/b", "victim/sub/b", "victim/data"}},
  };
  for (const Case& c : cases) {
    FixtureHome fx;
    addSentinel(fx);
    fx.addOutside({file("scratch/tmp/a", 3000), file("scratch/tmp/sub/b", 5000), file("victim/data", 100)});
    auto ctx = fx.context();
    // Names the fixture folder as the context's only temporary root.
    ctx.temporaryRoots = {fx.outside("scratch/tmp")};
    const CleanupItem item = c.item(fx, ctx);
    ASSERT_FALSE(item.resolvedPaths.empty()) << c.name;
    if (c.between) c.between(fx);

    const auto result = DiskScanner::clean(item, ctx);
    EXPECT_EQ(result.failedTitle, c.failed ? std::optional<std::string>(item.target.title) : std::nullopt)
        << c.name;
    EXPECT_EQ(result.reason ? std::optional(result.reason->kind) : std::nullopt, c.failed) << c.name;
    if (!c.failed) {
      // On success the freed bytes equal the scanned size, and on failure they are zero.
      EXPECT_EQ(result.freedBytes, item.sizeBytes) << c.name;
    } else {
      EXPECT_EQ(result.freedBytes, 0) << c.name;
    }
    for (const auto& g : c.gone) EXPECT_FALSE(exists(fx.outside(g))) << c.name << ": " << g;
    for (const auto& s : c.survive) EXPECT_TRUE(exists(fx.outside(s))) << c.name << ": " << s;
    EXPECT_TRUE(sentinelIntact(fx)) << c.name;
  }
}

// The part "~/.cache/part-N" of the command-line tool caches sweep, while
// ~/.cache is swapped with a link to a folder outside the home that holds a
// twin of the part. The gate passes on whichever folder answers when it
// looks, so only reaching the part by descriptor keeps the cleaning from
// unlinking the twin.
CleanRaceCount raceCleaning(const FixtureHome& fx, OutsideTwin twin, int rounds,
                            std::chrono::milliseconds budget) {
  // Each round cleans an item of the cli-tool-caches row holding one part at the race's path, with
  // its identity and size.
  const CleanupTarget target = catalogRow(fx, "cli-tool-caches");
  const auto ctx = fx.context();
  // .cache is swapped back and forth with cache-decoy, a link to victim/cache.
  return runCleanRace(fx.path(".cache"), fx.path("cache-decoy"), fx.outside("victim/cache"), twin, rounds,
                      budget,
                      [&](const std::string& path, const platform::FileIdentity& identity, int64_t bytes) {
                        CleanupItem item;
                        item.target = target;
                        item.resolvedPaths = {path};
                        item.measuredParts = {{identity, bytes}};
                        item.sizeBytes = bytes;
                        const auto result = DiskScanner::clean(item, ctx);
                        // Reports whether the clean failed and how many bytes it freed, for the
                        // race to compare with what really happened.
                        return CleanReport{result.failedTitle.has_value(), result.freedBytes};
                      });
}

// Nothing outside was unlinked, no part left in place was reported as
// cleaned, and the race left room for real cleaning.
void expectOnlyOwnPartsCleaned(const CleanRaceCount& count) {
  // An empty text means the race itself ran without trouble.
  ASSERT_EQ(count.trouble, "");
  // At least 100 rounds must run within the budget for the counts to mean anything.
  EXPECT_GE(count.rounds, 100) << count.text();
  EXPECT_EQ(count.removedOutside, 0) << count.text();
  EXPECT_EQ(count.keptButReported, 0) << count.text();
  EXPECT_GT(count.removedInside, 0) << count.text();
}

// At most 4000 rounds or two seconds per run, whichever ends first.
constexpr int kRaceRounds = 4000;
constexpr std::chrono::seconds kRaceBudget(2);

TEST(DiskScannerClean, AFolderSwappedForALinkNeverLeadsOutside) {
  // Each OutsideTwin kind, in a fresh fixture.
  for (const OutsideTwin twin : {OutsideTwin::SameFile, OutsideTwin::OtherFile, OutsideTwin::Nothing}) {
    SCOPED_TRACE(describe(twin));
    FixtureHome fx({folder(".cache"), symlink("cache-decoy", "{root}/victim/cache")});
    fx.addOutside({folder("victim/cache"), file(kSentinel, 1000)});
    const auto count = raceCleaning(fx, twin, kRaceRounds, kRaceBudget);
    if (!count.ran) GTEST_SKIP() << "this file system cannot exchange entries";
    expectOnlyOwnPartsCleaned(count);
    EXPECT_TRUE(sentinelIntact(fx));
  }
}

// The same where openat2 answers ENOSYS, as on a kernel without it: the
// folders are reached one step at a time, and still never through a link.
TEST(DiskScannerClean, AFolderSwappedForALinkNeverLeadsOutsideStepByStep) {
  for (const OutsideTwin twin : {OutsideTwin::SameFile, OutsideTwin::Nothing}) {
    SCOPED_TRACE(describe(twin));
    FixtureHome fx({folder(".cache"), symlink("cache-decoy", "{root}/victim/cache")});
    fx.addOutside({folder("victim/cache"), file(kSentinel, 1000)});
    // The body runs under runContained with a 30 second limit and returns its result as text, a
    // race record or "no filter".
    const auto run = runContained(
        [&]() -> std::string {
          // Installs a filter that makes openat2 fail with ENOSYS; if it cannot be installed, the
          // test is skipped.
          if (!failSystemCall(SYS_openat2, ENOSYS)) return "no filter";
          return raceCleaning(fx, twin, kRaceRounds, kRaceBudget).record();
        },
        std::chrono::seconds(30));
    ASSERT_TRUE(run.ended);
    if (run.text == "no filter") GTEST_SKIP() << "the kernel refuses a seccomp filter here";
    // Rebuilds the count from the record text; an unreadable record fails the test.
    const auto count = CleanRaceCount::fromRecord(run.text);
    ASSERT_TRUE(count) << run.text;
    if (!count->ran) GTEST_SKIP() << "this file system cannot exchange entries";
    expectOnlyOwnPartsCleaned(*count);
    EXPECT_TRUE(sentinelIntact(fx));
  }
}

}  // namespace
}  // namespace tidewell::engine
