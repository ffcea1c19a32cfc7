/*
 * Drives the smart scan page through scripted runs of a ScanRig and checks what it shows: the
 * ring's fills and percentage, the headline and status line, the tool cards, the done block,
 * accessibility events and layout. Each test builds a Screen, which fills the rig's engines, makes
 * the page over the rig's controller and clock, and records each tool the page asks to open. Tests
 * then start the controller, step it to a phase with runUntil or runToEnd, and read widgets found
 * by object name. Tests that check motion create a MovingMotion first and step animations with its
 * advance.
 */
#include "screens/smartscan/SmartScanPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QAccessibleValueInterface>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollArea>
#include <chrono>
#include <vector>

#include "design/components/CountUpBytes.h"
#include "design/motion/AnimationClock.h"
#include "screens/common/views/Entrance.h"
#include "screens/common/views/SymbolView.h"
#include "screens/home/HomeView.h"
#include "screens/smartscan/ScanDoneBlock.h"
#include "screens/smartscan/ScanHeadline.h"
#include "screens/smartscan/SegmentedScanRing.h"
#include "screens/smartscan/ToolCard.h"
#include "screens/smartscan/ToolCardRow.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "testkit/probe/AccessibilityAudit.h"
#include "testkit/probe/Probe.h"
#include "testkit/probe/Renderer.h"
#include "testkit/probe/Stage.h"
#include "testkit/scenes/ScanRig.h"
#include "tests/screens/smartscan/MovingMotion.h"

