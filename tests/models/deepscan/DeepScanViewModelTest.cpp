/*
 * Drives the Deep Scan model against a scripted engine and the harness executor, whose queued jobs
 * run only when a test runs them, either by index or all to the end. That lets each test choose
 * when a scan or a trash finishes, and in what order. The fixture builds the model once in SetUp,
 * and each test scripts the engine's fields before it scans. The tests cover how three scans merge
 * into one list, how progress reports reach the screen, how a second scan is ignored, how trash
 * requests resolve in any order and report their outcome, and how a running trash keeps the model
 * alive.
 */
#include "models/deepscan/DeepScanViewModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "testkit/fakes/ModelTesting.h"
#include "testkit/fakes/ScriptedDeepScanEngine.h"
#include "testkit/support/LogLines.h"

namespace tidewell::models {
namespace {

using engine::BigItem;
using Kind = BigItem::Kind;
using Outcome = engine::TrashOutcome;
using Phase = DeepScanViewModel::Phase;
using tidewell::testing::finished;
using tidewell::testing::LogLines;
using tidewell::testing::ModelUnderTest;
using tidewell::testing::runToEnd;
using tidewell::testing::ScriptedDeepScanEngine;
using tidewell::testing::settle;

// id and url are both the path, and name is the text after the last slash, so
// "/h/Downloads/setup.dmg" gets the name "setup.dmg". With no slash, rfind gives npos, which wraps
// to 0 when 1 is added, so the name is the whole id.
BigItem item(std::string id, int64_t size, Kind kind = Kind::other) {
  BigItem made;
  made.id = made.url = id;
  made.name = id.substr(id.rfind('/') + 1);
  made.sizeBytes = size;
  made.kind = kind;
  return made;
}

struct DeepScanFixture : ::testing::Test, ModelUnderTest<DeepScanViewModel> {
  std::shared_ptr<ScriptedDeepScanEngine> engine = std::make_shared<ScriptedDeepScanEngine>();

  void SetUp() override { make(engine); }
  void scanToEnd() { ASSERT_TRUE(runScan()); }
  // Item ids in the order the model lists them.
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const auto& each : model->items()) out.push_back(each.id);
    return out;
  }
};

TEST_F(DeepScanFixture, MergesTheThreeScansIntoOneListLargestFirst) {
  const std::string docker = "/h/Library/Containers/com.docker.docker";
  const std::string orb = "/h/Library/Group Containers/HUAQ24HBR6.dev.orbstack";
  struct Case {
    const char* label;
    std::vector<BigItem> big, installers, containers;
    std::vector<std::string> managed;
    std::vector<std::string> expected;
  };
  // The cases: an installer at a big item's path replaces it. Big items at a managed path or below
  // it are dropped, while a container item below it stays, and so do the "-backup" sibling and the
  // shorter "com.docker" prefix. Ties keep their source order.
  const std::vector<Case> cases = {
      {"nothing found", {}, {}, {}, {docker}, {}},
      {"an installer replaces the big item at its path",
       {item("/h/Downloads/setup.dmg", 200), item("/h/Downloads/movie.mkv", 150)},
       {item("/h/Downloads/setup.dmg", 200, Kind::installer)},
       {},
       {},
       {"/h/Downloads/setup.dmg", "/h/Downloads/movie.mkv"}},
      {"a managed folder itself and anything below it are dropped, a sibling stays",
       {item(docker, 900), item(docker + "/Data", 800), item(docker + "-backup", 700), item(orb + "/x", 600),
        item("/h/Library/Containers/com.docker", 500)},
       {},
       {item(docker + "/Data/vms/0/data", 850, Kind::container)},
       {docker, orb},
       {docker + "/Data/vms/0/data", docker + "-backup", "/h/Library/Containers/com.docker"}},
      {"equal sizes keep big items, then installers, then containers, each in its order",
       {item("/h/a", 100), item("/h/b", 100)},
       {item("/h/Downloads/c.dmg", 100, Kind::installer), item("/h/Desktop/d.iso", 300, Kind::installer)},
       {item("/h/.colima", 100, Kind::container)},
       {},
       {"/h/Desktop/d.iso", "/h/a", "/h/b", "/h/Downloads/c.dmg", "/h/.colima"}},
  };
  // Every case rescans the same model, so each list must replace the one before it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine->big = c.big;
    engine->installerItems = c.installers;
    engine->containerItems = c.containers;
    engine->managed = c.managed;
    scanToEnd();
    EXPECT_EQ(model->phase(), Phase::list);
    EXPECT_EQ(ids(), c.expected);
    // totalBytes must equal the sum of the listed sizes.
    int64_t total = 0;
    for (const auto& each : model->items()) total += each.sizeBytes;
    EXPECT_EQ(model->totalBytes(), total);
  }
  // Long enough that an unstable sort would reorder the ties.
  engine->big.clear();
  engine->managed.clear();
  std::vector<std::string> found;
  // 30 big items tied at 100 bytes, then one installer and one container at the same size. They
  // must come out in exactly that order.
  for (int i = 0; i < 30; ++i) {
    engine->big.push_back(item("/h/Projects/" + std::to_string(i), 100));
    found.push_back(engine->big.back().id);
  }
  engine->installerItems = {item("/h/Downloads/x.dmg", 100, Kind::installer)};
  engine->containerItems = {item("/h/.lima", 100, Kind::container)};
  found.push_back("/h/Downloads/x.dmg");
  found.push_back("/h/.lima");
  scanToEnd();
  EXPECT_EQ(ids(), found);

  // The installer kept its own kind, not the big item's.
  engine->big = {item("/h/Downloads/setup.dmg", 200, Kind::personal)};
  engine->installerItems = {item("/h/Downloads/setup.dmg", 200, Kind::installer)};
  engine->containerItems = {};
  scanToEnd();
  ASSERT_EQ(model->items().size(), 1u);
  EXPECT_EQ(model->items()[0].kind, Kind::installer);
}

