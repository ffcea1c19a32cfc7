/*
 * Tests AdvisorViewModel over two engines: a MachineAdvisorEngine reading a fixture home whose
 * xcrun and tmutil are FakeTool scripts, and a ScriptedAdvisorEngine whose counts are set
 * directly. Each test starts a scan or an action as a QCoro task, drives the harness executor with
 * runToEnd or runJob, then checks phase, findings, busyAction, lastMessage, captured warnings and
 * the exact argument lists the fake tools recorded. FakeMachine::scan wipes the tools' call logs
 * after its scan, so the later checks see only the action's own call. The other tests cover a
 * second scan refused while one runs, escaped runtime names, overlapping actions, hasFindings
 * after the last runtime goes, and a model kept alive until its running action records an outcome.
 */
#include "models/advisor/AdvisorViewModel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "models/advisor/MachineAdvisorEngine.h"
#include "testkit/fakes/ModelTesting.h"
#include "testkit/fakes/ScriptedAdvisorEngine.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/LogLines.h"
#include "tests/engine/advisor/FakeTool.h"

namespace tidewell::models {
namespace {

using engine::SimRuntime;
using testing::FakeTool;
using testing::finished;
using testing::FixtureHome;
using testing::LogLines;
using testing::ModelHarness;
using testing::runToEnd;
using testing::ScriptedAdvisorEngine;
using testing::settle;

using Findings = AdvisorViewModel::Findings;

// Collects the runtime ids in findings order, so one EXPECT_EQ checks both the count and the order
// of the runtimes.
std::vector<std::string> ids(const Findings& f) {
  std::vector<std::string> out;
  for (const auto& r : f.runtimes) out.push_back(r.id);
  return out;
}

// A machine whose xcrun and tmutil are fake scripts: two runtimes, the
// given number of unavailable simulators, two local snapshots and a Docker
// folder.
struct FakeMachine {
  // The two runtime entries differ in shape: K1 has a runtimeIdentifier and no name, K2 has a
  // name. The first test still expects "iOS 17.4" as K1's name. The sizes add up to the
  // 10000000000 bytes checked by runtimeBytes.
  explicit FakeMachine(int unavailable) {
    xcrun.answer(
        "simctl runtime list -j",
        R"({"K1": {"identifier": "A1B2", "runtimeIdentifier": "com.apple.CoreSimulator.SimRuntime.iOS-17-4",
                            "sizeBytes": 7000000000},
                     "K2": {"identifier": "C3D4", "name": "watchOS 10.2", "sizeBytes": 3000000000}})");
    std::string devices =
        R"({"devices": {"com.apple.CoreSimulator.SimRuntime.iOS-17-4": [{"name": "iPhone 15", "isAvailable": true})";
    // Each unavailable simulator is appended inside the same device array after the one available
    // iPhone, so unavailable=2 gives three entries. The closing "]}}" is added after the loop, so
    // the JSON stays well formed when the count is zero.
    for (int i = 0; i < unavailable; ++i) devices += R"(, {"name": "Old", "isAvailable": false})";
    xcrun.answer("simctl list devices -j", devices + "]}}");
    tmutil.answer("listlocalsnapshots /",
                  "Snapshots for disk /:\ncom.apple.TimeMachine.2026-12-01-101010.local\n"
                  "com.apple.TimeMachine.2026-12-02-101010.local\n");
    // A 64 KiB Docker.raw is enough to make dockerBytes positive; the tests only check that it is
    // above zero and that actions leave it unchanged.
    fx.add({testing::file("Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw", 64 * 1024)});
  }

  // Declared before the tools and the model because members initialise in declaration order: the
  // FakeTools and the engine's fx.context() both need the fixture to exist already.
  FixtureHome fx;
  FakeTool xcrun{fx, "xcrun"};
  FakeTool tmutil{fx, "tmutil"};
  ModelHarness h;
  std::shared_ptr<AdvisorViewModel> model =
      std::make_shared<AdvisorViewModel>(h.services(), std::make_shared<MachineAdvisorEngine>(fx.context()));

