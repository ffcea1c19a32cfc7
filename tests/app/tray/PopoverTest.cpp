/*
 * Tests the tray popover's three parts. popoverPosition is a pure function that places a popover
 * of a given size under or above the tray icon, or at the pointer when no icon rect is known, and
 * keeps it inside one screen. PopoverToggle turns a click, the popover's visibility and a
 * millisecond time into Show, Close or Nothing. PopoverWindow calls its content factory on every
 * open, drops that content when dismissed, and emits closed. The placement and toggle checks need
 * no widgets, while the window checks open with an empty anchor and the pointer at (50, 50).
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app/tray/PopoverPlacement.h"
#include "app/tray/PopoverToggle.h"
#include "app/tray/PopoverWindow.h"
#include "design/components/PillButton.h"

namespace tidewell::app {
namespace {

TEST(PopoverPlacement, UnderTheIconElseThePointerAlwaysOnScreen) {
  const QRect screen(0, 0, 1920, 1080);
  const QSize size(300, 400);
  struct Case {
    const char* name;
    QRect anchor;
    QPoint cursor;
    QPoint expected;
  };
  // Expected x is the anchor's QRect::center().x() less half the width: (1000 + 1023) / 2 = 1011,
  // minus 150, gives 861. Near the right edge, 1909 − 150 + 300 would pass 1920, so x is pulled
  // back to 1620. An icon on a bottom panel has no room below, so the popover ends kPopoverGap
  // above it. Without an anchor, the pointer takes the icon's place.
  const Case cases[] = {
      {"under a top-panel icon", {1000, 0, 24, 24}, {5, 5}, {861, 24 + kPopoverGap}},
      {"near the right edge", {1900, 0, 20, 24}, {}, {1920 - 300, 24 + kPopoverGap}},
      {"near the left edge", {0, 0, 20, 24}, {}, {0, 24 + kPopoverGap}},
      {"bottom panel: above the icon", {1000, 1056, 24, 24}, {}, {861, 1056 - kPopoverGap - 400}},
      {"no icon geometry: at the pointer", {}, {700, 300}, {550, 300 + kPopoverGap}},
      {"pointer in a corner", {}, {1919, 1079}, {1620, 1079 - kPopoverGap - 400}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(popoverPosition(c.anchor, c.cursor, size, screen), c.expected) << c.name;

  // A second screen to the right, and a screen too small for the popover.
  EXPECT_EQ(popoverPosition({}, {1930, 10}, size, {1920, 0, 1280, 1024}), QPoint(1920, 10 + kPopoverGap));
  // A 200×300 screen cannot hold a 300×400 popover, and the expectation puts it at the screen's
  // top-left.
  EXPECT_EQ(popoverPosition({}, {100, 100}, size, {0, 0, 200, 300}), QPoint(0, 0));
}

TEST(PopoverToggle, AClickRightAfterClosingOnlyCloses) {
  PopoverToggle toggle;
  using A = PopoverToggle::Action;
  EXPECT_EQ(toggle.onClick(false, 1000), A::Show);
  EXPECT_EQ(toggle.onClick(true, 1100), A::Close);
  toggle.noteClosed(2000);  // focus lost as the tray is clicked
  // After noteClosed(2000), clicks up to 249 ms later are swallowed, so the click that took focus
  // away and closed the popover does not reopen it. From 250 ms on, a click shows it again.
  EXPECT_EQ(toggle.onClick(false, 2000), A::Nothing);
  EXPECT_EQ(toggle.onClick(false, 2249), A::Nothing);
  EXPECT_EQ(toggle.onClick(false, 2250), A::Show);
  EXPECT_EQ(toggle.onClick(false, 1999), A::Show);  // a clock that went back guards nothing
}

TEST(PopoverWindow, EachShowingBuildsFreshContentAndClosingDiscardsIt) {
  int built = 0;
  QPointer<QAbstractButton> closeInContent;
  // The factory receives the host so its content can dismiss it; built counts the calls and
  // closeInContent tracks the latest button.
  PopoverWindow popover([&](PopoverWindow& host) {
    ++built;
    auto* content = new QPushButton(QStringLiteral("content %1").arg(built));
    content->setFixedSize(300, 200);
    QObject::connect(content, &QAbstractButton::clicked, &host, &PopoverWindow::dismiss);
    closeInContent = content;
    return content;
  });
  int closed = 0;
  QObject::connect(&popover, &PopoverWindow::closed, &popover, [&] { ++closed; });

  popover.open({}, {50, 50});
  ASSERT_TRUE(popover.isVisible());
  QPointer<QWidget> first = popover.content();
  ASSERT_TRUE(first);
  // The window takes its size from the content's fixed 300×200.
  EXPECT_EQ(popover.size(), QSize(300, 200));
  EXPECT_TRUE(popover.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(popover.windowFlags().testFlag(Qt::Tool));

  closeInContent->click();
  EXPECT_FALSE(popover.isVisible());
  EXPECT_EQ(closed, 1);
  // The old content is freed by a deferred delete, and delivering DeferredDelete here lets the
  // QPointer go null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(first);

  popover.open({}, {50, 50});
  // Reopening calls the factory again rather than reusing the first content.
  EXPECT_EQ(built, 2);
  EXPECT_NE(popover.content(), nullptr);
  popover.dismiss();
  // dismiss clears content() at once, before any deferred deletion has run.
  EXPECT_EQ(popover.content(), nullptr);
  EXPECT_EQ(closed, 2);
}

TEST(PopoverWindow, EscapeClosesItWhereverTheFocusIsInside) {
  QPointer<QAbstractButton> button;
  PopoverWindow popover([&](PopoverWindow&) {
    auto* content = new QWidget;
    content->setFixedSize(300, 200);
    auto* column = new QVBoxLayout(content);
    button = new design::PillButton({QStringLiteral("Scan My Mac"), std::nullopt}, {});
    column->addWidget(button);
    return content;
  });
  int closed = 0;
  QObject::connect(&popover, &PopoverWindow::closed, &popover, [&] { ++closed; });
  popover.open({}, {50, 50});
  ASSERT_TRUE(button);
  button->setFocus(Qt::TabFocusReason);
  // Escape is sent to the focused inner button, not to the window, so the popover must act on a
  // key that reached one of its children.
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_FALSE(popover.isVisible());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace tidewell::app