namespace tidewell::screens {
namespace {

using Phase = models::SmartScanController::Phase;
using Kind = ToolCardStatus::Kind;
using std::chrono::hours;

// Decimal megabytes, so 1'500 * MB reads back as "1.5 GB" and 2'000 * MB as "2 GB" in the expected
// texts.
constexpr int64_t MB = 1'000'000;

// Clean finds two rows, 1.5 GB and 0.5 GB, so 2 GB. The one app was last used 100 days before the
// rig's fixed time, which the insights count as untouched. The Deep Scan finds one 4 GB item.
// Clean plus Deep Scan gives the 6 GB found total the later tests expect.
void script(probe::ScanRig& rig) {
  rig.cleanupEngine->addRow("derived-data", "Xcode DerivedData", 1'500 * MB);
  rig.cleanupEngine->addRow("npm", "npm cache", 500 * MB);
  engine::InstalledApp app;
  app.name = "Old Game";
  app.url = "/Applications/Old Game.app";
  app.sizeBytes = 900 * MB;
  app.lastUsed = probe::ScanRig::fixedNow() - hours(24 * 100);
  rig.appsEngine->installed = {app};
  engine::BigItem big;
  big.id = big.url = "/home/sam/disk.iso";
  big.name = "disk.iso";
  big.sizeBytes = 4'000 * MB;
  rig.deepScanEngine->big = {big};
  rig.advisorEngine->snapshots = 2;
}

// The screen over a scripted rig, on a stand-in detail pane, with every
// section the screen asks to show recorded.
struct Screen {
  // The order matters: probe::prepare runs before any widget is made, the rig is scripted before
  // the page reads it, and settle lets the first layout and events finish before a test looks.
  explicit Screen(bool scripted = true, QSize size = probe::kDetailPaneSize) {
    probe::prepare();
    if (scripted) script(rig);
    view = makeSmartScanPage(rig.smartScan, rig.clock);
    // Using view as the context object ties the lambda's connection to the page's lifetime; every
    // toolRequested lands in shown, in order.
    QObject::connect(view, &SmartScanPage::toolRequested, view,
                     [this](ScanTool tool) { shown.push_back(tool); });
    stage = std::make_unique<probe::Stage>(view, design::SectionPalette::clean(), size);
    stage->show();
    rig.settle();
  }

  // Looks a widget up by object name under the stage and returns its visible text.
  QString text(const char* name) { return probe::textOf(probe::find(stage.get(), name)); }
  ToolCard* card(ScanTool tool) {
    // A card is found by its object name together with the tool's title, so each of the four cards
    // is told apart.
    return probe::find<ToolCard>(stage.get(), "toolCard", scanToolTitle(tool));
  }
  std::vector<Kind> kinds() {
    std::vector<Kind> out;
    // Statuses come out in allScanTools order, so expected vectors list Clean, Apps, Deep Scan and
    // Advisor.
    for (ScanTool tool : allScanTools) out.push_back(card(tool)->status().kind);
    return out;
  }
  std::vector<double> fills() {
    std::vector<double> out;
    // These are the target fills the page set, not the animated shown fills, so they do not depend
    // on animation time.
    for (const ScanRingSegment& s : view->ring()->segments()) out.push_back(s.fill);
    return out;
  }

  probe::ScanRig rig;
  SmartScanPage* view;
  std::unique_ptr<probe::Stage> stage;
  std::vector<ScanTool> shown;
};

TEST(SmartScanPage, RightAfterTheStartOfAFirstRun) {
  Screen s;
  s.rig.smartScan->start();
  s.rig.settle();
  // Nothing has progressed yet, so every segment is empty and the percentage reads 0%.
  EXPECT_EQ(s.fills(), (std::vector<double>{0, 0, 0, 0}));
  auto* symbol = probe::find<SymbolView>(s.stage.get(), "ringSymbol");
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->symbolName(), "sparkles");
  EXPECT_EQ(symbol->effect(), design::SymbolEffect::Kind::Pulse);
  EXPECT_EQ(s.text("ringPercent"), "0%");
  EXPECT_EQ(s.text("headline"), "Looking for junk…");
  EXPECT_EQ(s.text("statusLine"), "measuring caches…");
  EXPECT_EQ(s.kinds(), (std::vector<Kind>{Kind::active, Kind::waiting, Kind::waiting, Kind::waiting}));
  EXPECT_EQ(probe::textOf(probe::find(s.card(ScanTool::clean), "toolCardStatus")), "scanning…");
  EXPECT_EQ(probe::textOf(probe::find(s.card(ScanTool::apps), "toolCardStatus")), "up next");
  EXPECT_TRUE(probe::isShown(probe::find(s.stage.get(), "stopButton")));
  EXPECT_EQ(s.view->doneBlock(), nullptr);
}

// The ring block is the 250-point circle's square, with the headline 24
// below it; the strokes' outer half reaches past the block and is drawn
// all the same.
TEST(SmartScanPage, TheRingBlockIs250SquareWithTheHeadline24BelowAndItsStrokesWhole) {
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::apps));
  // Holding the apps scan at half keeps the page still, so the rendered picture and the fills
  // cannot move under the test.
  s.rig.holdAppsScanAt(0.5);
  const QImage picture = probe::render(s.stage.get());
  SegmentedScanRing* ring = s.view->ring();
  EXPECT_EQ(ring->size(), QSize(250, 250));
  const QRect block = probe::rectIn(ring, s.stage.get());
  QWidget* headline = probe::find(s.stage.get(), "headline");
  ASSERT_NE(headline, nullptr);
  const QPointF centre = QRectF(block).center();
  // centre.y() + 125 is the bottom edge of the 250-point square, so the headline's top must sit
  // exactly 24 below it.
  EXPECT_EQ(probe::rectIn(headline, s.stage.get()).top() - (centre.y() + 125), 24);
  // Clean is full: its stroke, centred on the 250-point circle, shows
  // 4 points beyond the block's right edge just above three o'clock.
  const double turn = 0.235 * 2 * std::numbers::pi;
  // The 12-point stroke centred on radius 125 spans 119 to 131, so radius 129 is inside the stroke
  // yet 4 past the block. 0.235 of a turn lies in Clean's quarter, 0 to 0.25, which is full here.
  const QPointF outside = centre + QPointF(129 * std::sin(turn), -129 * std::cos(turn));
  ASSERT_GT(outside.x(), block.right() + 1);
  const QColor seen = probe::pixel(picture, outside);
  // A strong green channel there shows the stroke was painted past the block rather than cut off
  // at its edge.
  EXPECT_GT(seen.green(), 120) << seen.name().toStdString();
  // Releasing the hold lets the rig run on once the test is done with the frozen state.
  s.rig.releaseHeld();
}

