/*
 * Checks the container scanner against throwaway fixture homes. Each table case lays out folders
 * inside and outside the home and gives home-relative paths fake sizes. It then scans with the
 * measure from FakeSizes and compares every returned item field by field, in order. The cases
 * separate the path whose size is read from the path the item points at, and they cover the
 * minimum-size boundary, each tool's reclaim command and the sort order. The other tests check one
 * full Docker record, a real measure through a symlink, the list of managed paths, and that
 * unusable home values yield no items and trigger no measuring.
 */
#include "engine/deepscan/ContainerScanner.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "testkit/support/FixtureHome.h"
#include "testkit/support/FolderScanCase.h"
#include "tests/engine/walk/FakeSizes.h"

namespace tidewell::engine {
namespace {

using namespace testing;

// Decimal gigabytes. The Colima cases put the boundary exactly at 104,857,600 bytes (100 × 1024 ×
// 1024), so GB and the minimum are on different scales.
constexpr int64_t GB = 1'000'000'000;
const std::string dockerData = "Library/Containers/com.docker.docker/Data";
const std::string orbGroup = "Library/Group Containers/HUAQ24HBR6.dev.orbstack";
const std::string podman = ".local/share/containers/podman/machine";

// One expected item. The id is resolved with fx.path and must equal both the item's id and its
// url. A nullopt command means the tool offers no reclaim command.
struct Found {
  std::string name;
  std::string id;  // home-relative
  int64_t sizeBytes;
  std::optional<std::string> command;
};

using Case = FolderScanCase<Found>;

// Case fields are the description, folders in the home, entries outside it, home-relative sizes
// and the expected items. For example, in the first Docker case the 20 GB is read at vms, but the
// item points at vms/0/data. In the too-small case only the first existing measure path counts, so
// the 50 GB ~/.orbstack/data is never reached.
TEST(ContainerScanner, DetectsMeasuresAndPointsPerTool) {
  const std::vector<Case> cases = {
      {"nothing installed", {}, {}, {}, {}},
      {"Docker app without a data folder", {}, {folder("system/Applications/Docker.app")}, {}, {}},
      {"Docker measures every machine but points at the first machine's disk",
       {folder(dockerData + "/vms/0/data"), folder(dockerData + "/vms/1")},
       {},
       {{dockerData + "/vms", 20 * GB}},
       {{"Docker data", dockerData + "/vms/0/data", 20 * GB, "docker system prune"}}},
      {"Docker without the disk folder points at the first machine",
       {folder(dockerData + "/vms/0")},
       {},
       {{dockerData + "/vms", 2 * GB}},
       {{"Docker data", dockerData + "/vms/0", 2 * GB, "docker system prune"}}},
      {"Docker without any machine points at what it measured",
       {folder(dockerData + "/vms")},
       {},
       {{dockerData + "/vms", 2 * GB}},
       {{"Docker data", dockerData + "/vms", 2 * GB, "docker system prune"}}},
      {"OrbStack through ~/.orbstack only measures its data folder",
       {folder(".orbstack/data")},
       {},
       {{".orbstack/data", 3 * GB}, {".orbstack", 4 * GB}},
       {{"OrbStack data", ".orbstack/data", 3 * GB, "docker system prune"}}},
      {"OrbStack through ~/.orbstack without a data folder measures it whole",
       {folder(".orbstack")},
       {},
       {{".orbstack", 4 * GB}},
       {{"OrbStack data", ".orbstack", 4 * GB, "docker system prune"}}},
      {"OrbStack app with data in ~/.orbstack",
       {folder(".orbstack/data")},
       {folder("system/Applications/OrbStack.app")},
       {{".orbstack/data", 1 * GB}},
       {{"OrbStack data", ".orbstack/data", 1 * GB, "docker system prune"}}},
      {"the first existing measure path is too small: a later big one is not tried",
       {folder(orbGroup + "/data"), folder(".orbstack/data")},
       {},
       {{orbGroup + "/data", ContainerScanner::minimumBytes - 1}, {".orbstack/data", 50 * GB}},
       {}},
      {"one byte below the minimum", {folder(".colima")}, {}, {{".colima", 104'857'599}}, {}},
      {"exactly the minimum",
       {folder(".colima")},
       {},
       {{".colima", 104'857'600}},
       {{"Colima data", ".colima", 104'857'600, "docker system prune -a"}}},
      {"Podman",
       {folder(podman)},
       {},
       {{podman, GB}},
       {{"Podman data", podman, GB, "podman system prune -a"}}},
      {"Lima has no reclaim command",
       {folder(".lima/default")},
       {},
       {{".lima", 5 * GB}},
       {{"Lima data", ".lima", 5 * GB, std::nullopt}}},
      {"largest first; equal sizes keep the tools' order",
       {folder(".lima"), folder(".colima"), folder(podman)},
       {},
       {{".lima", GB}, {".colima", 2 * GB}, {podman, GB}},
       {{"Colima data", ".colima", 2 * GB, "docker system prune -a"},
        {"Podman data", podman, GB, "podman system prune -a"},
        {"Lima data", ".lima", GB, std::nullopt}}},
  };
  // Each case gets a fresh FixtureHome, so folders and sizes from one case cannot leak into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureHome fx;
    fx.add(c.home);
    fx.addOutside(c.outside);
    FakeSizes fake = FakeSizes::belowHome(fx, c.sizes);

    std::vector<BigItem> items = ContainerScanner::scan(fx.context(), fake.measure());
    // This is an assertion rather than an expectation, so indexing c.expected below never runs
    // past its end.
    ASSERT_EQ(items.size(), c.expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
      const Found& want = c.expected[i];
      EXPECT_EQ(items[i].name, want.name);
      EXPECT_EQ(items[i].id, fx.path(want.id));
      EXPECT_EQ(items[i].url, fx.path(want.id));
      EXPECT_EQ(items[i].sizeBytes, want.sizeBytes);
      EXPECT_EQ(items[i].reclaimCommand, want.command);
      EXPECT_EQ(items[i].location, "Containers & VMs");
      EXPECT_TRUE(items[i].isDirectory);
      EXPECT_EQ(items[i].kind, BigItem::Kind::container);
    }
  }
}

// The fake size is keyed by absolute path here, not through belowHome. fake.measured then records
// every path the scanner asked to measure.
TEST(ContainerScanner, DockerRecordAndWhatIsMeasured) {
  FixtureHome fx({folder(dockerData + "/vms/0/data")});
  fx.addOutside({folder("system/Applications/Docker.app")});
  FakeSizes fake({{fx.path(dockerData + "/vms"), 20 * GB}});

  std::vector<BigItem> items = ContainerScanner::scan(fx.context(), fake.measure());
  BigItem want;
  want.id = fx.path(dockerData + "/vms/0/data");
  want.url = want.id;
  want.name = "Docker data";
  want.location = "Containers & VMs";
  want.sizeBytes = 20 * GB;
  want.isDirectory = true;
  want.kind = BigItem::Kind::container;
  want.note =
      "Docker's VM disk: every image, container and volume. Reclaim from inside Docker, don't delete this "
      "file.";
  want.reclaimCommand = "docker system prune";
  // The identity is read from the real folder. The assertion makes sure the equality below
  // compares a present identity, not an empty one.
  want.identity = identityAt(want.id);
  ASSERT_TRUE(want.identity);
  EXPECT_EQ(items, std::vector<BigItem>{want});
  // Only the one measure path of the one tool present is walked.
  EXPECT_EQ(fake.measured, std::vector<std::string>{fx.path(dockerData + "/vms")});
}

// No FakeSizes is used here, so the real measure walks the links. ~/.lima points at an outside
// folder, and ~/.colima points at a path that was never created.
TEST(ContainerScanner, MeasuresThroughALinkAtItsOwnPath) {
  FixtureHome fx({symlink(".lima", "{root}/victim/lima"), symlink(".colima", "{root}/victim/gone")});
  fx.addOutside({folder("victim/lima")});
  // Allocate the blocks without writing them, so the real measure sees a
  // disk above the minimum.
  const std::string disk = fx.outside("victim/lima/diffdisk");
  // Reserving exactly minimumBytes puts the size at or just above the boundary. The comparison
  // below uses allocated blocks, which stat counts in 512-byte units, rather than the apparent
  // file size.
  if (!allocateFile(disk, ContainerScanner::minimumBytes)) GTEST_SKIP() << "fallocate is not supported here";

  std::vector<BigItem> items = ContainerScanner::scan(fx.context());
  ASSERT_EQ(items.size(), 1u);  // the dangling ~/.colima link is not there
  EXPECT_EQ(items[0].id, fx.path(".lima"));
  struct stat st {};
  ASSERT_EQ(stat(disk.c_str(), &st), 0);
  EXPECT_EQ(items[0].sizeBytes, int64_t(st.st_blocks) * 512);
}

// The list holds only application data folders. Tool folders such as ~/.orbstack or ~/.lima are
// not included, and the order shown is required.
TEST(ContainerScanner, ManagedPathsAreTheAppDataFoldersOnly) {
  FixtureHome fx;
  EXPECT_EQ(ContainerScanner::managedPaths(fx.context()),
            (std::vector<std::string>{fx.path("Library/Containers/com.docker.docker"),
                                      fx.path("Library/Group Containers/group.com.docker"),
                                      fx.path("Library/Application Support/Docker Desktop"),
                                      fx.path("Library/Group Containers/HUAQ24HBR6.dev.orbstack")}));
}

TEST(ContainerScanner, UnusableHomeFindsNothing) {
  FixtureHome fx({folder(".lima")});
  FakeSizes fake({{fx.path(".lima"), 5 * GB}});
  // An empty home, the root and a relative path must each give no items and no managed paths.
  for (const char* home : {"", "/", "relative/home"}) {
    SCOPED_TRACE(home);
    auto ctx = fx.context();
    ctx.home = home;
    EXPECT_TRUE(ContainerScanner::scan(ctx, fake.measure()).empty());
    EXPECT_TRUE(ContainerScanner::managedPaths(ctx).empty());
  }
  // Checked after all three homes, so not one of them reached the measure.
  EXPECT_TRUE(fake.measured.empty());
}

}  // namespace
}  // namespace tidewell::engine