  // Runs a full scan through the real engine, then clears both tools' call logs so an action's
  // assertions count only the calls that action made.
  void scan() {
    auto task = model->scan();
    runToEnd(*h.executor);
    ASSERT_TRUE(finished(task));
    xcrun.clearCalls();
    tmutil.clearCalls();
  }
};

// phase() turns to scanning as soon as scan() returns, before the executor runs anything, and
// turns to list once the task is finished.
TEST(AdvisorViewModel, ScanGathersTheFourFindingsThroughTheTools) {
  FakeMachine m(2);
  EXPECT_EQ(m.model->phase(), AdvisorViewModel::Phase::idle);
  EXPECT_FALSE(m.model->hasFindings());
  auto task = m.model->scan();
  EXPECT_EQ(m.model->phase(), AdvisorViewModel::Phase::scanning);
  runToEnd(*m.h.executor);
  ASSERT_TRUE(finished(task));

  const Findings& f = m.model->findings();
  EXPECT_EQ(ids(f), (std::vector<std::string>{"A1B2", "C3D4"}));
  EXPECT_EQ(f.runtimes[0].name, "iOS 17.4");
  EXPECT_EQ(f.unavailableSims, 2);
  EXPECT_EQ(f.snapshotCount, 2);
  EXPECT_GT(f.dockerBytes, 0);
  // 7000000000 from A1B2 plus 3000000000 from C3D4.
  EXPECT_EQ(m.model->runtimeBytes(), 10000000000);
  EXPECT_EQ(m.model->phase(), AdvisorViewModel::Phase::list);
  // Pins the exact call sequence, including the device listing issued twice during one scan;
  // FakeTool logs each argument wrapped in angle brackets.
  EXPECT_EQ(m.xcrun.calls(),
            (std::vector<std::string>{"<simctl><runtime><list><-j>", "<simctl><list><devices><-j>",
                                      "<simctl><list><devices><-j>"}));
  EXPECT_EQ(m.tmutil.calls(), (std::vector<std::string>{"<listlocalsnapshots></>"}));
}