TEST(SmartScanPage, HalfWayThroughTheAppsStepShows37Percent) {
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::apps));
  s.rig.holdAppsScanAt(0.5);
  // Rendering spins the event loop; with the scan held, the values read below stay the same
  // however many times it runs.
  probe::render(s.stage.get());  // however often the loop runs, the scan stands still
  EXPECT_EQ(s.fills(), (std::vector<double>{1, 0.5, 0, 0}));
  // Clean full plus Apps at half over four equal quarters: (1 + 0.5) / 4 = 0.375, shown as 37%, so
  // the text drops the fraction rather than rounding up.
  EXPECT_EQ(s.text("ringPercent"), "37%");
  EXPECT_EQ(s.text("headline"), "Reading your apps…");
  EXPECT_EQ(s.text("statusLine"), "reading /Applications…");
  EXPECT_EQ(s.kinds(), (std::vector<Kind>{Kind::done, Kind::active, Kind::waiting, Kind::waiting}));
  // Clean's two rows, 1.5 GB + 0.5 GB, show on its finished card as "2 GB".
  EXPECT_EQ(s.card(ScanTool::clean)->statusText(), "2 GB");
  s.rig.releaseHeld();
  // Once released, the apps scan finishes and the controller moves straight on to the Deep Scan
  // phase.
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::deepScan);
}

TEST(SmartScanPage, TheAdvisorStepWarmsItsSegmentAndTheEndShowsTheTotalFound) {
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::advisor));
  // Three finished quarters make 75%. The Advisor's segment is marked warming while its fill stays
  // 0.
  EXPECT_EQ(s.text("ringPercent"), "75%");
  EXPECT_TRUE(s.view->ring()->segments()[3].warming);
  EXPECT_EQ(s.view->ring()->segments()[3].fill, 0);
  s.rig.runToEnd();
  ASSERT_EQ(s.rig.smartScan->phase(), Phase::done);
  EXPECT_FALSE(s.view->ring()->segments()[3].warming);
  auto* found = probe::find<design::CountUpBytes>(s.stage.get(), "ringFound");
  ASSERT_NE(found, nullptr);
  // 2 GB from Clean plus 4 GB from the Deep Scan; the 0.9 GB app is left out.
  EXPECT_EQ(found->target(), 6'000 * MB);  // Clean + Deep Scan; the apps do not count
  // The ring's centre gives it the room it asks for the widest text on the way.
  probe::settle();
  // After settling, the count's widget is as wide as its size hint and fits inside its parent, so
  // the widest text shown while counting up is not clipped.
  EXPECT_EQ(found->width(), found->sizeHint().width());
  EXPECT_TRUE(QRect(QPoint(), found->parentWidget()->size()).contains(found->geometry()));
  EXPECT_EQ(s.text("ringCaption"), "found");
  EXPECT_EQ(s.text("headline"), "All scanned.");
  EXPECT_EQ(s.text("statusLine"), "Nothing deleted yet. Tap a tool to dig in.");
  EXPECT_EQ(probe::textsOf(s.stage.get(), "insight"),
            (QStringList{"Biggest win: Xcode DerivedData, 1.5 GB. Ready to clean.",
                         "1 app untouched for 3+ months. Worth a look.",
                         "Largest item on disk: disk.iso (4 GB)."}));
  EXPECT_EQ(s.text("reviewButton"), "Review 2 GB of junk");
  EXPECT_FALSE(probe::isShown(probe::find(s.stage.get(), "stopButton")));
}

