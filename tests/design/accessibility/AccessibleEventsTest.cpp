// What the design components tell a listening screen reader as they
// change: gauges' readings (as whole percents truncated, the way the
// screens write them, and held to one event a second), the figure a count
// arrives at, and a tab's selection. Recorded as Qt's accessibility bridge
// would get them.
#include <gtest/gtest.h>

#include <QAccessibleValueInterface>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "design/accessibility/AccessibleTraits.h"
#include "design/accessibility/NameAnnouncer.h"
#include "design/accessibility/ValueAnnouncer.h"
#include "design/components/CountUpBytes.h"
#include "design/components/Donut.h"
#include "design/components/DotGauge.h"
#include "design/components/GradientBar.h"
#include "design/components/RingGauge.h"
#include "design/components/SidebarRow.h"
#include "design/type/InterFont.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "tests/design/motion/MotionFixture.h"

namespace tidewell::design {
namespace {

using namespace literals;
using ::tidewell::testing::AccessibleEventLog;
using ::tidewell::testing::HeardEvent;

// A gauge of each kind, made at fraction, and how to move it.
struct Kind {
  // Shown in SCOPED_TRACE to say which kind failed.
  const char* what;
  // Builds a parentless gauge at the given fraction, and the caller owns it.
  std::function<QWidget*(double)> make;
  std::function<void(QWidget*, double)> set;
};

// Gives one each of ring gauge, donut, gradient bar and dot gauge, so every reading check runs
// over all four kinds.
std::vector<Kind> gaugeKinds() {
  return {
      {"ring gauge", [](double f) { return new RingGauge(f, 200, 11); },
       [](QWidget* w, double f) { static_cast<RingGauge*>(w)->setProgress(f); }},
      {"donut", [](double f) { return new Donut(f, 190, 11); },
       [](QWidget* w, double f) { static_cast<Donut*>(w)->setUsed(f); }},
      {"gradient bar", [](double f) { return new GradientBar(f, 8); },
       [](QWidget* w, double f) { static_cast<GradientBar*>(w)->setFraction(f); }},
      {"dot gauge", [](double f) { return new DotGauge(f, 224); },
       [](QWidget* w, double f) { static_cast<DotGauge*>(w)->setFraction(f); }},
  };
}

TEST(GaugeReading, AFractionReadsAsTheWholePercentTheScreensWrite) {
  struct Case {
    double fraction;
    int percent;
    const char* text;
  };
  // Readings truncate and clamp: 0.735 reads 73, and 0.999 reads 99, not 100. 1.7 reads 100 and
  // −0.3 reads 0, while NaN and infinity both read 0, so infinity does not count as full.
  const Case cases[] = {
      {0.735, 73, "73%"},      {0.129, 12, "12%"},
      {0.999, 99, "99%"},      {0, 0, "0%"},
      {0.29, 29, "29%"},       {1, 100, "100%"},
      {1.7, 100, "100%"},      {-0.3, 0, "0%"},
      {std::nan(""), 0, "0%"}, {std::numeric_limits<double>::infinity(), 0, "0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fraction);
    const GaugeReading reading = percentReading(c.fraction);
    EXPECT_EQ(reading.percent, c.percent);
    EXPECT_EQ(reading.text, c.text);
    // Every gauge reads the same, through its value interface as well.
    for (const Kind& kind : gaugeKinds()) {
      SCOPED_TRACE(kind.what);
      std::unique_ptr<QWidget> gauge(kind.make(c.fraction));
      // The value interface's current value and the Value text must carry the same truncated
      // percent as percentReading.
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(gauge.get());
      // ASSERT stops the case before a missing value interface is dereferenced.
      ASSERT_NE(iface->valueInterface(), nullptr);
      EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), c.percent);
      EXPECT_EQ(iface->text(QAccessible::Value), c.text);
    }
  }
}

// Keeps each event's value as an int, in the order the log holds the events.
std::vector<int> values(const std::vector<HeardEvent>& events) {
  std::vector<int> out;
  for (const HeardEvent& e : events) out.push_back(e.value.toInt());
  return out;
}

TEST(GaugeEvents, AMovingGaugeIsToldAtOnceThenAtMostOnceASecondAndAlwaysLast) {
  for (const Kind& kind : gaugeKinds()) {
    SCOPED_TRACE(kind.what);
    testing::FrozenMotion motion;
    AccessibleEventLog log;
    ASSERT_TRUE(log.isListening());
    std::unique_ptr<QWidget> gauge(kind.make(0));
    gauge->show();
    // Events from building and showing the gauge are dropped, so only the changes below are
    // counted.
    log.clear();

    kind.set(gauge.get(), 0.1);
    // The first change is heard at once, as the value it reads.
    EXPECT_EQ(values(log.of(QAccessible::ValueChanged, gauge.get())), std::vector<int>{10});
    kind.set(gauge.get(), 0.2);
    // 0.305 reads 30, and 0.2's reading of 20 is overtaken before it is told, so it is never
    // heard.
    kind.set(gauge.get(), 0.305);
    // Half a second after the first event, the held reading is still waiting.
    motion.advance(0.5);
    EXPECT_EQ(values(log.of(QAccessible::ValueChanged, gauge.get())), std::vector<int>{10});
    // A second on, the latest reading, once.
    motion.advance(0.5);
    EXPECT_EQ(values(log.of(QAccessible::ValueChanged, gauge.get())), (std::vector<int>{10, 30}));
    motion.advance(2);
    // Nothing changed after 30, so the later seconds add no event.
    EXPECT_EQ(log.of(QAccessible::ValueChanged, gauge.get()).size(), 2u);

    // Three seconds of a progress moving on every frame: a handful of
    // events, the last one the end.
    log.clear();
    // 180 frames of 1/60 s make three seconds, rising from just above 0.3 to exactly 1.0 at frame
    // 180.
    for (int frame = 1; frame <= 180; ++frame) {
      kind.set(gauge.get(), 0.3 + 0.7 * frame / 180.0);
      motion.advance(1.0 / 60, 1.0 / 60);
    }
    // The extra 1.5 s lets the last held reading, 100, come out.
    motion.advance(1.5);
    const std::vector<int> moving = values(log.of(QAccessible::ValueChanged, gauge.get()));
    ASSERT_FALSE(moving.empty());
    // One event at once and then at most one a second across three seconds gives at most four.
    EXPECT_LE(moving.size(), 4u);
    EXPECT_EQ(moving.back(), 100);
    for (size_t i = 1; i < moving.size(); ++i) EXPECT_LT(moving[i - 1], moving[i]);
  }
}

TEST(GaugeEvents, AnUnchangedReadingAndAHiddenGaugeTellNothing) {
  testing::FrozenMotion motion;
  AccessibleEventLog log;
  RingGauge gauge(0.5, 200, 11);
  gauge.show();
  // 0.505 and 0.509 both truncate to 50, the reading the gauge was made with, so nothing is told.
  gauge.setProgress(0.505);  // still 50%
  gauge.setProgress(0.509);
  motion.advance(2);
  EXPECT_TRUE(log.of(QAccessible::ValueChanged, &gauge).empty());
  gauge.hide();
  // While the gauge is hidden, even a move to 90% is not told.
  gauge.setProgress(0.9);
  motion.advance(2);
  EXPECT_TRUE(log.of(QAccessible::ValueChanged, &gauge).empty());
}

TEST(GaugeEvents, AGaugeThatShowsAFigureHasNoValueAndTellsNone) {
  testing::FrozenMotion motion;
  AccessibleEventLog log;
  RingGauge gauge(0, 200, 11);
  gauge.setAccessibleName(QStringLiteral("30.93 GB reclaimed"));
  // Once marked as a figure, the gauge keeps the ProgressBar role and its name but offers no value
  // interface and no Value text, and its progress changes raise no ValueChanged.
  setAccessibleFigure(&gauge);
  gauge.show();
  gauge.setProgress(0.4);
  motion.advance(1);
  gauge.setProgress(1);
  motion.advance(2);
  EXPECT_TRUE(log.of(QAccessible::ValueChanged, &gauge).empty());
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&gauge);
  EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
  EXPECT_EQ(iface->text(QAccessible::Name), "30.93 GB reclaimed");
  EXPECT_EQ(iface->valueInterface(), nullptr);
  EXPECT_EQ(iface->text(QAccessible::Value), "");
}