TEST_F(DeepScanFixture, ProgressReachesTheScreenAndNothingLandsAfterTheList) {
  engine->reports = {0.25, 0.5, 0.75, 1.0};
  engine->big = {item("/h/Downloads/movie.mkv", 150)};
  std::vector<std::string> seen;  // progress values and phase changes, in order
  QObject::connect(model.get(), &DeepScanViewModel::scanProgressChanged, model.get(),
                   [&] { seen.push_back(std::to_string(model->scanProgress())); });
  QObject::connect(model.get(), &DeepScanViewModel::phaseChanged, model.get(), [&] {
    seen.push_back(model->phase() == Phase::list       ? "list"
                   : model->phase() == Phase::scanning ? "scanning"
                                                       : "idle");
  });

  auto task = model->scan();
  EXPECT_EQ(model->phase(), Phase::scanning);
  runToEnd(*harness.executor);
  ASSERT_TRUE(finished(task));
  // The scan first publishes scanning, then a reset of progress to 0, then every report in turn,
  // and last the list.
  EXPECT_EQ(seen, (std::vector<std::string>{"scanning", "0.000000", "0.250000", "0.500000", "0.750000",
                                            "1.000000", "list"}));

  // A report that comes after the result is dropped.
  seen.clear();
  // Calls the progress callback the engine last received, after the list is already out.
  engine->lastProgress(0.5);
  // Delivers queued events, so a report that had been queued would arrive here.
  settle();
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(model->scanProgress(), 1.0);

  // And so is a late report of the previous scan while the next one runs.
  auto previous = engine->lastProgress;
  engine->reports = {};
  auto again = model->scan();
  previous(0.75);
  settle();
  EXPECT_EQ(model->scanProgress(), 0.0);
  runToEnd(*harness.executor);
  EXPECT_TRUE(finished(again));
}

// Runs each job as it is queued, so its future is finished before the model
// awaits it, ahead of the progress reports the job queued.
class ImmediateExecutor final : public Executor {
 protected:
  // Runs the job at once inside post, on the caller's thread.
  void post(std::function<void()> work) override { work(); }
};

TEST_F(DeepScanFixture, AScanFinishedBeforeItIsAwaitedStillShowsItsLastReport) {
  auto services = harness.services();
  services.executor = std::make_shared<ImmediateExecutor>();
  model = std::make_shared<DeepScanViewModel>(services, engine);
  engine->reports = {0.5, 1.0};
  std::vector<double> seen;
  QObject::connect(model.get(), &DeepScanViewModel::scanProgressChanged, model.get(),
                   [&] { seen.push_back(model->scanProgress()); });
  // The job has finished before the model awaits it. Of its queued reports, only the last, 1.0,
  // follows the start value 0.0.
  auto task = model->scan();
  EXPECT_TRUE(finished(task));
  EXPECT_EQ(model->phase(), Phase::list);
  settle();
  EXPECT_EQ(seen, (std::vector<double>{0.0, 1.0}));
  EXPECT_EQ(model->scanProgress(), 1.0);
}