// What a reader presents as news: a notification that becomes showing.
std::vector<testing::HeardEvent> news(const testing::AccessibleEventLog& log) {
  // Only ObjectShow events whose role is Notification are kept; other shows are not news.
  std::vector<testing::HeardEvent> shown = log.of(QAccessible::ObjectShow);
  std::erase_if(shown, [](const testing::HeardEvent& e) { return e.role != QAccessible::Notification; });
  return shown;
}

TEST(SmartScanPage, AReaderHearsTheRingMoveAsItShowsAndTheEndAsANotification) {
  Screen s;
  testing::AccessibleEventLog log;
  auto& clock = design::AnimationClock::shared();
  SegmentedScanRing* ring = s.view->ring();
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::apps));
  s.rig.holdAppsScanAt(0.5);
  // Advancing the shared clock lets the ring's shown fills reach their targets, so its accessible
  // value and ValueChanged events report 37.
  clock.advance(1);
  // Named by the headline under it, reading as the percentage in it.
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ring);
  EXPECT_EQ(iface->text(QAccessible::Name), "Reading your apps…");
  EXPECT_EQ(iface->text(QAccessible::Value), "37%");
  EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 37);
  std::vector<testing::HeardEvent> values = log.of(QAccessible::ValueChanged, ring);
  ASSERT_FALSE(values.empty());
  EXPECT_EQ(values.back().value.toInt(), 37);
  EXPECT_EQ(values.back().valueText, "37%");
  // While the scan runs, the ring's value changes are heard, but nothing is posted as a
  // notification.
  EXPECT_TRUE(news(log).empty());

  s.rig.releaseHeld();
  s.rig.runToEnd();
  probe::settle();
  // Counted before the clock moves on, so the check below proves the finished ring sends no
  // further value changes.
  const std::size_t toldWhileRunning = log.of(QAccessible::ValueChanged, ring).size();
  clock.advance(2);
  // Done, the ring shows what was found, not a percentage: it reads as
  // that, with no value, and tells no more values.
  EXPECT_EQ(log.of(QAccessible::ValueChanged, ring).size(), toldWhileRunning);
  EXPECT_EQ(iface->text(QAccessible::Name), "6 GB found");
  // Once done, the ring has no value interface and reads only as its name, "6 GB found".
  EXPECT_EQ(iface->valueInterface(), nullptr);
  const std::vector<testing::HeardEvent> renamed = log.of(QAccessible::NameChanged, ring);
  ASSERT_FALSE(renamed.empty());
  EXPECT_EQ(renamed.back().name, "6 GB found");
  const std::vector<testing::HeardEvent> headline =
      log.of(QAccessible::NameChanged, probe::find(s.stage.get(), "headline"));
  ASSERT_FALSE(headline.empty());
  EXPECT_EQ(headline.back().name, "All scanned.");
  // The end is news: the done block, a notification of the headline and
  // what was found.
  ASSERT_NE(s.view->doneBlock(), nullptr);
  const std::vector<testing::HeardEvent> told = news(log);
  // Exactly one notification, from the done block, joining the headline and the found summary.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].object, s.view->doneBlock());
  EXPECT_EQ(told[0].name, "All scanned. 6 GB found");
}

