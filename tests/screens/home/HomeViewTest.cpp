/*
 * Drives the home screen through a scripted scan rig and checks what it shows and what it emits.
 * Each test builds a Home fixture, which loads one cleanup row, one installed app, one big file
 * and a volume reading, then stages the view and settles the rig before any assertion. Tests then
 * click, press keys, flip the rig's access flag or settings, or run the smart scan to its end.
 * They read widgets back by object name or through the accessibility interfaces. The view switches
 * its body between the home page and the smart scan view by the scan's phase, and tool requests
 * land in the fixture's shown list.
 */
#include "screens/home/HomeView.h"

#include <gtest/gtest.h>

#include <QAccessibleValueInterface>
#include <chrono>
#include <limits>
#include <vector>

#include "design/components/Donut.h"
#include "design/motion/AnimationClock.h"
#include "screens/common/views/Entrance.h"
#include "screens/home/HomePage.h"
#include "screens/home/ToolTile.h"
#include "screens/smartscan/SmartScanPage.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "testkit/probe/Probe.h"
#include "testkit/probe/Renderer.h"
#include "testkit/probe/Stage.h"
#include "testkit/scenes/ScanRig.h"
#include "testkit/support/TimeFixtures.h"
#include "tests/screens/common/ReadableScreen.h"
#include "tests/screens/smartscan/MovingMotion.h"

