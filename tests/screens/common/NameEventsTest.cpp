// What a listening screen reader is told when the texts on screen change:
// a rename arrives a moment later, once, as the name it ends on, and only
// when that name is news and its widget is still there to be read. A reader
// reads an event's object only when it gets to it, so a flood of renames or
// a rename of a widget already gone reaches it as the same name again or as
// nothing it can read. Recorded as Qt's accessibility bridge gets it.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>
#include <memory>

#include "design/accessibility/AccessibleTraits.h"
#include "design/accessibility/NameAnnouncer.h"
#include "design/components/CountUpBytes.h"
#include "design/motion/AnimationClock.h"
#include "design/type/InterFont.h"
#include "screens/common/views/Badge.h"
#include "screens/common/views/FittedLabel.h"
#include "screens/common/views/TextLabel.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "testkit/probe/Probe.h"

namespace tidewell::screens {
namespace {

using testing::AccessibleEventLog;

void passMoment() {
  design::AnimationClock::shared().advance(design::kNameSettleSeconds);
  probe::settle();
}

TextLabel* label(QWidget* w) { return static_cast<TextLabel*>(w); }

struct Case {
  const char* what;
  std::function<QWidget*()> make;
  // Done with the widget shown, its name told once before.
  std::function<void(QWidget*&)> change;
  // Name changes a reader gets, and the name of the last.
  std::size_t told;
  QString lastName;
};

TEST(NameEvents, OnlyANameThatIsNewsOfAWidgetStillThereIsTold) {
  // The clock stands still; a moment passes only when it is moved on.
  probe::prepare();
  const auto text = [] { return new TextLabel(QStringLiteral("Scanning"), textLook(12)); };
  const Case cases[] = {
      {"a text set to another", text, [](QWidget*& w) { label(w)->setText(QStringLiteral("Done")); }, 1,
       QStringLiteral("Done")},
      {"a text set away and back within a moment",
       text,
       [](QWidget*& w) {
         label(w)->setText(QStringLiteral("Done"));
         label(w)->setText(QStringLiteral("Scanning"));
       },
       0,
       {}},
      {"a percentage stepping six times within a moment",
       [] { return new TextLabel(QStringLiteral("79%"), textLook(12)); },
       [](QWidget*& w) {
         for (int percent = 80; percent <= 85; ++percent) label(w)->setText(QString::number(percent) + "%");
       },
       1, QStringLiteral("85%")},
      {"a count given a target that reads the same",
       [] { return new design::CountUpBytes(14'000'000'000, 0, design::inter(30)); },
       [](QWidget*& w) { static_cast<design::CountUpBytes*>(w)->setTarget(14'000'000'001); },
       0,
       {}},
      {"a figure set away and back",
       [] { return new FittedLabel(QStringLiteral("98 GB"), {design::inter(20)}); },
       [](QWidget*& w) {
         auto* figure = static_cast<FittedLabel*>(w);
         figure->setText(QStringLiteral("99 GB"));
         figure->setText(QStringLiteral("98 GB"));
       },
       0,
       {}},
      {"a badge set away and back",
       [] { return new Badge(QStringLiteral("unused"), {}); },
       [](QWidget*& w) {
         auto* badge = static_cast<Badge*>(w);
         badge->setText(QStringLiteral("used"));
         badge->setText(QStringLiteral("unused"));
       },
       0,
       {}},
      {"a text renamed, then deleted",
       text,
       [](QWidget*& w) {
         label(w)->setText(QStringLiteral("Done"));
         w->deleteLater();
         probe::settle();
         w = nullptr;
       },
       0,
       {}},
      {"a text renamed while hidden",
       text,
       [](QWidget*& w) {
         w->hide();
         label(w)->setText(QStringLiteral("Done"));
       },
       0,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AccessibleEventLog log;
    ASSERT_TRUE(log.isListening());
    QWidget* widget = c.make();
    widget->show();
    // What the reader was last told of it: its name as it stands.
    design::accessibleNameChanged(widget);
    passMoment();
    log.clear();

    c.change(widget);
    passMoment();
    const std::vector<testing::HeardEvent> told = log.of(QAccessible::NameChanged);
    EXPECT_EQ(told.size(), c.told);
    if (c.told > 0 && !told.empty()) {
      EXPECT_EQ(told.back().name, c.lastName);
    }
    delete widget;
  }
}

}  // namespace
}  // namespace tidewell::screens