TEST(SmartScanPage, StopDuringTheDeepScanSkipsWhatIsLeftAndTheScanUnderWayStillLands) {
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::deepScan));
  // Stopping while the Deep Scan runs ends the run at once: the phase is done and stopped is set.
  ASSERT_TRUE(probe::click(probe::find(s.stage.get(), "stopButton")));
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::done);
  EXPECT_TRUE(s.rig.smartScan->stopped());
  EXPECT_EQ(s.text("headline"), "Scan stopped");
  // The Deep Scan is still running but its card shows skipped, like the Advisor, until its result
  // comes in.
  EXPECT_EQ(s.kinds(), (std::vector<Kind>{Kind::done, Kind::done, Kind::skipped, Kind::skipped}));
  // The count is of installed apps read, here the one scripted app.
  EXPECT_EQ(s.card(ScanTool::apps)->statusText(), "1 apps");
  ASSERT_NE(s.view->doneBlock(), nullptr);
  // The Deep Scan keeps running and its card then shows its result; the
  // Advisor never starts.
  s.rig.runToEnd();
  EXPECT_EQ(s.card(ScanTool::deepScan)->statusText(), "4 GB");
  EXPECT_EQ(s.card(ScanTool::advisor)->status(), ToolCardStatus::skipped());
  // The Advisor's model stays idle, so its step was never started after the stop.
  EXPECT_EQ(s.rig.smartScan->advisor()->phase(), models::AdvisorViewModel::Phase::idle);
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::done);
}

TEST(SmartScanPage, AFinishedCardOpensItsToolOnlyOnceTheRunIsDone) {
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::apps));
  // Clicking a finished card, or the one scanning, while the run is under way must open nothing.
  probe::click(s.card(ScanTool::clean));  // done, but the run goes on
  probe::click(s.card(ScanTool::apps));   // scanning
  EXPECT_TRUE(s.shown.empty());
  ASSERT_TRUE(s.rig.runUntil(Phase::deepScan));
  s.rig.smartScan->requestStop();
  s.rig.settle();
  // After the stop the skipped Advisor card still opens nothing; the later clicks on Apps and
  // Clean do.
  probe::click(s.card(ScanTool::advisor));  // skipped
  EXPECT_TRUE(s.shown.empty());
  probe::click(s.card(ScanTool::apps));
  probe::click(s.card(ScanTool::clean));
  // Clean found junk, so the review button asks for Clean: the third entry in shown.
  probe::click(probe::find(s.stage.get(), "reviewButton"));
  EXPECT_EQ(s.shown, (std::vector<ScanTool>{ScanTool::apps, ScanTool::clean, ScanTool::clean}));
  // Leaving for a section keeps the result on screen.
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::done);
}

TEST(SmartScanPage, ARunThatFindsNothing) {
  // An unscripted rig has empty engines, so every tool finishes with nothing found.
  Screen s(false);
  s.rig.smartScan->start();
  s.rig.runToEnd();
  EXPECT_NE(probe::find(s.stage.get(), "ringAllClear"), nullptr);
  EXPECT_EQ(s.text("ringCaption"), "all clear");
  std::vector<QString> results;
  for (ScanTool tool : allScanTools) results.push_back(s.card(tool)->statusText());
  // With nothing found each card shows its empty wording, and Apps shows a count of 0.
  EXPECT_EQ(results, (std::vector<QString>{"Spotless", "0 apps", "Tidy", "All clear"}));
  EXPECT_FALSE(probe::isShown(probe::find(s.stage.get(), "insightsPanel")));
  EXPECT_FALSE(probe::isShown(probe::find(s.stage.get(), "reviewButton")));
  EXPECT_TRUE(probe::isShown(probe::find(s.stage.get(), "homeButton")));
}

TEST(SmartScanPage, HomeReturnsTheControllerToIdleOnlyAfterTheRun) {
  Screen s;
  s.rig.smartScan->start();
  s.rig.settle();
  // Emitting the signal directly checks that the page ignores home while the run is going.
  Q_EMIT s.view->homeClicked();  // running: nothing
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::clean);
  s.rig.runToEnd();
  probe::click(probe::find(s.stage.get(), "homeButton"));
  // After the run, home returns the controller to idle.
  EXPECT_EQ(s.rig.smartScan->phase(), Phase::idle);
}