TEST(AdvisorViewModel, EachActionRunsItsToolExactlyAndReportsInOneSentence) {
  enum class Action { deleteFirstRuntime, removeUnavailable, thinSnapshots };
  struct Case {
    const char* what;
    int unavailable;
    Action action;
    FakeTool::End end;
    const char* tool;
    std::string argv;    // as the tool sees "$*"
    std::string logged;  // one argument per <>
    QString busy;
    QString message;
    std::vector<std::string> runtimesAfter;
    int unavailableAfter;
    int snapshotsAfter;
    std::vector<std::string> warnings = {};  // how the tool ended, when it failed
  };
  const std::vector<std::string> both = {"A1B2", "C3D4"};
  // Every action has a success case and a failure case. Failures leave the findings as scanned and
  // log one warning that names the busy id and how the tool ended. Successes update only the
  // finding the action touched.
  const std::vector<Case> cases = {
      {"runtime deleted",
       2,
       Action::deleteFirstRuntime,
       FakeTool::End::Exit0,
       "xcrun",
       "simctl runtime delete A1B2",
       "<simctl><runtime><delete><A1B2>",
       "A1B2",
       "Deleted iOS 17.4. If the space doesn't show up, a restart releases it.",
       {"C3D4"},
       2,
       2},
      {"runtime delete refused",
       2,
       Action::deleteFirstRuntime,
       FakeTool::End::Exit1,
       "xcrun",
       "simctl runtime delete A1B2",
       "<simctl><runtime><delete><A1B2>",
       "A1B2",
       "Couldn't delete iOS 17.4. Try Xcode ▸ Settings ▸ Components instead.",
       both,
       2,
       2,
       {"advisor: A1B2 failed: the tool exited with status 1"}},
      {"one unavailable simulator removed", 1, Action::removeUnavailable, FakeTool::End::Exit0, "xcrun",
       "simctl delete unavailable", "<simctl><delete><unavailable>", "unavailable-sims",
       "Removed 1 unavailable simulator.", both, 0, 2},
      {"three unavailable simulators removed", 3, Action::removeUnavailable, FakeTool::End::Exit0, "xcrun",
       "simctl delete unavailable", "<simctl><delete><unavailable>", "unavailable-sims",
       "Removed 3 unavailable simulators.", both, 0, 2},
      {"none to remove still succeeds", 0, Action::removeUnavailable, FakeTool::End::Exit0, "xcrun",
       "simctl delete unavailable", "<simctl><delete><unavailable>", "unavailable-sims",
       "Removed 0 unavailable simulators.", both, 0, 2},
      {"removal failed",
       3,
       Action::removeUnavailable,
       FakeTool::End::Killed,
       "xcrun",
       "simctl delete unavailable",
       "<simctl><delete><unavailable>",
       "unavailable-sims",
       "Couldn't remove unavailable simulators.",
       both,
       3,
       2,
       {"advisor: unavailable-sims failed: the tool was stopped by signal 9"}},
      {"snapshots thinned", 1, Action::thinSnapshots, FakeTool::End::Exit0, "tmutil",
       "thinlocalsnapshots / 999999999999 4", "<thinlocalsnapshots></><999999999999><4>", "snapshots",
       "macOS is purging snapshots now. Space shows up over the next few minutes.", both, 1, 0},
      {"thinning failed",
       1,
       Action::thinSnapshots,
       FakeTool::End::Exit1,
       "tmutil",
       "thinlocalsnapshots / 999999999999 4",
       "<thinlocalsnapshots></><999999999999><4>",
       "snapshots",
       "Couldn't thin local snapshots.",
       both,
       1,
       2,
       {"advisor: snapshots failed: the tool exited with status 1"}},
  };
  // Each case builds a fresh FakeMachine, so counts and scripted answers from one case cannot leak
  // into the next.
  for (const Case& c : cases) {
    FakeMachine m(c.unavailable);
    m.scan();
    const FakeTool& tool = std::string(c.tool) == "xcrun" ? m.xcrun : m.tmutil;
    // Scripts the action's exact command line to print "done" and end the way the case chose: exit
    // 0, exit 1, or killed.
    tool.answer(c.argv, "done\n", c.end);
    const int64_t docker = m.model->findings().dockerBytes;

    // Starts capturing warnings here, after the scan, so only the action's own failure warning is
    // compared.
    LogLines log("tidewell.models", QtWarningMsg);
    // The task is created but not run yet, so busyAction can be checked while the action is still
    // pending.
    QCoro::Task<> task = c.action == Action::deleteFirstRuntime
                             ? m.model->deleteRuntime(m.model->findings().runtimes[0])
                         : c.action == Action::removeUnavailable ? m.model->removeUnavailable()
                                                                 : m.model->thinSnapshots();
    // The busy id is the runtime id for a deletion, and "unavailable-sims" or "snapshots" for the
    // other two actions.
    EXPECT_EQ(m.model->busyAction(), c.busy) << c.what;
    runToEnd(*m.h.executor);
    ASSERT_TRUE(finished(task)) << c.what;

    EXPECT_EQ(tool.calls(), std::vector<std::string>{c.logged}) << c.what;
    EXPECT_EQ((&tool == &m.xcrun ? m.tmutil : m.xcrun).calls().size(), 0u) << c.what;
    EXPECT_EQ(m.model->busyAction(), std::nullopt) << c.what;
    EXPECT_EQ(m.model->lastMessage(), c.message) << c.what;
    EXPECT_EQ(log.take(), c.warnings) << c.what;
    // On success a deleted runtime drops out of the list, and the unavailable or snapshot count
    // becomes zero. On failure everything keeps its scanned value.
    EXPECT_EQ(ids(m.model->findings()), c.runtimesAfter) << c.what;
    EXPECT_EQ(m.model->findings().unavailableSims, c.unavailableAfter) << c.what;
    EXPECT_EQ(m.model->findings().snapshotCount, c.snapshotsAfter) << c.what;
    EXPECT_EQ(m.model->findings().dockerBytes, docker) << c.what << ": only a rescan changes it";
    EXPECT_EQ(m.model->phase(), AdvisorViewModel::Phase::list) << c.what;
  }
}

