// The Dev Mode model's own rules: what it measures, the model folder search
// and the selection by group. What it shares with Clean is checked over both
// in CleanupItemsModelTest.cpp.
#include "models/devmode/DevModeViewModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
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
using engine::CleanupTarget;
using engine::SafetyLevel;
using Phase = DevModeViewModel::Phase;
using testing::finished;
using testing::ids;
using testing::realCatalog;
using testing::row;
using testing::runToEnd;
using testing::ScriptedCleanupEngine;
using testing::selectedIds;
using testing::settle;
using testing::store;

// Adds Dev Mode's phase and model-folder signals to the shared fields.
void watchAll(testing::SignalLog& log, DevModeViewModel* model) {
  testing::watchSharedFields(log, model);
  log.watch(model, &DevModeViewModel::phaseChanged, "phase");
  log.watch(model, &DevModeViewModel::modelsChanged, "models");
}

// The model is built in the constructor, so tests script the fake only before they scan.
struct DevModel : ::testing::Test, testing::ModelUnderTest<DevModeViewModel> {
  std::shared_ptr<ScriptedCleanupEngine> fake = std::make_shared<ScriptedCleanupEngine>();

  DevModel() { make(fake); }
  void scanToReview() {
    ASSERT_TRUE(runScan());
    ASSERT_EQ(model->phase(), Phase::review);
  }
  // Two groups by id: "xcode-*" and "npm-*", each a safe and a caution row.
  void twoGroups() {
    fake->catalogRows = {
        row("xcode-safe"), row("xcode-caution", CleanupCategory::developerCaches, SafetyLevel::caution),
        row("npm-safe"), row("npm-caution", CleanupCategory::developerCaches, SafetyLevel::caution)};
    // The xcode group sums to 700 bytes and the npm group to 300.
    fake->sizes = {{"xcode-safe", 400}, {"xcode-caution", 300}, {"npm-safe", 200}, {"npm-caution", 100}};
  }
};

TEST(DevModeTargets, DeveloperRowsThenTheExtraRowsThenTheAICachesThenTheArtefacts) {
  const std::vector<CleanupTarget> catalog = realCatalog();
  // With no artefacts: 29 developer-or-extra rows in catalog order, then the 4 AI cache rows, for
  // 33 in all.
  const std::vector<CleanupTarget> none = DevModeViewModel::targets(catalog, {});
  ASSERT_EQ(none.size(), 33u);

  std::vector<std::string> expected;
  for (const auto& target : catalog) {
    // These three ids sit outside the developer category but are still listed.
    const bool extra = target.id == "editor-app-caches" || target.id == "claude-app-caches" ||
                       target.id == "claude-vm-bundles";
    if (target.category == CleanupCategory::developerCaches || extra) expected.push_back(target.id);
  }
  ASSERT_EQ(expected.size(), 29u);
  for (const char* id : {"hf-hub-cache", "torch-hub-cache", "keras-model-cache", "conda-pkg-cache"})
    expected.push_back(id);
  EXPECT_EQ(ids(none), expected);
  std::size_t developer = 0;
  // Of the first 29 rows, 26 are in the developer category and 3 are the extras.
  for (std::size_t i = 0; i < 29; ++i) developer += none[i].category == CleanupCategory::developerCaches;
  EXPECT_EQ(developer, 26u);

  // Artefact rows are appended after the 33 fixed rows, in the order they are given.
  const std::vector<CleanupTarget> withArtifacts =
      DevModeViewModel::targets(catalog, {row("artifact:node_modules:/p/a"), row("artifact:target:/p/b")});
  ASSERT_EQ(withArtifacts.size(), 35u);
  EXPECT_EQ(withArtifacts[33].id, "artifact:node_modules:/p/a");
  EXPECT_EQ(withArtifacts[34].id, "artifact:target:/p/b");
}

TEST(DevModeTargets, TheFourAICacheRows) {
  const auto& rows = DevModeViewModel::aiCacheTargets();
  ASSERT_EQ(rows.size(), 4u);
  struct Expected {
    const char* id;
    const char* title;
    std::vector<std::string> paths;
    const char* detail;
  };
  // Each title, path list and detail text must match exactly.
  const Expected expected[] = {
      {"hf-hub-cache",
       "Hugging Face model cache",
       {"~/.cache/huggingface/hub", "~/.cache/huggingface/xet"},
       "Downloaded model weights (transformers, diffusers). Re-downloadable, but large and slow to refetch. "
       "Your "
       "login token is left alone."},
      {"torch-hub-cache",
       "PyTorch model cache",
       {"~/.cache/torch/hub/checkpoints"},
       "Pretrained weights cached by torch.hub. Re-downloaded when a model needs them."},
      {"keras-model-cache",
       "Keras model cache",
       {"~/.keras/models"},
       "Pretrained Keras / TensorFlow weights. Re-downloaded on next use; your datasets and settings stay."},
      {"conda-pkg-cache",
       "Conda package cache",
       {"~/miniconda3/pkgs", "~/anaconda3/pkgs", "~/opt/anaconda3/pkgs", "~/miniforge3/pkgs"},
       "Downloaded conda packages, not your environments. Re-fetched when needed."},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].id, expected[i].id);
    EXPECT_EQ(rows[i].title, expected[i].title);
    EXPECT_EQ(rows[i].paths, expected[i].paths);
    EXPECT_EQ(rows[i].detail, expected[i].detail);
    EXPECT_EQ(rows[i].category, CleanupCategory::aiCaches);
    EXPECT_EQ(rows[i].safety, SafetyLevel::caution);
    EXPECT_FALSE(rows[i].isSweep);
  }
}