TEST_F(DeepScanFixture, ASecondScanWhileOneRunsChangesNothing) {
  engine->big = {item("/h/Downloads/movie.mkv", 150)};
  auto first = model->scan();
  int changes = 0;
  QObject::connect(model.get(), &FeatureModel::changed, model.get(), [&] { ++changes; });
  // Returns finished at once and emits nothing. Only the first scan's job is queued, and the
  // engine is asked to scan just once.
  auto second = model->scan();
  EXPECT_TRUE(finished(second));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(harness.executor->pending(), 1u);
  runToEnd(*harness.executor);
  EXPECT_TRUE(finished(first));
  EXPECT_EQ(engine->scans, 1);

  // A later scan runs again and replaces the list whole.
  engine->big = {item("/h/Downloads/other.mkv", 300)};
  scanToEnd();
  EXPECT_EQ(engine->scans, 2);
  // movie.mkv from the earlier list is gone.
  EXPECT_EQ(ids(), std::vector<std::string>{"/h/Downloads/other.mkv"});
}

TEST_F(DeepScanFixture, TrashRemovesOnlyWhatWasMovedAndAlwaysReportsTheOutcome) {
  engine->big = {item("/h/Downloads/movie.mkv", 300), item("/h/Documents/film.mov", 200),
                 item("/h/Projects/vm", 100)};
  // vm will be refused with the mount-point reason.
  engine->refused = {"/h/Projects/vm"};
  engine->refusedReason = platform::FailureReason{platform::FailureReason::Kind::mountPoint};
  scanToEnd();
  // 300 + 200 + 100.
  ASSERT_EQ(model->totalBytes(), 600);

  // Two overlapping requests, finished in the opposite order: each removes its own item.
  auto first = model->trash(model->items()[0]);
  auto second = model->trash(model->items()[1]);
  EXPECT_EQ(harness.executor->pending(), 2u);
  // Job 1 is the later request, for film.mov, and it finishes first.
  harness.executor->runJob(1);
  settle();
  EXPECT_EQ(ids(), (std::vector<std::string>{"/h/Downloads/movie.mkv", "/h/Projects/vm"}));
  EXPECT_EQ(model->lastResult(), (Outcome{"film.mov", 200, true}));
  harness.executor->runJob(0);
  settle();
  EXPECT_TRUE(finished(first) && finished(second));
  EXPECT_EQ(ids(), std::vector<std::string>{"/h/Projects/vm"});
  // Only the refused vm is left, at 100 bytes.
  EXPECT_EQ(model->totalBytes(), 100);
  EXPECT_EQ(model->lastResult(), (Outcome{"movie.mkv", 300, true}));

  // A refused request leaves the list as it was; the log says why, the
  // outcome too.
  LogLines log("tidewell.models", QtWarningMsg);
  auto refused = model->trash(model->items()[0]);
  runToEnd(*harness.executor);
  EXPECT_TRUE(finished(refused));
  EXPECT_EQ(ids(), std::vector<std::string>{"/h/Projects/vm"});
  // A refused outcome reports 0 bytes and carries the engine's reason.
  EXPECT_EQ(model->lastResult(), (Outcome{"vm", 0, false, engine->refusedReason}));
  EXPECT_EQ(log.take(), std::vector<std::string>{"deep scan: vm not moved to the Trash: a mount point"});
  // A failure that names no reason is logged all the same.
  engine->refusedReason = std::nullopt;
  auto unexplained = model->trash(model->items()[0]);
  runToEnd(*harness.executor);
  EXPECT_TRUE(finished(unexplained));
  EXPECT_EQ(model->lastResult(), (Outcome{"vm", 0, false}));
  EXPECT_EQ(log.take(), std::vector<std::string>{"deep scan: vm not moved to the Trash: no reason given"});
  EXPECT_EQ(model->phase(), Phase::list);
  // The engine's record holds only the two moves, in the order their jobs ran. The refused
  // attempts are not in it.
  EXPECT_EQ(engine->trashed, (std::vector<std::string>{"/h/Documents/film.mov", "/h/Downloads/movie.mkv"}));

  // The banner dismisses the outcome; the next scan clears it too.
  model->setLastResult(std::nullopt);
  EXPECT_FALSE(model->lastResult());
  model->trash(model->items()[0]);
  runToEnd(*harness.executor);
  ASSERT_TRUE(model->lastResult());
  // A new scan clears the outcome as soon as it starts, before its job runs.
  auto rescan = model->scan();
  EXPECT_FALSE(model->lastResult());
  runToEnd(*harness.executor);
}

TEST_F(DeepScanFixture, ATrashInProgressOutlivesTheWindow) {
  engine->big = {item("/h/Downloads/movie.mkv", 300)};
  scanToEnd();
  std::weak_ptr<DeepScanViewModel> weak = model;
  auto task = model->trash(model->items()[0]);
  // The test's last reference is dropped here, but the queued trash still holds the model until
  // its job runs.
  model.reset();
  EXPECT_FALSE(weak.expired());
  runToEnd(*harness.executor);
  EXPECT_TRUE(finished(task));
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(engine->trashed, std::vector<std::string>{"/h/Downloads/movie.mkv"});
}

}  // namespace
}  // namespace tidewell::models