// Builds a SimRuntime with only the id, name and size that the scripted tests read.
SimRuntime runtime(std::string id, std::string name, int64_t bytes) {
  SimRuntime r;
  r.id = std::move(id);
  r.name = std::move(name);
  r.sizeBytes = bytes;
  return r;
}

// Harness whose engine takes its scan results and action outcomes from fields the test sets, with
// no tools involved.
struct Scripted {
  ModelHarness h;
  std::shared_ptr<ScriptedAdvisorEngine> engine = std::make_shared<ScriptedAdvisorEngine>();
  std::shared_ptr<AdvisorViewModel> model = std::make_shared<AdvisorViewModel>(h.services(), engine);

  // Copies each part of the given Findings into the engine before scanning, so the model's
  // findings after the scan are built from exactly these values.
  void scanWith(Findings f) {
    engine->installed = f.runtimes;
    engine->unavailable = f.unavailableSims;
    engine->snapshots = f.snapshotCount;
    engine->dockerBytes = f.dockerBytes;
    auto task = model->scan();
    runToEnd(*h.executor);
    ASSERT_TRUE(finished(task));
  }
};

// The second scan() call comes while the first is still queued. It returns an already finished
// task and queues nothing, which is why exactly one job is pending.
TEST(AdvisorViewModel, TwoScansInOneTurnRunOneAndAScanClearsTheMessageOnly) {
  Scripted s;
  s.scanWith({{runtime("a", "A", 5)}, 1, 0, 0});
  // Sets a message before the scans so the test can show that starting a scan clears it.
  s.model->setLastMessage(QStringLiteral("Old news."));
  s.engine->setActionsSucceed(true);

  int changed = 0;
  // Counts FeatureModel::changed emissions from here on, so the changes made by the scan in
  // scanWith are not counted.
  QObject::connect(s.model.get(), &FeatureModel::changed, s.model.get(), [&] { ++changed; });
  auto first = s.model->scan();
  auto second = s.model->scan();
  EXPECT_TRUE(finished(second)) << "a refused scan finishes at once";
  EXPECT_EQ(s.model->lastMessage(), std::nullopt);
  EXPECT_EQ(s.h.executor->pending(), 1u);
  runToEnd(*s.h.executor);
  EXPECT_TRUE(finished(first));
  // One scan came from scanWith and one from the accepted call here, so a total of 2 proves the
  // refused call never reached the engine.
  EXPECT_EQ(s.engine->scans.load(), 2);  // the earlier scan and one of these
  EXPECT_GE(changed, 4);                 // phase, message, findings, phase
}

// The name holds U+202E; the message must contain the six characters of its backslash escape
// instead of the raw control character.
TEST(AdvisorViewModel, ADeletionMessageShowsTheRuntimeNameEscaped) {
  // The name is what the tool printed; a bidi override in it stays visible.
  Scripted s;
  s.scanWith({{runtime("a", "iOS\u202E 17", 5)}, 0, 0, 0});
  auto del = s.model->deleteRuntime(s.model->findings().runtimes[0]);
  runToEnd(*s.h.executor);
  EXPECT_TRUE(finished(del));
  EXPECT_EQ(s.model->lastMessage(),
            QStringLiteral("Deleted iOS\\u202E 17. If the space doesn't show up, a restart releases it."));
}