TEST_F(DevModel, ScanMeasuresThirtyThreeTargetsThenFindsTheModelFolders) {
  fake->catalogRows = realCatalog();
  // Only a few rows find anything; the AI cache rows find nothing.
  fake->sizes = {{"npm-cache", 5'000}, {"cargo-cache", 7'000}, {"editor-app-caches", 5'000}};
  // One model store of 20 GB, found by the model folder search.
  fake->stores = {store("Ollama models", 20'000'000'000)};
  testing::SignalLog log;
  watchAll(log, model.get());

  auto task = model->scan();
  EXPECT_EQ(model->phase(), Phase::scanning);
  // scan() publishes phase, progress, items and models right away.
  EXPECT_EQ(log.fields(), (std::vector<std::string>{"phase", "scanProgress", "items", "models"}));
  // The first job queues the measuring jobs. They are then run in an order drawn from a fixed
  // seed, so the order varies from job to job but repeats on every run.
  executor().runJob(0);
  settle();
  std::mt19937 random(7);
  for (int k = 1; k <= 33; ++k) {
    // No more than four measuring jobs are ever queued at once.
    ASSERT_LE(executor().pending(), 4u);
    executor().runJob(random() % executor().pending());
    settle();
    // After k jobs, whichever they are, progress is k/33.
    EXPECT_DOUBLE_EQ(model->scanProgress(), k / 33.0);
  }
  EXPECT_EQ(fake->measured().size(), 33u);
  // Still scanning at full progress, with nothing published, until the model
  // folders are known.
  EXPECT_EQ(model->phase(), Phase::scanning);
  EXPECT_TRUE(model->items().empty());
  // The one job left is the model folder search, which has not run yet.
  ASSERT_EQ(executor().pending(), 1u);
  EXPECT_EQ(fake->modelScans(), 0);
  log.clear();
  executor().runJob(0);
  settle();
  ASSERT_TRUE(finished(task));
  // Once the search ends, items, models and phase are published in that order, each followed by
  // changed.
  EXPECT_EQ(log.fields(), (std::vector<std::string>{"items", "models", "phase"}));
  EXPECT_TRUE(log.eachFollowedByChanged());
  EXPECT_EQ(model->phase(), Phase::review);

  // The 20 GB model folder is listed, never an item.
  EXPECT_EQ(model->models().size(), 1u);
  EXPECT_EQ(model->modelBytes(), 20'000'000'000);
  // The model folder's bytes are not part of the total.
  EXPECT_EQ(model->totalBytes(), 17'000);
  // cargo-cache comes first, being the largest at 7,000.
  EXPECT_EQ(ids(model->items()).front(), "cargo-cache");
  EXPECT_EQ(model->items().size(), 3u);
  EXPECT_EQ(fake->freeSpaceReads(), 0u);  // this model never reads the free space
}

TEST_F(DevModel, SelectionByGroup) {
  twoGroups();
  // A caution row in the AI caches category, so safe-only never selects it.
  fake->catalogRows.push_back(row("conda-pkg-cache", CleanupCategory::aiCaches, SafetyLevel::caution));
  fake->sizes["conda-pkg-cache"] = 50;
  scanToReview();
  const DevModeViewModel::Ids xcode = {"xcode-safe", "xcode-caution"};
  // hf-hub-cache has no row here, so the group has only one real member.
  const DevModeViewModel::Ids ai = {"conda-pkg-cache", "hf-hub-cache"};

  using Operation = std::function<void(DevModeViewModel&)>;
  struct Case {
    const char* name;
    Operation operation;
    std::set<std::string> selected;
  };
  // Each case starts from safe-only, which is xcode-safe and npm-safe. conda is caution, so it
  // stays clear.
  const Case cases[] = {
      {"whole group picked",
       [&](DevModeViewModel& m) { m.setSelected(true, xcode); },
       {"xcode-safe", "xcode-caution", "npm-safe"}},
      {"group dropped, others stay", [&](DevModeViewModel& m) { m.setSelected(false, xcode); }, {"npm-safe"}},
      {"everything, then one group smart",
       [&](DevModeViewModel& m) {
         m.selectAll(true);
         // Safe-only on the xcode group drops only xcode-caution.
         m.selectSafeOnly(xcode);
       },
       {"xcode-safe", "npm-safe", "npm-caution", "conda-pkg-cache"}},
      {"everything, then the AI group smart: all caution",
       [&](DevModeViewModel& m) {
         m.selectAll(true);
         // Every AI row is caution, so safe-only on that group clears conda.
         m.selectSafeOnly(ai);
       },
       {"xcode-safe", "xcode-caution", "npm-safe", "npm-caution"}},
      {"unknown ids change nothing",
       [](DevModeViewModel& m) { m.setSelected(true, {"no-such-row"}); },
       {"xcode-safe", "npm-safe"}},
  };
  for (const Case& c : cases) {
    model->selectSafeOnly();
    c.operation(*model);
    EXPECT_EQ(selectedIds(*model), c.selected) << c.name;
  }

  model->selectSafeOnly();
  model->setSelected("xcode-caution", true);
  EXPECT_EQ(model->selectedCount(xcode), 2u);
  EXPECT_EQ(model->selectedCount(ai), 0u);
  // Ids that have no row count as 0.
  EXPECT_EQ(model->selectedCount({"no-such-row"}), 0u);

  // A write to a group with no items publishes nothing.
  testing::SignalLog log;
  watchAll(log, model.get());
  model->setSelected(false, {"no-such-row"});
  model->selectSafeOnly({"no-such-row"});
  EXPECT_TRUE(log.names().empty());
  // Both xcode rows are selected here, so clearing them publishes items and then changed.
  model->setSelected(false, xcode);
  EXPECT_EQ(log.names(), (std::vector<std::string>{"items", "changed"}));
}

}  // namespace
}  // namespace tidewell::models
