/*
 * Tests for DevModeRail. The classifier maps one cleanup item to a group label by checking, in
 * order, the category, the exact build-folder name and then the keyword lists. The builder turns
 * items and model stores into rail groups in a fixed order. The review helpers give each group's
 * mark, box action, byte total, count and viewed index. Expected results come from tables written
 * out here, checked against the real catalog rows and the build-folder names that PathSafety
 * lists, so any change on either side fails a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clean/CleanupTarget.h"
#include "engine/deepscan/BigItemScanner.h"
#include "engine/safety/PathSafety.h"
#include "models/devmode/DevModeViewModel.h"
#include "screens/devmode/DevModeRail.h"
#include "testkit/support/FixtureHome.h"

namespace tidewell::screens {
namespace {

using engine::CleanupCategory;
using engine::CleanupItem;
using engine::CleanupTarget;
using engine::SafetyLevel;

// Size defaults to 1 and the pick to off, so only builder tests that check order or totals need to
// pass sizes.
CleanupItem itemOf(CleanupTarget target, int64_t size = 1, bool selected = false) {
  CleanupItem item;
  item.target = std::move(target);
  item.sizeBytes = size;
  item.isSelected = selected;
  return item;
}

// Only the id, title and category are set; an empty title leaves the id as the only text the
// keyword lists can match.
CleanupItem item(std::string id, std::string title = "",
                 CleanupCategory category = CleanupCategory::developerCaches, int64_t size = 1) {
  CleanupTarget target;
  target.id = std::move(id);
  target.title = std::move(title);
  target.category = category;
  return itemOf(std::move(target), size);
}

// Every row a Dev Mode scan measures besides the build folders: the
// catalog's developer rows, three app-cache rows and the AI cache rows.
std::vector<CleanupTarget> devModeRows() {
  // Uses the real catalog for a fixture context, filtered by the view model's own row choice. A
  // new catalog row therefore breaks the count check below until its group is added to the table.
  return models::DevModeViewModel::targets(
      CleanupTarget::catalog(platform::EngineContext::forFixture("/rail")), {});
}

TEST(DevModeRailClassifier, EveryRealRowLandsInItsGroup) {
  const std::map<std::string, std::string> expected = {
      {"xcode-derived-data", "Xcode"},
      {"xcode-device-support", "Xcode"},
      {"coresimulator-caches", "Xcode"},
      {"npm-cache", "Node & JS"},
      {"gradle-caches", "Java & Android"},
      {"cocoapods-cache", "CocoaPods"},
      {"yarn-cache", "Node & JS"},
      {"pnpm-store", "Node & JS"},
      {"pip-cache", "Python"},
      {"go-build-cache", "Go"},
      {"pub-cache", "Flutter & Dart"},
      {"homebrew-cache", "Homebrew"},
      {"cargo-cache", "Rust"},
      {"maven-repo", "Java & Android"},
      {"bun-cache", "Node & JS"},
      {"deno-cache", "Node & JS"},
      {"playwright-browsers", "Node & JS"},
      {"swiftpm-cache", "Xcode"},
      {"uv-cache", "Python"},
      {"node-gyp-cache", "Node & JS"},
      {"composer-cache", "PHP"},
      {"cocoapods-spec-repos", "CocoaPods"},
      {"unity-caches", "Unity"},
      {"xcode-caches", "Xcode"},
      {"xcode-archives", "Xcode"},
      {"cli-tool-caches", "CLI caches"},
      {"editor-app-caches", "Editors & AI apps"},
      {"claude-app-caches", "Editors & AI apps"},
      // "bundles" holds "bun" but not as a word.
      {"claude-vm-bundles", "Editors & AI apps"},
      {"hf-hub-cache", "AI caches"},
      {"torch-hub-cache", "AI caches"},
      {"keras-model-cache", "AI caches"},
      {"conda-pkg-cache", "AI caches"},
  };
  const auto rows = devModeRows();
  // 33 is the number of entries in the table above, so catalog and table must grow together.
  ASSERT_EQ(rows.size(), 33u);
  std::set<std::string> seen;
  for (const auto& row : rows) {
    seen.insert(row.id);
    const auto want = expected.find(row.id);
    ASSERT_NE(want, expected.end()) << "no expected group for " << row.id;
    EXPECT_EQ(DevModeRail::groupLabel(itemOf(row)), want->second) << row.id;
  }
  // Together with the lookup in the loop, this shows the row ids are exactly the table's keys,
  // with no duplicate row ids.
  EXPECT_EQ(seen.size(), expected.size());
}

// The build-folder groups as the product describes them to its users,
// written group by group and not taken from the classifier's own table.
struct FolderGroup {
  std::string_view label;
  std::vector<std::string> folders;
};

const std::vector<FolderGroup>& documentedFolderGroups() {
  // Built once on first call and shared by both lookups below.
  static const std::vector<FolderGroup> groups = {
      {"Node & JS", {"node_modules", ".next", ".nuxt", ".turbo", ".angular", ".parcel-cache"}},
      {"Xcode", {"DerivedData", ".build"}},
      {"Python", {".venv", "venv", "__pycache__", ".mypy_cache", ".pytest_cache", ".tox"}},
      {"CocoaPods", {"Pods"}},
      {"Java & Android", {".gradle"}},
      {"Flutter & Dart", {".dart_tool"}},
      {"Rust", {"target"}},
      {"Infra", {".terraform"}},
  };
  return groups;
}

// Returns the first documented group that lists the name exactly. Any other name, such as "build"
// or ".cxx", is expected as "Build output".
std::string_view documentedGroupOf(const std::string& folder) {
  for (const auto& group : documentedFolderGroups())
    if (std::find(group.folders.begin(), group.folders.end(), folder) != group.folders.end())
      return group.label;
  return "Build output";
}

// Builds the row the big-item scanner would make for a folder found at that path in the fixture
// home, then classifies it.
std::string_view groupOfFolder(const std::string& folder, const testing::FixtureHome& home) {
  // A path through folders named like other groups' keywords changes nothing.
  const auto row =
      engine::BigItemScanner::artifactTarget(folder, home.path("xcode/npm-app/" + folder), home.context());
  return DevModeRail::groupLabel(itemOf(row));
}

// Every documented folder name, plus every name PathSafety reports, must land in its documented
// group or in Build output.
TEST(DevModeRailClassifier, EveryBuildFolderNameLandsInItsGroup) {
  testing::FixtureHome home;
  // Every documented name, then every name the build-folder finder reports
  // (those it does not group are build output).
  std::set<std::string> names;
  // A set, so a name that appears both documented and in PathSafety is checked only once. A name
  // PathSafety adds without documenting it must fall to Build output.
  for (const auto& group : documentedFolderGroups()) names.insert(group.folders.begin(), group.folders.end());
  names.insert(engine::PathSafety::buildFolders().begin(), engine::PathSafety::buildFolders().end());
  names.insert(engine::PathSafety::developerArtefactFolders().begin(),
               engine::PathSafety::developerArtefactFolders().end());
  for (const auto& name : names) EXPECT_EQ(groupOfFolder(name, home), documentedGroupOf(name)) << name;
  // These two names are in none of the documented groups.
  EXPECT_EQ(groupOfFolder("build", home), "Build output");
  EXPECT_EQ(groupOfFolder(".cxx", home), "Build output");
}

// Changes of case, a trailing or leading space, prefixes, suffixes and the empty name all miss
// every group. This shows folder names are compared whole and case-sensitively.
TEST(DevModeRailClassifier, BuildFolderNamesCompareExactly) {
  testing::FixtureHome home;
  const std::string_view cases[] = {
      "pods",    "node_Modules", "NODE_MODULES", "Target",  ".Next", "venv2", "derivedData", ".terraform ",
      " .build", "dart_tool",    ".gradl",       "pycache", "",      "Build", ".parcel"};
  for (const std::string_view name : cases)
    EXPECT_EQ(groupOfFolder(std::string(name), home), "Build output") << "[" << name << "]";
}

// The cases trace the rule order. The aiCaches category comes first. Next, an "artifact:" id is
// decided by its folder name alone. Then the keyword lists are tried in group order. Then comes
// the exact id "cli-tool-caches", and finally Other.
TEST(DevModeRailClassifier, RulesAndOverlaps) {
  struct Case {
    CleanupItem item;
    std::string_view label;
  };
  const Case cases[] = {
      // The category wins over every keyword.
      {item("conda-pkg-cache", "Conda package cache", CleanupCategory::aiCaches), "AI caches"},
      {item("xcode-thing", "Xcode", CleanupCategory::aiCaches), "AI caches"},
      // Build folder names compare exactly; keywords are never consulted.
      {item("artifact:pods:/h/p/pods", "pods · p"), "Build output"},
      {item("artifact:Pods:/h/p/Pods", "Pods · p"), "CocoaPods"},
      {item("artifact:.gradle:/h/xcode/.gradle", "xcode"), "Java & Android"},
      {item("artifact:node_modules"), "Node & JS"},
      {item("artifact:", "npm"), "Build output"},
      // Earlier lists win.
      {item("cocoapods-cache"), "CocoaPods"},
      {item("npm-and-xcode"), "Xcode"},
      {item("pip-brew"), "Python"},
      // "go-build" counts in the id only, after Rust and before Flutter & Dart.
      {item("x", "go-build cache"), "Other"},
      {item("go-build-rust"), "Rust"},
      {item("go-build-pub"), "Go"},
      // "cli-tool-caches" by exact id only, after every list.
      {item("cli-tool-caches"), "CLI caches"},
      {item("cli-tool-caches-2"), "Other"},
      {item("cli-tool-caches", "Homebrew"), "Homebrew"},
      // Titles are lower-cased, ids are not.
      {item("XCODE-stuff"), "Other"},
      {item("XCODE-stuff", "Xcode stuff"), "Xcode"},
      {item("thing", "Editor Cache"), "Editors & AI apps"},
      // "bun" only as a whole word, in the id or the title.
      {item("bun"), "Node & JS"},
      {item("bun-cache"), "Node & JS"},
      {item("my-bun"), "Node & JS"},
      {item("x", "bun cache"), "Node & JS"},
      {item("x", "the bun"), "Node & JS"},
      {item("bundle-bun"), "Node & JS"},
      {item("bundles"), "Other"},
      {item("x", "bunch of files"), "Other"},
      {item("abun-cache"), "Other"},
      {item("bun_cache"), "Other"},
      {item("", ""), "Other"},
  };
  // On failure, the id and title name the case, since several cases share an id.
  for (const auto& c : cases)
    EXPECT_EQ(DevModeRail::groupLabel(c.item), c.label) << c.item.target.id << " / " << c.item.target.title;
}

// A plain keyword matches as a substring of the id or the title. One flagged true must stand as a
// whole word, and an empty keyword list matches nothing.
TEST(DevModeRailClassifier, MatcherTestsIdAndTitleForEveryKeyword) {
  const DevModeRail::Keyword words[] = {{"alpha"}, {"bun", true}};
  EXPECT_TRUE(DevModeRail::matches(words, "x-alpha", ""));
  // "alphabet" counts because plain keywords need no word boundary.
  EXPECT_TRUE(DevModeRail::matches(words, "", "alphabet"));
  EXPECT_TRUE(DevModeRail::matches(words, "", "a bun"));
  // "bunny" holds "bun", but a letter follows it, so the whole-word rule rejects both fields.
  EXPECT_FALSE(DevModeRail::matches(words, "bunny", "bunny"));
  EXPECT_FALSE(DevModeRail::matches(words, "", ""));
  EXPECT_FALSE(DevModeRail::matches({}, "alpha", "alpha"));
}

// The 17 labels here are the groups groupOrder must list, each with its symbol name.
TEST(DevModeRailSymbols, EveryGroupHasItsSymbol) {
  const std::map<std::string_view, QString> expected = {
      {"Xcode", "hammer.fill"},
      {"Node & JS", "shippingbox.fill"},
      {"Python", "chevron.left.forwardslash.chevron.right"},
      {"Java & Android", "cup.and.saucer.fill"},
      {"Rust", "gearshape.fill"},
      {"Go", "arrow.triangle.2.circlepath"},
      {"Flutter & Dart", "bird.fill"},
      {"PHP", "p.square.fill"},
      {"CocoaPods", "shippingbox.fill"},
      {"Homebrew", "mug.fill"},
      {"Unity", "gamecontroller.fill"},
      {"Infra", "cloud.fill"},
      {"Build output", "cube.transparent"},
      {"Editors & AI apps", "curlybraces"},
      {"CLI caches", "terminal.fill"},
      {"Other", "folder.fill"},
      {"AI caches", "brain.head.profile"},
  };
  // Equal size plus membership of each label ties groupOrder to this table.
  ASSERT_EQ(DevModeRail::groupOrder().size(), expected.size());
  for (auto label : DevModeRail::groupOrder()) {
    ASSERT_TRUE(expected.count(label)) << label;
    EXPECT_EQ(DevModeRail::symbol(label).text(), expected.at(label)) << label;
  }
  // "Large AI models" is not in groupOrder, so symbol() gives it the fallback like any unknown
  // label. The lookup is case-sensitive, as "xcode" shows.
  EXPECT_EQ(DevModeRail::symbol("Large AI models").text(), "folder.fill");
  EXPECT_EQ(DevModeRail::symbol("xcode").text(), "folder.fill");
}

// Item ids of a group, in rail order, for comparing orderings.
std::vector<std::string> ids(const std::vector<CleanupItem>& items) {
  std::vector<std::string> out;
  for (const auto& item : items) out.push_back(item.target.id);
  return out;
}

// Group labels in rail order.
std::vector<std::string> labels(const std::vector<RailGroup>& rail) {
  std::vector<std::string> out;
  for (const auto& group : rail) out.push_back(group.label);
  return out;
}

// Model store fixture; only the id and size vary between tests.
engine::AIModelStore store(std::string id, int64_t size) {
  engine::AIModelStore s;
  s.id = std::move(id);
  s.tool = "Ollama models";
  s.sizeBytes = size;
  return s;
}

// Groups follow groupOrder, not item order or size. The largest item (hf-hub-cache, 50) still puts
// AI caches after Other. Groups with no items are left out, and the models group comes last.
TEST(DevModeRailBuilder, GroupsFollowTheFixedOrderWithModelsLast) {
  const std::vector<CleanupItem> items = {
      item("hf-hub-cache", "", CleanupCategory::aiCaches, 50),
      item("npm-cache", "", {}, 10),
      item("artifact:.terraform:/h/p/.terraform", "", {}, 7),
      item("xcode-caches", "", {}, 5),
      item("something", "", {}, 3),
  };
  // The .terraform artifact goes to Infra and "something" to Other. One store is enough to add the
  // models group.
  const auto rail = DevModeRail::railGroups(items, {store("/h/.ollama/models", 9)});
  EXPECT_EQ(labels(rail), (std::vector<std::string>{"Xcode", "Node & JS", "Infra", "Other", "AI caches",
                                                    "Large AI models"}));
  for (const auto& group : rail) {
    EXPECT_EQ(group.isModels, group.label == "Large AI models");
    EXPECT_EQ(group.id, group.isModels ? "__models__" : group.label);
    EXPECT_EQ(group.symbol.text(),
              group.isModels ? "cube.box.fill" : DevModeRail::symbol(group.label).text());
  }
  // The models group lists its stores elsewhere and carries no items.
  EXPECT_TRUE(rail.back().items.empty());
}

// Sizes 5, 1, 9, 5, 5, 12 give Node & JS as e(12), b(9), then a, c, d. These three share size 5
// and keep their input order, so the sort must be stable.
TEST(DevModeRailBuilder, ItemsGoLargestFirstAndEqualSizesKeepModelOrder) {
  const std::vector<CleanupItem> items = {
      item("npm-a", "", {}, 5), item("xcode-a", "", {}, 1), item("npm-b", "", {}, 9),
      item("npm-c", "", {}, 5), item("npm-d", "", {}, 5),   item("npm-e", "", {}, 12),
  };
  const auto rail = DevModeRail::railGroups(items, {});
  ASSERT_EQ(labels(rail), (std::vector<std::string>{"Xcode", "Node & JS"}));
  EXPECT_EQ(ids(rail[1].items), (std::vector<std::string>{"npm-e", "npm-b", "npm-a", "npm-c", "npm-d"}));
  EXPECT_EQ(ids(rail[0].items), (std::vector<std::string>{"xcode-a"}));
}

// No items and no stores give an empty rail. Two stores still make a single models group.
TEST(DevModeRailBuilder, ModelsGroupOnlyWithModels) {
  EXPECT_TRUE(DevModeRail::railGroups({}, {}).empty());
  const auto onlyModels = DevModeRail::railGroups({}, {store("a", 1), store("b", 2)});
  ASSERT_EQ(labels(onlyModels), (std::vector<std::string>{"Large AI models"}));
  const auto noModels = DevModeRail::railGroups({item("npm-cache")}, {});
  EXPECT_EQ(labels(noModels), (std::vector<std::string>{"Node & JS"}));
}

TEST(DevModeRailBuilder, EveryRealRowLandsInExactlyOneGroup) {
  std::vector<CleanupItem> items;
  // Sizes 1 to 33 are all distinct, so placement does not depend on tie order.
  for (const auto& row : devModeRows()) items.push_back(itemOf(row, int64_t(items.size() + 1)));
  // A multiset, so an item placed in two groups counts twice and fails.
  std::multiset<std::string> placed;
  for (const auto& group : DevModeRail::railGroups(items, {}))
    for (const auto& id : ids(group.items)) placed.insert(id);
  EXPECT_EQ(placed.size(), items.size());
  for (const auto& item : items) EXPECT_EQ(placed.count(item.target.id), 1u) << item.target.id;
}

// The rail is Xcode (7), Node & JS (300 + 200) and the models group.
TEST(DevModeRailBuilder, BytesAndIdsOfAGroup) {
  const auto rail = DevModeRail::railGroups(
      {item("npm-cache", "", {}, 300), item("yarn-cache", "", {}, 200), item("xcode-caches", "", {}, 7)},
      {store("m", 5000)});
  ASSERT_EQ(rail.size(), 3u);
  // For an item group, bytes sums the item sizes, here 500, and ignores the second argument.
  EXPECT_EQ(DevModeRail::bytes(rail[1], 5000), 500);
  EXPECT_EQ(DevModeRail::itemIDs(rail[1]), (std::set<std::string>{"npm-cache", "yarn-cache"}));
  // The models group's total is the model's, whatever its (empty) items say.
  EXPECT_EQ(DevModeRail::bytes(rail[2], 5000), 5000);
  EXPECT_EQ(DevModeRail::bytes(rail[2], 0), 0);
  EXPECT_TRUE(DevModeRail::itemIDs(rail[2]).empty());
}

// A hand-built Node & JS group whose items npm-0, npm-1 and so on are picked per flag. It bypasses
// the builder so the marks can be tested on any mix.
RailGroup groupOf(std::vector<bool> picks) {
  RailGroup group{"Node & JS", "Node & JS", DevModeRail::symbol("Node & JS"), {}, false};
  for (std::size_t at = 0; at < picks.size(); ++at) {
    auto it = item("npm-" + std::to_string(at));
    it.isSelected = picks[at];
    group.items.push_back(it);
  }
  return group;
}

// The mark is off when nothing is picked, on when all items are, and mixed otherwise. The box
// picks the whole group unless all items are already picked. An empty group is off, yet its box
// picks nothing.
TEST(DevModeRailReview, GroupMarkAndWhatItsBoxDoes) {
  using Mark = SelectionMark;
  struct Case {
    std::vector<bool> picks;
    Mark mark;
    bool boxPicks;
  };
  const Case cases[] = {
      {{false, false}, Mark::off, true},
      {{true, false}, Mark::mixed, true},
      {{false, true, true}, Mark::mixed, true},
      {{true, true}, Mark::on, false},
      {{true}, Mark::on, false},
      {{false}, Mark::off, true},
      {{}, Mark::off, false},
  };
  for (const auto& c : cases) {
    const auto group = groupOf(c.picks);
    EXPECT_EQ(DevModeRail::mark(group), c.mark) << c.picks.size();
    EXPECT_EQ(DevModeRail::boxPicks(group), c.boxPicks) << c.picks.size();
  }
}

// For an item group, count is the number of its items. For the models group it is the number
// passed in.
TEST(DevModeRailReview, CountOfAGroup) {
  const auto rail = DevModeRail::railGroups({item("npm-a"), item("npm-b")}, {store("m", 1)});
  EXPECT_EQ(DevModeRail::count(rail[0], 7), 2u);
  EXPECT_EQ(DevModeRail::count(rail[1], 7), 7u);
}

// The rail here is Xcode, Node & JS, Rust and then models at index 3.
TEST(DevModeRailReview, ViewedGroupFallsBackToTheFirst) {
  const auto rail =
      DevModeRail::railGroups({item("npm-a"), item("cargo-a"), item("xcode-a")}, {store("m", 1)});
  ASSERT_EQ(labels(rail), (std::vector<std::string>{"Xcode", "Node & JS", "Rust", "Large AI models"}));
  struct Case {
    std::optional<std::string> viewing;
    std::optional<std::size_t> shown;
  };
  // Ids match exactly, so "rust", "Go" (absent), "" and no choice at all fall back to index 0.
  const Case cases[] = {
      {std::nullopt, 0}, {"Rust", 2}, {"__models__", 3}, {"Go", 0}, {"rust", 0}, {"", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DevModeRail::viewedGroup(rail, c.viewing), c.shown) << c.viewing.value_or("nil");
  // An empty rail has no group to show, whatever is asked.
  EXPECT_EQ(DevModeRail::viewedGroup({}, "Rust"), std::nullopt);
  EXPECT_EQ(DevModeRail::viewedGroup({}, std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace tidewell::screens