TEST(LiveFigures, ACountThatGetsANewTargetIsRenamedAMomentLater) {
  testing::FrozenMotion motion;
  AccessibleEventLog log;
  CountUpBytes count(4'000'000'000, 1.8, inter(30));
  count.show();
  log.clear();
  count.setTarget(14'000'000'000);
  EXPECT_TRUE(log.of(QAccessible::NameChanged, &count).empty());
  // The NameChanged comes only after kNameSettleSeconds, once, and names the new target of
  // 14'000'000'000 bytes as "14 GB".
  motion.advance(kNameSettleSeconds);
  const std::vector<HeardEvent> renamed = log.of(QAccessible::NameChanged, &count);
  ASSERT_EQ(renamed.size(), 1u);
  EXPECT_EQ(renamed[0].name, "14 GB");
}

TEST(Tabs, ATabThatBecomesActiveIsHeardAsSelectedAndTheOneLeftAsNot) {
  AccessibleEventLog log;
  SidebarRow row("square.grid.2x2.fill"_symbol, "Apps", SectionPalette::apps());
  row.show();
  log.clear();
  // Activating the tab tells both a SelectionAdd that carries the selected state and one
  // StateChanged whose checked flag changed.
  row.setActive(true);
  const std::vector<HeardEvent> added = log.of(QAccessible::SelectionAdd, &row);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].name, "Apps");
  EXPECT_TRUE(added[0].state.selected);
  ASSERT_EQ(log.of(QAccessible::StateChanged, &row).size(), 1u);
  EXPECT_TRUE(log.of(QAccessible::StateChanged, &row)[0].changed.checked);
  // Leaving the tab tells a SelectionRemove with selected cleared.
  row.setActive(false);
  const std::vector<HeardEvent> removed = log.of(QAccessible::SelectionRemove, &row);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_FALSE(removed[0].state.selected);
}

}  // namespace
}  // namespace tidewell::design
