// The kit's texts and controls as assistive technology reads them and the
// keyboard works them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHBoxLayout>
#include <QSignalSpy>

#include "design/accessibility/AccessibleTraits.h"
#include "design/theme/Color.h"
#include "design/type/InterFont.h"
#include "screens/common/controls/SegmentedControl.h"
#include "screens/common/controls/SelectionBox.h"
#include "screens/common/layout/Surface.h"
#include "screens/common/views/Badge.h"
#include "screens/common/views/FittedLabel.h"
#include "screens/common/views/MessageBanner.h"
#include "screens/common/views/ProgressBar.h"
#include "screens/common/views/ResultBanner.h"
#include "screens/common/views/SymbolButton.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "testkit/probe/AccessibilityAudit.h"
#include "testkit/probe/Probe.h"

namespace tidewell::screens {
namespace {

using namespace design::literals;

// Shorthand for the accessible interface Qt gives a widget, used in every check below.
QAccessibleInterface* iface(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

TEST(AccessibleKit, TextsReadAsTextByTheirWholeTextAndFollowIt) {
  TextLabel label(QStringLiteral("A long sentence that the label cuts short at its width"),
                  textLook(12).elided(Qt::ElideRight));
  // At 60 pixels the sentence cannot fit, so the label paints it elided and isTruncated turns
  // true.
  label.setFixedWidth(60);
  FittedLabel figure(QStringLiteral("142 GB"), {design::inter(54), Qt::white, 0.6});
  Badge badge(QStringLiteral("helper"), {});
  for (QWidget* w :
       {static_cast<QWidget*>(&label), static_cast<QWidget*>(&figure), static_cast<QWidget*>(&badge)}) {
    w->show();
    EXPECT_EQ(iface(w)->role(), QAccessible::StaticText) << w->metaObject()->className();
  }
  // The whole text, not the part painted.
  EXPECT_TRUE(label.isTruncated());
  // Even while painted elided, the accessible name is the whole text.
  EXPECT_EQ(iface(&label)->text(QAccessible::Name), label.text());
  // Changing each text must change its name too, with no separate accessible update by the caller.
  label.setText(QStringLiteral("Found 38.69 GB of junk."));
  figure.setText(QStringLiteral("98 GB"));
  badge.setText(QStringLiteral("unused"));
  EXPECT_EQ(iface(&label)->text(QAccessible::Name), "Found 38.69 GB of junk.");
  EXPECT_EQ(iface(&figure)->text(QAccessible::Name), "98 GB");
  EXPECT_EQ(iface(&badge)->text(QAccessible::Name), "unused");
}

TEST(AccessibleKit, ASelectionBoxIsACheckBoxInItsMarkUnlessItOnlyShowsItsRow) {
  SelectionBox box(design::Color::white());
  box.setAccessibleName(QStringLiteral("System"));
  box.show();
  struct Case {
    SelectionMark mark;
    bool checked, mixed;
  };
  // Each mark maps to its own pair of states: off is neither checked nor mixed, on is only
  // checked, and mixed is only checkStateMixed. The box stays checkable in every case.
  for (const Case& c : {Case{SelectionMark::off, false, false}, Case{SelectionMark::on, true, false},
                        Case{SelectionMark::mixed, false, true}}) {
    box.setMark(c.mark);
    const QAccessible::State state = iface(&box)->state();
    EXPECT_EQ(iface(&box)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(state.checkable);
    EXPECT_EQ(bool(state.checked), c.checked) << int(c.mark);
    EXPECT_EQ(bool(state.checkStateMixed), c.mixed) << int(c.mark);
  }
  // A clickable box takes Tab focus. Once it is made unclickable it loses focus and is hidden from
  // accessibility, since it then only shows its row's state.
  EXPECT_TRUE(box.focusPolicy() & Qt::TabFocus);
  box.setClickable(false);
  EXPECT_EQ(box.focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(design::isHiddenFromAccessibility(&box));
}

TEST(AccessibleKit, AClickableSurfaceIsAButtonThatSpaceAndReturnPress) {
  QWidget window;
  auto* holder = new QHBoxLayout(&window);
  // The layout places the surface in the window. The reference is only a shorter name for the same
  // widget.
  auto* surfaceWidget = new Surface;
  holder->addWidget(surfaceWidget);
  Surface& surface = *surfaceWidget;
  auto* row = new QHBoxLayout(&surface);
  row->addWidget(new SymbolView("trash.fill"_symbol, 14));
  row->addWidget(new TextLabel(QStringLiteral("System")));
  // The surface only becomes a button once it is made clickable.
  surface.setClickable(true);
  window.resize(200, 40);
  window.show();
  QSignalSpy clicked(&surface, &Surface::clicked);
  EXPECT_EQ(iface(&surface)->role(), QAccessible::Button);
  // The surface's name is the row's text, "System". The symbol beside it adds nothing to the name.
  EXPECT_EQ(iface(&surface)->text(QAccessible::Name), "System");
  surface.setFocus(Qt::TabFocusReason);
  // Space and Return each emit clicked once, so two presses give a count of 2.
  probe::pressKey(&surface, Qt::Key_Space);
  probe::pressKey(&surface, Qt::Key_Return);
  EXPECT_EQ(clicked.count(), 2);
  // A surface that takes no clicks is a plain grouping, out of Tab's way.
  surface.setClickable(false);
  // An unclickable surface reads as Client, a plain grouping, and takes no focus.
  EXPECT_EQ(iface(&surface)->role(), QAccessible::Client);
  EXPECT_EQ(surface.focusPolicy(), Qt::NoFocus);
}

TEST(AccessibleKit, ASegmentedControlIsAListOfTabsTheChosenOneSelected) {
  // Two segments, with index 0 chosen from the start, so the first tab begins selected.
  SegmentedControl picker({QStringLiteral("Memory"), QStringLiteral("Startup")}, 0);
  picker.show();
  QAccessibleInterface* list = iface(&picker);
  EXPECT_EQ(list->role(), QAccessible::PageTabList);
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->role(), QAccessible::PageTab);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Memory");
  EXPECT_TRUE(list->child(0)->state().selected);
  EXPECT_FALSE(list->child(1)->state().selected);
  // Where each tab lies, in the screen's coordinates.
  EXPECT_EQ(list->child(1)->rect(),
            QRect(picker.mapToGlobal(picker.segmentRect(1).topLeft()), picker.segmentRect(1).size()));
  // The arrow keys choose, and the tabs follow.
  picker.setFocus(Qt::TabFocusReason);
  // With focus on the picker, Right moves the choice from 0 to 1. The tabs' selected states and
  // the list's focus child follow the new index.
  probe::pressKey(&picker, Qt::Key_Right);
  EXPECT_EQ(picker.currentIndex(), 1);
  EXPECT_TRUE(list->child(1)->state().selected);
  EXPECT_FALSE(list->child(0)->state().selected);
  EXPECT_EQ(list->focusChild(), list->child(1));
}

TEST(AccessibleKit, AProgressBarGivesItsValueAndABannerReadsAsANotificationWithANamedCloseButton) {
  // A fraction of 0.37 reads as the value text "37%".
  ProgressBar bar(0.37, 240);
  bar.show();
  EXPECT_EQ(iface(&bar)->role(), QAccessible::ProgressBar);
  EXPECT_EQ(iface(&bar)->text(QAccessible::Value), "37%");
  {
    // The log lives only inside this block, so it holds just what setValue(0.5) sends: one
    // ValueChanged carrying 50.
    tidewell::testing::AccessibleEventLog log;
    bar.setValue(0.5);
    // A scan's bar is heard as it moves.
    const std::vector<tidewell::testing::HeardEvent> moved = log.of(QAccessible::ValueChanged, &bar);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].value.toInt(), 50);
  }
  // The value interface reports the same 50 that was sent in the event.
  EXPECT_EQ(iface(&bar)->valueInterface()->currentValue().toInt(), 50);

  ResultBanner banner(BannerLook{});
  banner.setText(QStringLiteral("Moved Beta to the Trash"), QStringLiteral("2 items · 301 MB."));
  banner.resize(500, 80);
  banner.show();
  // An empty problem list means the audit finds nothing wrong with the banner.
  EXPECT_EQ(probe::lines(probe::accessibilityProblems(&banner)), "");
  // A notification, read by its title, then by the sentence it shows (a
  // reader reads on into the texts a notification holds).
  EXPECT_EQ(iface(&banner)->role(), QAccessible::Notification);
  EXPECT_EQ(iface(&banner)->text(QAccessible::Name), "Moved Beta to the Trash");
  // The message is a child text named "bannerMessage", which a reader reads on into after the
  // banner's title.
  EXPECT_EQ(iface(banner.findChild<QWidget*>("bannerMessage"))->text(QAccessible::Name), "2 items · 301 MB.");
  // With no title, the banner's name falls back to its message.
  banner.setText(std::nullopt, QStringLiteral("Couldn't quit Slack."));
  EXPECT_EQ(iface(&banner)->text(QAccessible::Name), "Couldn't quit Slack.");
  QAccessibleInterface* close = iface(banner.dismissButton());
  EXPECT_EQ(close->role(), QAccessible::Button);
  EXPECT_EQ(close->text(QAccessible::Name), "Close");
  QSignalSpy dismissed(&banner, &ResultBanner::dismissed);
  // Pressing the close button through its accessibility action emits dismissed once, just like a
  // click.
  close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(dismissed.count(), 1);
}

// What a reader presents of a notification: each time it becomes showing.
std::vector<tidewell::testing::HeardEvent> news(const tidewell::testing::AccessibleEventLog& log,
                                                const QWidget* banner) {
  // Only ObjectShow events whose role is Notification count, because those are what a reader
  // presents.
  std::vector<tidewell::testing::HeardEvent> shown = log.of(QAccessible::ObjectShow, banner);
  std::erase_if(shown, [](const auto& e) { return e.role != QAccessible::Notification; });
  return shown;
}

TEST(AccessibleKit, ABannerIsNewsWhenItComesIntoViewAndWhenItsMessageChangesNotBefore) {
  QWidget screen;
  auto* column = new QHBoxLayout(&screen);
  auto* place = new MessageBanner(BannerLook{});
  column->addWidget(place);
  screen.resize(600, 120);
  tidewell::testing::AccessibleEventLog log;
  // A message that arrives while the screen is not shown says nothing yet.
  place->setMessage(QStringLiteral("Asked Slack to quit. Its memory frees as it closes."));
  EXPECT_TRUE(news(log, place->banner()).empty());
  // Once the screen shows and settles, the waiting message is told exactly once.
  screen.show();
  probe::settle();
  std::vector<tidewell::testing::HeardEvent> told = news(log, place->banner());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].name, "Asked Slack to quit. Its memory frees as it closes.");
  // The next message in the banner on screen.
  place->setMessage(QStringLiteral("Slack wouldn't quit. It may have unsaved work open."));
  told = news(log, place->banner());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1].name, "Slack wouldn't quit. It may have unsaved work open.");
  // The same message again is no news.
  place->setMessage(QStringLiteral("Slack wouldn't quit. It may have unsaved work open."));
  EXPECT_EQ(news(log, place->banner()).size(), 2u);
}

TEST(AccessibleKit, TheAuditFindsAGaugeThatReportsANumberItDoesNotShow) {
  QWidget gauge;
  gauge.setAccessibleName(QStringLiteral("used"));
  design::GaugeReading reading{73, QStringLiteral("73%")};
  // The lambda captures reading by reference, so each later assignment changes what the gauge
  // reports without setting it again.
  design::setAccessibleReading(&gauge, [&reading] { return reading; });
  gauge.show();
  EXPECT_EQ(probe::lines(probe::accessibilityProblems(&gauge)), "");
  // The value 74 no longer matches the shown "73%", and the audit reports it with the text "gauge
  // whose value 74".
  reading = {74, QStringLiteral("73%")};
  EXPECT_NE(probe::lines(probe::accessibilityProblems(&gauge)).find("gauge whose value 74"),
            std::string::npos);
  // The text "12% in use" begins with the same number as the value 12, and the audit accepts it
  // with no problems.
  reading = {12, QStringLiteral("12% in use")};
  EXPECT_EQ(probe::lines(probe::accessibilityProblems(&gauge)), "");
}

}  // namespace
}  // namespace tidewell::screens
