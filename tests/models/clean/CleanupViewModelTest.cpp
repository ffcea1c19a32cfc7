// The Clean model's own rules: the selection and sums by category. What it
// shares with Dev Mode is checked over both in CleanupItemsModelTest.cpp.
#include "models/clean/CleanupViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "testkit/fakes/ModelTesting.h"
#include "testkit/fakes/ScriptedCleanupEngine.h"
#include "tests/models/SignalLog.h"
#include "tests/models/clean/CleanupTesting.h"

namespace tidewell::models {
namespace {

using engine::CleanupCategory;
using engine::SafetyLevel;
using Phase = CleanupViewModel::Phase;
using testing::finished;
using testing::ids;
using testing::row;
using testing::runToEnd;
using testing::ScriptedCleanupEngine;
using testing::selectedIds;

// Logs the Clean-only signals on top of the shared fields. Each is logged under a short name, so a
// test can compare the order in which signals came out.
void watchAll(testing::SignalLog& log, CleanupViewModel* model) {
  testing::watchSharedFields(log, model);
  log.watch(model, &CleanupViewModel::phaseChanged, "phase");
  log.watch(model, &CleanupViewModel::currentTargetChanged, "currentTarget");
  log.watch(model, &CleanupViewModel::freeSpaceBeforeChanged, "freeSpaceBefore");
  log.watch(model, &CleanupViewModel::freeSpaceAfterChanged, "freeSpaceAfter");
}

// Holds one scripted engine for the whole test. The model is built only by make(), so each test
// fills in the fake's rows and sizes first.
struct CleanModel : ::testing::Test, testing::ModelUnderTest<CleanupViewModel> {
  std::shared_ptr<ScriptedCleanupEngine> fake = std::make_shared<ScriptedCleanupEngine>();

  // Call after scripting the fake: the model reads the free space at once.
  CleanupViewModel& make() { return ModelUnderTest::make(fake); }
  // Fails the test unless the scan completes and leaves the model in review, the phase in which
  // selection writes are checked.
  void scanToReview() {
    ASSERT_TRUE(runScan());
    ASSERT_EQ(model->phase(), Phase::review);
  }
};

TEST_F(CleanModel, SelectionByCategory) {
  // Five rows over three categories. A row with no category or safety given counts as developer
  // and safe, as the sums and the safe-only default below show.
  fake->catalogRows = {
      row("dev-safe"),
      row("dev-caution", CleanupCategory::developerCaches, SafetyLevel::caution),
      row("app-safe", CleanupCategory::appCaches),
      row("app-caution", CleanupCategory::appCaches, SafetyLevel::caution),
      row("sys-caution", CleanupCategory::system, SafetyLevel::caution),
  };
  // Each size is distinct, so a category sum shows which rows went into it.
  fake->sizes = {
      {"dev-safe", 50}, {"dev-caution", 40}, {"app-safe", 30}, {"app-caution", 20}, {"sys-caution", 10}};
  make();
  scanToReview();

  using Operation = std::function<void(CleanupViewModel&)>;
  struct Case {
    const char* name;
    Operation operation;
    std::set<std::string> selected;
  };
  // Every row id, so each case also checks isSelected for rows that should be clear.
  const std::set<std::string> all = {"dev-safe", "dev-caution", "app-safe", "app-caution", "sys-caution"};
  // Each case starts from the safe-only default, which is dev-safe and app-safe, and then applies
  // its operation.
  const Case cases[] = {
      {"none, then safe only in app caches",
       [](CleanupViewModel& m) {
         m.selectAll(false);
         m.selectSafeOnly(CleanupCategory::appCaches);
       },
       {"app-safe"}},
      {"all, then safe only in app caches",
       [](CleanupViewModel& m) {
         m.selectAll(true);
         // Safe-only limited to app caches drops only app-caution. The caution rows in the other
         // categories stay selected.
         m.selectSafeOnly(CleanupCategory::appCaches);
       },
       {"dev-safe", "dev-caution", "app-safe", "sys-caution"}},
      {"whole developer category, caution included",
       [](CleanupViewModel& m) { m.setSelected(true, CleanupCategory::developerCaches); },
       {"dev-safe", "dev-caution", "app-safe"}},
      {"clear app caches",
       [](CleanupViewModel& m) { m.setSelected(false, CleanupCategory::appCaches); },
       {"dev-safe"}},
  };
  for (const Case& c : cases) {
    model->selectAll(false);
    // With no category given, safe-only selects the safe rows across all categories. This is why
    // the developer case below still keeps app-safe.
    model->selectSafeOnly();
    c.operation(*model);
    EXPECT_EQ(selectedIds(*model), c.selected) << c.name;
    for (const auto& id : all)
      EXPECT_EQ(model->isSelected(id), c.selected.count(id) > 0) << c.name << " " << id;
  }

  // Derived values by category for the measured selection.
  model->selectSafeOnly();
  // Selection is now dev-safe, app-safe and app-caution.
  model->setSelected("app-caution", true);
  // Only categories that have rows are listed, in the order developer, app, then system. AI caches
  // has no rows, so it is missing.
  EXPECT_EQ(model->categories(),
            (std::vector<CleanupCategory>{CleanupCategory::developerCaches, CleanupCategory::appCaches,
                                          CleanupCategory::system}));
  EXPECT_EQ(ids(model->items(CleanupCategory::appCaches)),
            (std::vector<std::string>{"app-safe", "app-caution"}));
  EXPECT_TRUE(model->items(CleanupCategory::aiCaches).empty());
  EXPECT_EQ(model->selectedCount(CleanupCategory::appCaches), 2u);
  EXPECT_EQ(model->selectedCount(CleanupCategory::system), 0u);
  // The sum counts every row in the category, selected or not: 50 from dev-safe plus 40 from the
  // unselected dev-caution gives 90.
  EXPECT_EQ(model->bytes(CleanupCategory::developerCaches), 90);

  // A write to a category with no items publishes nothing.
  testing::SignalLog log;
  watchAll(log, model.get());
  // AI caches has no rows, so neither this write nor the safe-only call below changes anything.
  model->setSelected(true, CleanupCategory::aiCaches);
  model->selectSafeOnly(CleanupCategory::aiCaches);
  EXPECT_TRUE(log.names().empty());
  // sys-caution is already clear, yet a write to a category with rows still publishes items and
  // then changed.
  model->setSelected(false, CleanupCategory::system);
  EXPECT_EQ(log.names(), (std::vector<std::string>{"items", "changed"}));
}

}  // namespace
}  // namespace tidewell::models
