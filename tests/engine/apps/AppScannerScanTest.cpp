/*
 * Tests AppScanner on a FixtureHome that has the system Applications folder and its Utilities
 * subfolder outside the home, and the user's Applications inside it. It covers which bundles a
 * scan finds, how names, versions and identifiers are read from Info.plist with fallbacks, and
 * which bundles are left out. It also covers how sizes and last-used dates are filled in and how
 * progress is reported. AppsFixture builds a scanner from the context's standard search folders
 * and keys scan results by path, failing on any bundle listed twice.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/apps/AppScanner.h"
#include "engine/clean/DiskScanner.h"
#include "testkit/support/FixtureHome.h"
#include "tests/platform/core/InfoPlistFixture.h"

namespace tidewell::engine {
namespace {

using namespace testing;

// Three search folders laid out like a Mac: system Applications with its
// Utilities subfolder, and the user's own Applications.
struct AppsFixture {
  FixtureHome fx;
  platform::EngineContext ctx = fx.context();
  std::string apps = ctx.systemPath("/Applications");
  AppScanner scanner{AppScanner::standardSearchDirs(ctx)};

  // A duplicate url fails the test; this matters because Utilities is both a search folder and a
  // subfolder of Applications.
  std::map<std::string, InstalledApp> scanByPath(const AppScanner::Progress& progress = {}) const {
    std::map<std::string, InstalledApp> byPath;
    for (auto& app : scanner.scanApps(progress, ctx)) {
      EXPECT_TRUE(byPath.emplace(app.url, app).second) << "listed twice: " << app.url;
    }
    return byPath;
  }
};

TEST(AppScannerScan, StandardSearchFoldersComeFromTheContext) {
  FixtureHome fx;
  auto ctx = fx.context();
  // The order is system Applications, then its Utilities, then the user's Applications inside the
  // home.
  EXPECT_EQ(AppScanner::standardSearchDirs(ctx),
            (std::vector<std::string>{fx.outside("system/Applications"),
                                      fx.outside("system/Applications/Utilities"), fx.path("Applications")}));
}

// Bundles are found directly in a search folder and one folder below it. Games/More/Deep.app is
// too deep and a hidden folder is not walked, yet a bundle whose own name starts with a dot is
// kept. Tool.app is reachable two ways but appears once, and results come sorted because the map
// orders them by path.
TEST(AppScannerScan, FindsBundlesInSearchFoldersAndOneSubfolderLevelOnly) {
  AppsFixture a;
  const std::string plain = xmlPlist({{"CFBundleIdentifier", "org.example.x"}});
  makeBundle(a.apps + "/Top.app", plain);
  makeBundle(a.apps + "/Utilities/Tool.app", xmlPlist({{"CFBundleIdentifier", "org.example.tool"}}));
  makeBundle(a.apps + "/Games/Chess.app", plain);
  makeBundle(a.apps + "/Games/More/Deep.app", plain);
  makeBundle(a.apps + "/.hidden/Hidden.app", plain);
  makeBundle(a.apps + "/.Dotted.app", plain);
  makeBundle(a.apps + "/Notes.txt/Inner.app", plain);  // a folder named like a file is still walked
  writeFile(a.apps + "/readme.txt", "not a bundle");
  makeBundle(a.fx.path("Applications/Mine.app"), plain);

  auto found = a.scanByPath();
  std::vector<std::string> paths;
  for (const auto& [path, app] : found) paths.push_back(path);
  std::vector<std::string> expected = {
      a.apps + "/.Dotted.app",        a.apps + "/Games/Chess.app",     a.apps + "/Top.app",
      a.apps + "/Utilities/Tool.app", a.apps + "/Notes.txt/Inner.app", a.fx.path("Applications/Mine.app")};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(paths, expected);
}

// Fallbacks: CFBundleName wins over CFBundleDisplayName, and CFBundleShortVersionString over
// CFBundleVersion. Without an identifier, the id is the bundle's path and the name is the file
// name minus ".app".
TEST(AppScannerScan, ReadsNamesVersionsAndIdentifiersWithFallbacks) {
  AppsFixture a;
  makeBundle(a.apps + "/Xml.app",
             xmlPlist({{"CFBundleIdentifier", "com.example.xml"},
                       {"CFBundleName", "Xml Name"},
                       {"CFBundleDisplayName", "Not This"},
                       {"CFBundleShortVersionString", "1.2"},
                       {"CFBundleVersion", "120"}}),
             20000);
  // With CFBundleName and CFBundleShortVersionString in the second list, the name comes from
  // CFBundleDisplayName and the version from CFBundleVersion.
  makeBundle(a.apps + "/Bin.app", binaryPlist({{"CFBundleIdentifier", "org.example.bin"},
                                               {"CFBundleDisplayName", "Bin Display"},
                                               {"CFBundleVersion", "77"}},
                                              {"CFBundleName", "CFBundleShortVersionString"}));
  makeBundle(a.apps + "/No Info.app", "");
  makeBundle(a.apps + "/Garbage.app", std::string("\xff\xfe garbage <<", 13));
  makeBundle(a.apps + "/Empty Id.app", xmlPlist({{"CFBundleIdentifier", ""}}));
  makeBundle(a.apps + "/Shallow.app", "");
  // An Info.plist at the bundle's top level, outside Contents, is still read for the name.
  writeFile(a.apps + "/Shallow.app/Info.plist", xmlPlist({{"CFBundleName", "Shallow Name"}}));
  // A plain file ending in .app is still listed, named after the file.
  writeFile(a.apps + "/File.app", "a plain file named like a bundle");
  makeBundle(a.apps + "/Linked Info.app", "");
  writeFile(a.fx.outside("victim/Info.plist"), xmlPlist({{"CFBundleName", "Through A Link"}}));
  // Contents/Info.plist links to a file outside the bundle; the expected name shows the link is
  // not followed.
  ASSERT_EQ(::symlink(a.fx.outside("victim/Info.plist").c_str(),
                      (a.apps + "/Linked Info.app/Contents/Info.plist").c_str()),
            0);

  struct Case {
    std::string file;
    std::string id;  // "" means the bundle's path
    std::string name;
    std::optional<std::string> bundleID;
    std::optional<std::string> version;
  };
  const std::vector<Case> cases = {
      {"Xml.app", "com.example.xml", "Xml Name", "com.example.xml", "1.2"},
      {"Bin.app", "org.example.bin", "Bin Display", "org.example.bin", "77"},
      {"No Info.app", "", "No Info", std::nullopt, std::nullopt},
      {"Garbage.app", "", "Garbage", std::nullopt, std::nullopt},
      {"Empty Id.app", "", "Empty Id", std::nullopt, std::nullopt},
      {"Shallow.app", "", "Shallow Name", std::nullopt, std::nullopt},
      {"File.app", "", "File", std::nullopt, std::nullopt},
      {"Linked Info.app", "", "Linked Info", std::nullopt, std::nullopt},
  };
  auto found = a.scanByPath();
  EXPECT_EQ(found.size(), cases.size());
  for (const auto& c : cases) {
    const std::string path = a.apps + "/" + c.file;
    auto it = found.find(path);
    ASSERT_NE(it, found.end()) << c.file;
    const InstalledApp& app = it->second;
    EXPECT_EQ(app.id, c.id.empty() ? path : c.id) << c.file;
    EXPECT_EQ(app.name, c.name) << c.file;
    EXPECT_EQ(app.bundleID, c.bundleID) << c.file;
    EXPECT_EQ(app.version, c.version) << c.file;
    // Sizes equal DiskScanner's allocated size; no lastUsedDate lookup is set, so there is no
    // date.
    EXPECT_EQ(app.sizeBytes, DiskScanner::allocatedSize(path)) << c.file;
    EXPECT_EQ(app.lastUsed, std::nullopt) << c.file;
  }
  // The 20000 passed when building Xml.app must show in its measured size.
  EXPECT_GE(found[a.apps + "/Xml.app"].sizeBytes, 20000);
}

// An identifier starting "com.apple." is left out, but "com.applesque.app" is kept. A bundle under
// /System/Applications is refused by makeApp whatever its identifier.
TEST(AppScannerScan, LeavesOutSystemBundles) {
  AppsFixture a;
  makeBundle(a.apps + "/Safari.app", xmlPlist({{"CFBundleIdentifier", "com.apple.Safari"}}));
  makeBundle(a.apps + "/Utilities/Terminal.app", binaryPlist({{"CFBundleIdentifier", "com.apple.Terminal"}}));
  makeBundle(a.apps + "/Applesque.app", xmlPlist({{"CFBundleIdentifier", "com.applesque.app"}}));
  const std::string systemBundle = a.ctx.systemPath("/System/Applications/Mail.app");
  makeBundle(systemBundle, xmlPlist({{"CFBundleIdentifier", "org.example.mail"}}));

  auto found = a.scanByPath();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.begin()->second.name, "Applesque");
  EXPECT_FALSE(a.scanner.makeApp(systemBundle, a.ctx));
  EXPECT_FALSE(a.scanner.makeApp(a.apps + "/Safari.app", a.ctx));
}

TEST(AppScannerScan, BundleThatIsALinkMeasuresZero) {
  AppsFixture a;
  makeBundle(a.fx.outside("victim/Real.app"), xmlPlist({{"CFBundleName", "Real"}}), 50000);
  // The search folder holds a symlink to a bundle outside it.
  a.fx.addOutside({symlink("system/Applications/Linked.app", "{root}/victim/Real.app")});
  auto app = a.scanner.makeApp(a.apps + "/Linked.app", a.ctx);
  ASSERT_TRUE(app);
  // A linked bundle still gets a record at its link path, but it measures 0 rather than the
  // target's size.
  EXPECT_EQ(app->sizeBytes, 0);
  EXPECT_EQ(app->url, a.apps + "/Linked.app");
}

// With no candidates, no progress is reported. Reports count candidates, not records: the
// com.apple bundle yields no record yet still advances the fraction, giving 1/3, 2/3 and 1.
TEST(AppScannerScan, ReportsProgressOncePerCandidate) {
  AppsFixture a;
  std::vector<double> reports;
  auto record = [&](double fraction) { reports.push_back(fraction); };
  EXPECT_TRUE(a.scanner.scanApps(record, a.ctx).empty());
  EXPECT_TRUE(reports.empty());

  makeBundle(a.apps + "/One.app", "");
  makeBundle(a.apps + "/Two.app", xmlPlist({{"CFBundleIdentifier", "com.apple.two"}}));  // yields no record
  makeBundle(a.fx.path("Applications/Three.app"), "");
  EXPECT_EQ(a.scanner.scanApps(record, a.ctx).size(), 2u);
  EXPECT_EQ(reports, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
}

TEST(AppScannerScan, UnlistableSearchFoldersAreSkipped) {
  AppsFixture a;
  makeBundle(a.fx.path("Applications/Mine.app"), "");
  // A missing folder and a path to a file are skipped, and the third folder is still scanned.
  AppScanner scanner({a.fx.outside("nowhere"), a.fx.path("Applications/Mine.app/Contents/MacOS/main"),
                      a.fx.path("Applications")});
  auto apps = scanner.scanApps({}, a.ctx);
  ASSERT_EQ(apps.size(), 1u);
  EXPECT_EQ(apps[0].name, "Mine");
}

TEST(AppScannerScan, LastUsedComesFromTheLookup) {
  AppsFixture a;
  makeBundle(a.apps + "/One.app", "");
  // 1,700,000,000 seconds after the epoch. lastUsedDate is asked per bundle path, and its answer
  // becomes the record's lastUsed.
  const auto when = base::TimePoint(std::chrono::seconds(1'700'000'000));
  a.scanner.lastUsedDate = [&](const std::string& path) -> std::optional<base::TimePoint> {
    if (path == a.apps + "/One.app") return when;
    return std::nullopt;
  };
  auto apps = a.scanner.scanApps({}, a.ctx);
  ASSERT_EQ(apps.size(), 1u);
  EXPECT_EQ(apps[0].lastUsed, when);
}

}  // namespace
}  // namespace tidewell::engine