TEST(SmartScanPage, TheDoneBlockRisesIntoViewOverTheChange) {
  testing::MovingMotion motion;
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::apps));
  ASSERT_TRUE(probe::click(probe::find(s.stage.get(), "stopButton")));
  s.rig.settle();
  ASSERT_NE(s.view->doneBlock(), nullptr);
  auto* entrance = s.view->doneBlock()->findChild<Entrance*>();
  ASSERT_NE(entrance, nullptr);
  // Right after the stop the done block's entrance has just begun.
  EXPECT_FALSE(entrance->isFinished());
  motion.advance(0.2);
  // After 0.2 s the entrance is part way, between 0.2 and 0.8, and by 0.5 s it has finished.
  EXPECT_GT(entrance->progress(), 0.2);
  EXPECT_LT(entrance->progress(), 0.8);
  motion.advance(0.3);
  EXPECT_TRUE(entrance->isFinished());
  // Once the entrance finishes, its graphics effect is turned off, so the block paints plainly.
  EXPECT_FALSE(s.view->doneBlock()->graphicsEffect()->isEnabled());
}

TEST(SmartScanPage, TheDoneScreenKeepsItsRingWholeFromTheSmallestWindowUp) {
  // The detail pane of the smallest window (1060 x 680 less the 236 of the
  // sidebar), then taller, wider and the usual size.
  const QSize sizes[] = {{824, 680}, {824, 900}, {1400, 680}, probe::kDetailPaneSize};
  for (const QSize size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width() << " x " << size.height());
    Screen s(true, size);
    // A fixed size keeps the stage at the pane's size even if the page asks for more, so overflow
    // has to scroll.
    s.stage->setFixedSize(size);  // as the window holds its pane, whatever the screen asks
    s.rig.smartScan->start();
    s.rig.runToEnd();
    probe::render(s.stage.get());
    ASSERT_NE(s.view->doneBlock(), nullptr);

    SegmentedScanRing* ring = s.view->ring();
    EXPECT_EQ(ring->size(), QSize(250, 250));
    EXPECT_EQ(ring->size(), ring->sizeHint());
    // Top to bottom, each part whole, none over another, all inside what
    // the screen shows or scrolls to.
    QWidget* content = ring->parentWidget();
    const QWidget* parts[] = {ring, s.stage->findChild<ScanHeadline*>(), s.stage->findChild<ToolCardRow*>(),
                              s.view->doneBlock()};
    int bottom = 0;
    // Each part must start at or below where the one before ended, be at least its minimum height,
    // and lie wholly inside the scrolled content.
    for (const QWidget* part : parts) {
      ASSERT_NE(part, nullptr);
      const QRect r = probe::rectIn(part, content);
      EXPECT_GE(r.top(), bottom) << qPrintable(part->objectName());
      EXPECT_GE(r.height(), part->minimumSizeHint().height()) << qPrintable(part->objectName());
      EXPECT_TRUE(content->rect().contains(r)) << qPrintable(part->objectName());
      bottom = r.bottom() + 1;
    }
    // What does not fit scrolls.
    auto* scroll = s.stage->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // Content is taller than the viewport only for the two 680-high panes, so only those scroll.
    EXPECT_EQ(content->height() > scroll->viewport()->height(), size.height() == 680);
  }
}