namespace tidewell::screens {
namespace {

using Phase = models::SmartScanController::Phase;

// Decimal units, so 1'500 * MB formats as "1.5 GB" and a volume of 142 * GB free of 494 * GB reads
// in whole gigabytes.
constexpr int64_t MB = 1'000'000;
constexpr int64_t GB = 1'000'000'000;

TEST(HomeView, EveryPhaseShowsItsPage) {
  // Only idle maps to the home page; every running or finished phase keeps the smart scan view.
  const std::pair<Phase, HomeViewPage> table[] = {
      {Phase::idle, HomeViewPage::home},         {Phase::clean, HomeViewPage::smartScan},
      {Phase::apps, HomeViewPage::smartScan},    {Phase::deepScan, HomeViewPage::smartScan},
      {Phase::advisor, HomeViewPage::smartScan}, {Phase::done, HomeViewPage::smartScan},
  };
  // Streaming the phase as an int names the failing row.
  for (const auto& [phase, page] : table) EXPECT_EQ(homeViewPageOf(phase), page) << int(phase);
}

// Home over a scripted rig on a stand-in detail pane, with every section
// it asks to show recorded.
struct Home {
  // The engines are stocked and the volume refreshed before HomeView is built, so the view's first
  // read already sees them.
  Home() {
    probe::prepare();
    rig.cleanupEngine->addRow("derived-data", "Xcode DerivedData", 1'500 * MB);
    engine::InstalledApp app;
    app.name = "Editor";
    app.url = "/Applications/Editor.app";
    app.sizeBytes = 300 * MB;
    rig.appsEngine->installed = {app};
    engine::BigItem big;
    big.id = big.url = "/home/sam/disk.iso";
    big.name = "disk.iso";
    big.sizeBytes = 4 * GB;
    rig.deepScanEngine->big = {big};
    rig.volumeReading = platform::VolumeCapacity{142 * GB, 494 * GB};
    rig.volume->refresh();
    view = new HomeView(rig, rig.clock);
    // Every toolRequested emission is appended in order, so tests compare the exact sequence of
    // tools, duplicates included.
    QObject::connect(view, &HomeView::toolRequested, view, [this](ScanTool tool) { shown.push_back(tool); });
    stage = std::make_unique<probe::Stage>(view, design::SectionPalette::clean(), probe::kDetailPaneSize);
    stage->show();
    // Settling lets queued work finish before a test reads anything.
    rig.settle();
  }

  QString text(const char* name) { return probe::textOf(probe::find(stage.get(), name)); }
  QString tile(ScanTool tool) {
    return probe::find<ToolTile>(stage.get(), "toolTile", scanToolTitle(tool))->status();
  }
  // Collects statuses in allScanTools order, which the tests expect as clean, apps, deep scan,
  // advisor.
  std::vector<QString> tiles() {
    std::vector<QString> out;
    for (ScanTool tool : allScanTools) out.push_back(tile(tool));
    return out;
  }
  bool shows(const char* name) { return probe::isShown(probe::find(stage.get(), name)); }

  probe::ScanRig rig;
  HomeView* view;
  std::unique_ptr<probe::Stage> stage;
  std::vector<ScanTool> shown;
};

TEST(HomeView, AFirstRunPage) {
  Home h;
  EXPECT_EQ(h.view->body()->objectName(), "homePage");
  EXPECT_EQ(probe::find(h.stage.get(), "header")->property("title").toString(), "Overview");
  EXPECT_EQ(h.text("freeSize"), "142 GB");
  EXPECT_EQ(h.text("wonBack"), "First scan = first win. Try it.");
  // Used is total minus free: 494 − 142 = 352 GB, and 352 / 494 ≈ 0.713 shows as 71%.
  EXPECT_EQ(h.text("usedValue"), "352 GB");
  EXPECT_EQ(h.text("totalValue"), "494 GB");
  // Before any scan there is nothing ready to free, so the ready figure stays hidden rather than
  // showing zero.
  EXPECT_FALSE(h.shows("readyValue"));
  EXPECT_EQ(h.text("usedPercent"), "71%");
  EXPECT_NEAR(probe::find<design::Donut>(h.stage.get(), "usedDonut")->used(), 352.0 / 494, 1e-9);
  EXPECT_EQ(h.text("healthBadge"), "Filling up");
  EXPECT_EQ(h.tiles(),
            (std::vector<QString>{"Scan Now", "See Your Apps", "Find the Big Stuff", "Free Wins"}));
  EXPECT_EQ(h.text("lastCleanup"), "No cleanups yet");
  EXPECT_EQ(h.text("scanReminder"), "Run your first scan today");
}

TEST(HomeView, ScanMyMacStartsSmartScanAndHomeBringsThePageBackWithTheResults) {
  Home h;
  ASSERT_TRUE(probe::click(probe::find(h.stage.get(), "scanButton")));
  // The button starts the scan at once: the phase moves from idle to clean and the body switches
  // to the scan view.
  EXPECT_EQ(h.rig.smartScan->phase(), Phase::clean);
  EXPECT_EQ(h.view->body()->objectName(), "smartScanView");
  EXPECT_EQ(h.text("headline"), "Looking for junk…");
  // A second press in the same run changes nothing.
  h.rig.smartScan->start();
  // runID would be 2 if the second start had begun a new run.
  EXPECT_EQ(h.rig.smartScan->runID(), 1);
  h.rig.runToEnd();
  EXPECT_EQ(h.text("headline"), "All scanned.");
  ASSERT_TRUE(probe::click(probe::find(h.stage.get(), "homeButton")));
  h.rig.settle();
  // Home resets the scan to idle, yet the tiles and the ready figure keep the last run's results.
  EXPECT_EQ(h.rig.smartScan->phase(), Phase::idle);
  EXPECT_EQ(h.view->body()->objectName(), "homePage");
  EXPECT_EQ(h.tiles(),
            (std::vector<QString>{"1.5 GB found", "1 apps · 300 MB", "4 GB in big items", "All clear"}));
  EXPECT_TRUE(h.shows("readyValue"));
  EXPECT_EQ(h.text("readyValue"), "1.5 GB");
}

TEST(HomeView, StoppingTheRunFromHomeKeepsTheStoppedScreenUntilHome) {
  Home h;
  probe::click(probe::find(h.stage.get(), "scanButton"));
  // Stopping while Apps runs sends the scan straight to done, and the body stays on the scan view.
  ASSERT_TRUE(h.rig.runUntil(Phase::apps));
  ASSERT_TRUE(probe::click(probe::find(h.stage.get(), "stopButton")));
  EXPECT_EQ(h.rig.smartScan->phase(), Phase::done);
  EXPECT_EQ(h.view->body()->objectName(), "smartScanView");
  EXPECT_EQ(h.text("headline"), "Scan stopped");
  // The Apps scan under way still finishes; nothing after it starts.
  h.rig.runToEnd();
  EXPECT_EQ(h.rig.smartScan->deepScan()->phase(), models::DeepScanViewModel::Phase::idle);
  EXPECT_EQ(h.view->body()->objectName(), "smartScanView");
}

TEST(HomeView, ATileOrAFinishedCardOpensItsTool) {
  Home h;
  // Clicking each tile in turn must emit the tools in that same order.
  for (ScanTool tool : allScanTools)
    probe::click(probe::find<ToolTile>(h.stage.get(), "toolTile", scanToolTitle(tool)));
  // A click on the tile's text or its strip counts as well.
  probe::click(probe::find(probe::find<ToolTile>(h.stage.get(), "toolTile", "Apps"), "tileStatus"));
  EXPECT_EQ(h.shown, (std::vector<ScanTool>{ScanTool::clean, ScanTool::apps, ScanTool::deepScan,
                                            ScanTool::advisor, ScanTool::apps}));
  h.shown.clear();
  h.rig.smartScan->start();
  h.rig.runToEnd();
  // The finished card is found by its tool's title.
  probe::click(probe::find(h.stage.get(), "toolCard", "Deep Scan"));
  EXPECT_EQ(h.shown, (std::vector<ScanTool>{ScanTool::deepScan}));
  EXPECT_EQ(h.rig.smartScan->phase(), Phase::done);  // still there when the user comes back
}

TEST(HomeView, TheAccessBannerFollowsThePermissionsModel) {
  Home h;
  EXPECT_FALSE(h.shows("accessBanner"));  // granted, as on Linux
  h.rig.access->granted = false;
  // The access flag is reread when activation fires; the test sets it first, then emits, then
  // settles.
  Q_EMIT h.rig.activation.activated();
  h.rig.settle();
  ASSERT_TRUE(h.shows("accessBanner"));
  EXPECT_EQ(h.text("accessTitle"), "Turn on Full Disk Access");
  probe::click(probe::find(h.stage.get(), "openSettingsButton"));
  EXPECT_EQ(h.rig.access->settingsOpened, 1);
  probe::click(probe::find(h.stage.get(), "revealAppButton"));
  // The reveal button asks the rig to reveal the app's own path.
  EXPECT_EQ(h.rig.revealed, QStringList{"/opt/tidewell/tidewell-mac"});
  // Granted in the settings; back in the app the banner is gone.
  h.rig.access->granted = true;
  Q_EMIT h.rig.activation.activated();
  h.rig.settle();
  EXPECT_FALSE(h.shows("accessBanner"));
}

TEST(HomeView, TheTotalAndTheReminderFollowTheSettingsWithAFixedClock) {
  testing::ScopedTimeZone zone(testing::kUtc);
  Home h;  // the clock stands at 2026-05-20 16:00 UTC
  // Later times are offsets from the rig's fixed clock, so the texts do not drift with the real
  // time.
  const double now = h.rig.clock.secondsSince1970();
  // One freed byte exercises the singular unit.
  h.rig.settings->addFreedBytes(1);
  EXPECT_EQ(h.text("wonBack"), "1 byte won back with Tidewell Mac");
  h.rig.settings->setLastCleanupAt(now - 600);
  // 600 s before the fixed clock reads ten minutes earlier, still today.
  EXPECT_EQ(h.text("lastCleanup"), "Last cleanup: Today at 3:50 PM");
  EXPECT_EQ(h.text("scanReminder"), "Next scan in about 3 days");
  // Two days and one second back: the reminder drops from about 3 days to about 1, so it counts
  // down from the last cleanup.
  h.rig.settings->setLastCleanupAt(now - 2 * 86'400 - 1);
  EXPECT_EQ(h.text("lastCleanup"), "Last cleanup: May 18, 2026 at 3:59 PM");
  EXPECT_EQ(h.text("scanReminder"), "Next scan in about 1 day");
  // Stored values that cannot be a cleanup read as none.
  for (double wild : {now + 200 * 365.25 * 86'400, std::numeric_limits<double>::infinity(),
                      std::numeric_limits<double>::quiet_NaN(), -1.0}) {
    // Written through the raw key rather than setLastCleanupAt: a time two centuries ahead,
    // infinity, NaN and a negative value must all fall back to the first-run texts.
    h.rig.settings->setValue(models::SettingsStore::lastCleanupAtKey, wild);
    EXPECT_EQ(h.text("lastCleanup"), "No cleanups yet") << wild;
    EXPECT_EQ(h.text("scanReminder"), "Run your first scan today") << wild;
  }
}

TEST(HomeView, ThePageFadesBackInOverAThirdOfASecond) {
  // From here on, animation time moves only when motion.advance is called.
  testing::MovingMotion motion;
  Home h;
  h.rig.smartScan->start();
  h.rig.runToEnd();
  auto* scan = h.view->body();
  ASSERT_NE(scan->findChild<Entrance*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
  // Half a second carries the scan view's own entrance past its end before Home is pressed.
  motion.advance(0.5);
  probe::click(probe::find(h.stage.get(), "homeButton"));
  h.rig.settle();
  auto* entrance = h.view->body()->findChild<Entrance*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(entrance, nullptr);
  // After 0.2 s the fade is still running; after 0.4 s in all it has finished, which brackets a
  // third of a second.
  motion.advance(0.2);
  EXPECT_FALSE(entrance->isFinished());
  motion.advance(0.2);
  EXPECT_TRUE(entrance->isFinished());
}

TEST(HomeView, HomeAndItsSmartScanReadByWhatTheyShowInEveryState) {
  struct State {
    const char* name;
    std::function<void(Home&)> reach;
    std::vector<std::string> expected;
  };
  // Each state starts from a fresh Home and reaches its screen through reach, so one state's
  // clicks never carry into the next.
  const std::vector<State> states = {
      {"first run",
       [](Home&) {},
       {R"(Heading "Overview")", R"(StaticText "Filling up")", R"(Button "Scan My Mac")",
        R"(StaticText "142 GB")", R"(ProgressBar "used" = 71%)", R"(Button "Clean, Scan Now")",
        R"(Button "Apps, See Your Apps")", R"(Button "Deep Scan, Find the Big Stuff")",
        R"(Button "Advisor, Free Wins")", R"(StaticText "No cleanups yet")"}},
      {"access missing",
       [](Home& h) {
         h.rig.access->granted = false;
         Q_EMIT h.rig.activation.activated();
         h.rig.settle();
       },
       {R"(StaticText "Turn on Full Disk Access")"}},
      {"smart scan under way",
       [](Home& h) { probe::click(probe::find(h.stage.get(), "scanButton")); },
       {R"(StaticText "Looking for junk…")", R"(Button "Stop")"}},
      {"smart scan done",
       [](Home& h) {
         probe::click(probe::find(h.stage.get(), "scanButton"));
         h.rig.runToEnd();
       },
       {R"(Notification "All scanned. 5.5 GB found")", R"(StaticText "All scanned.")",
        R"(Button "Deep Scan, 4 GB, done")", R"(ProgressBar "5.5 GB found")"}},
  };
  for (const State& state : states) {
    SCOPED_TRACE(state.name);
    Home h;
    state.reach(h);
    testing::expectReadable(h.stage.get(), state.expected);
  }
}

TEST(HomeView, TheDonutReadsAsThePercentShownInItAndSaysSoWhenItChanges) {
  Home h;
  testing::AccessibleEventLog log;
  struct Case {
    int64_t freeBytes;  // of 1000
    const char* shown;
    int value;
  };
  // Used is 1000 minus freeBytes: 265 free gives 735, 73.5 %, shown as 73%, and 1 free gives 99.9
  // %, shown as 99%, so the percent is rounded down.
  const Case cases[] = {{265, "73%", 73}, {871, "12%", 12}, {1, "99%", 99}, {1000, "0%", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    h.rig.volumeReading = platform::VolumeCapacity{c.freeBytes, 1000};
    h.rig.volume->refresh();
    h.rig.settle();
    // Moves the shared animation clock a full second so the donut's value has settled before it is
    // read.
    design::AnimationClock::shared().advance(1);
    EXPECT_EQ(h.text("usedPercent"), c.shown);
    QWidget* donut = probe::find(h.stage.get(), "usedDonut");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(donut);
    EXPECT_EQ(iface->text(QAccessible::Name), "used");
    EXPECT_EQ(iface->text(QAccessible::Value), c.shown);
    ASSERT_NE(iface->valueInterface(), nullptr);
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), c.value);
    // The donut must announce each change: the last ValueChanged event carries the same number and
    // text as the label.
    const std::vector<testing::HeardEvent> heard = log.of(QAccessible::ValueChanged, donut);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().value.toInt(), c.value);
    EXPECT_EQ(heard.back().valueText, c.shown);
  }
}

TEST(HomeView, TheToolTilesTakeTheFocusAndOpenTheirToolOnSpaceAndReturn) {
  Home h;
  for (ScanTool tool : allScanTools) {
    auto* tile = probe::find<ToolTile>(h.stage.get(), "toolTile", scanToolTitle(tool));
    EXPECT_TRUE(probe::tabOrder(h.stage.get()).contains(tile)) << scanToolTitle(tool).toStdString();
    tile->setFocus(Qt::TabFocusReason);
    // Space and Return each open the tool, so every tool appears twice in a row in shown.
    probe::pressKey(tile, Qt::Key_Space);
    probe::pressKey(tile, Qt::Key_Return);
  }
  EXPECT_EQ(h.shown, (std::vector<ScanTool>{ScanTool::clean, ScanTool::clean, ScanTool::apps, ScanTool::apps,
                                            ScanTool::deepScan, ScanTool::deepScan, ScanTool::advisor,
                                            ScanTool::advisor}));
}

}  // namespace
}  // namespace tidewell::screens