// Two actions run at once. busyAction names the one started last, and the first one to finish
// clears it even though the other is still running.
TEST(AdvisorViewModel, OverlappingActionsHoldTheLatestIdAndBothClearIt) {
  Scripted s;
  s.scanWith({{runtime("a", "A", 5), runtime("b", "B", 3)}, 2, 1, 0});
  int busy = 0;
  QObject::connect(s.model.get(), &AdvisorViewModel::busyActionChanged, s.model.get(), [&] { ++busy; });
  auto del = s.model->deleteRuntime(s.model->findings().runtimes[1]);
  auto thin = s.model->thinSnapshots();
  EXPECT_EQ(s.model->busyAction(), QStringLiteral("snapshots"));
  ASSERT_EQ(s.h.executor->pending(), 2u);

  // Job 0 is the deletion because it was queued first; settle() lets its continuation run on the
  // event loop.
  s.h.executor->runJob(0);  // the delete ends first
  settle();
  EXPECT_TRUE(finished(del));
  EXPECT_EQ(s.model->busyAction(), std::nullopt);
  EXPECT_EQ(s.model->lastMessage(),
            QStringLiteral("Deleted B. If the space doesn't show up, a restart releases it."));
  runToEnd(*s.h.executor);
  EXPECT_TRUE(finished(thin));
  EXPECT_EQ(s.model->busyAction(), std::nullopt);
  // Four emissions: one for each start and one for each finish, including the second finish, when
  // busyAction was already empty.
  EXPECT_EQ(busy, 4);
  // After both actions, runtime "b" is gone and snapshots are zero; the unavailable count was not
  // touched by either action and stays 2.
  EXPECT_EQ(ids(s.model->findings()), std::vector<std::string>{"a"});
  EXPECT_EQ(s.model->findings().snapshotCount, 0);
  EXPECT_EQ(s.model->findings().unavailableSims, 2);
}

// Once the only runtime is deleted, hasFindings stays true only if unavailable simulators,
// snapshots or Docker bytes are non-zero.
TEST(AdvisorViewModel, DeletingTheOnlyRuntimeLeavesTheOtherFindingsToDecide) {
  struct Case {
    const char* what;
    Findings others;  // everything but the runtime
    bool hasFindingsAfter;
  };
  const Case cases[] = {
      {"nothing else", {{}, 0, 0, 0}, false},
      {"unavailable simulators", {{}, 1, 0, 0}, true},
      {"snapshots", {{}, 0, 1, 0}, true},
      {"only a Docker folder", {{}, 0, 0, 1}, true},
  };
  for (const Case& c : cases) {
    Scripted s;
    Findings f = c.others;
    // Added after the case's other findings are copied, so every case starts with exactly one
    // 7000-byte runtime.
    f.runtimes = {runtime("only", "iOS 17.4", 7000)};
    s.scanWith(f);
    EXPECT_TRUE(s.model->hasFindings()) << c.what;
    EXPECT_EQ(s.model->runtimeBytes(), 7000) << c.what;

    auto task = s.model->deleteRuntime(s.model->findings().runtimes[0]);
    runToEnd(*s.h.executor);
    EXPECT_TRUE(s.model->findings().runtimes.empty()) << c.what;
    EXPECT_EQ(s.model->runtimeBytes(), 0) << c.what;
    EXPECT_EQ(s.model->hasFindings(), c.hasFindingsAfter) << c.what;
  }
}

// The model is released while removeUnavailable is still queued. The weak pointer shows that the
// pending task keeps it alive, and that it is freed once the task has run.
TEST(AdvisorViewModel, ARunningActionKeepsTheModelUntilItHasRecordedItsOutcome) {
  ModelHarness h;
  auto engine = std::make_shared<ScriptedAdvisorEngine>();
  auto model = std::make_shared<AdvisorViewModel>(h.services(), engine);
  std::weak_ptr<AdvisorViewModel> weak = model;
  auto task = model->removeUnavailable();
  model.reset();  // the window closed
  ASSERT_FALSE(weak.expired());
  runToEnd(*h.executor);
  EXPECT_TRUE(finished(task));
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace tidewell::models