TEST(SmartScanPage, TheDoneBlockSinksOutOfViewWhenANewRunStarts) {
  testing::MovingMotion motion;
  Screen s;
  s.rig.smartScan->start();
  s.rig.runToEnd();
  // 0.5 s lets the done block's entrance finish, so it starts from its resting place.
  motion.advance(0.5);  // in place
  QPointer<ScanDoneBlock> block = s.view->doneBlock();
  ASSERT_TRUE(block);

  // A second start removes the done block from the page at once, while the old widget stays alive
  // to animate out.
  s.rig.smartScan->start();
  s.rig.settle();
  ASSERT_EQ(s.rig.smartScan->phase(), Phase::clean);
  EXPECT_EQ(s.view->doneBlock(), nullptr);
  EXPECT_TRUE(probe::isShown(probe::find(s.stage.get(), "stopButton")));
  // Still on screen, standing still, fading and sinking frame by frame.
  ASSERT_TRUE(block);
  const QRect place = probe::rectIn(block, s.stage.get());
  // Both start just past their range, so the first frame's strict comparisons pass as long as
  // opacity is at most 1 and offset above -1.
  double opacity = 1.01, offset = -1;
  for (int frame = 0; frame < 4; ++frame) {
    ASSERT_TRUE(block) << frame;
    EXPECT_TRUE(block->isVisible()) << frame;
    // The block keeps its place while leaving; only the effect's opacity falls and its offset
    // grows, frame by frame.
    EXPECT_EQ(probe::rectIn(block, s.stage.get()), place) << frame;
    auto* effect = qobject_cast<EntranceEffect*>(block->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_LT(effect->opacity(), opacity) << frame;
    EXPECT_GT(effect->offset(), offset) << frame;
    opacity = effect->opacity();
    offset = effect->offset();
    motion.advance(0.1);
  }
  // After 0.4 s the block is still partly visible; one more 0.1 s step ends the fade.
  EXPECT_GT(opacity, 0.0);
  motion.advance(0.1);
  // Deletion is deferred, so posted DeferredDelete events are run here before the QPointer can
  // read null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(block) << "gone once faded";
}

TEST(SmartScanPage, TheDoneBlockOnItsWayOutIsNoNewsForAReader) {
  testing::MovingMotion motion;
  Screen s;
  s.rig.smartScan->start();
  s.rig.runToEnd();
  motion.advance(0.5);
  QPointer<ScanDoneBlock> block = s.view->doneBlock();
  ASSERT_TRUE(block);
  // The log starts after the first run's done block was announced, so only events from the second
  // start are heard.
  testing::AccessibleEventLog log;
  s.rig.smartScan->start();
  s.rig.settle();
  ASSERT_TRUE(block);
  EXPECT_TRUE(block->isVisible());
  EXPECT_TRUE(news(log).empty());
  // The leaving block is visible but is not listed for a reader, and it causes no notification.
  EXPECT_FALSE(probe::isListed(s.stage.get(), block));
}

TEST(SmartScanPage, ATotalThatGrowsAfterStopCountsOnFromTheShownCount) {
  testing::MovingMotion motion;
  Screen s;
  s.rig.smartScan->start();
  ASSERT_TRUE(s.rig.runUntil(Phase::deepScan));
  ASSERT_TRUE(probe::click(probe::find(s.stage.get(), "stopButton")));
  s.rig.settle();
  auto* count = probe::find<design::CountUpBytes>(s.stage.get(), "ringFound");
  ASSERT_NE(count, nullptr);
  // Only Clean had finished when the run stopped, so the target is its 2 GB.
  EXPECT_EQ(count->target(), 2'000 * MB);  // Clean only, so far
  // 0.6 s into the count the shown value is part way, above 0 and below 2 GB.
  motion.advance(0.6);
  const int64_t shown = count->shownBytes();
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 2'000 * MB);

  s.rig.runToEnd();  // the Deep Scan under way lands
  count = probe::find<design::CountUpBytes>(s.stage.get(), "ringFound");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->target(), 6'000 * MB);
  // When the late Deep Scan raises the target to 6 GB, the count carries on from what it shows
  // rather than starting again from zero.
  EXPECT_EQ(count->shownBytes(), shown);
  motion.advance(0.9);
  EXPECT_GT(count->shownBytes(), shown);
  EXPECT_LT(count->shownBytes(), 6'000 * MB);
  motion.advance(1.0);
  // By 1.9 s after the new target the count has reached 6 GB exactly.
  EXPECT_EQ(count->shownBytes(), 6'000 * MB);
}

}  // namespace
}  // namespace tidewell::screens
