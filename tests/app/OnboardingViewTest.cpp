#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>
#include <vector>

#include "app/firstrun/OnboardingCard.h"
#include "app/firstrun/OnboardingView.h"
#include "design/components/PillButton.h"
#include "design/motion/Easing.h"
#include "screens/common/views/TextLabel.h"

namespace tidewell::app {
namespace {

TEST(OnboardingView, GetStartedFinishesOnceWithTheIntroAndLaterPressesAreIgnored) {
  OnboardingView view;
  view.resize(1060, 680);
  view.show();
  QSignalSpy finished(&view, &OnboardingView::finished);
  auto* button = view.card()->getStartedButton();
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished.at(0).at(0).toBool(), true);
  // The card is fading out; a second press must not start the intro again.
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(view.hasFinished());
}

TEST(OnboardingView, TheCardKeepsItsWidthAtTheSmallestWindowAndCentresOnIt) {
  OnboardingView view;
  view.resize(1060, 680);
  view.show();
  QCoreApplication::processEvents();
  const QRect card = view.card()->geometry();
  EXPECT_EQ(card.width(), 480);
  EXPECT_NEAR(card.center().x(), 530, 1);
  EXPECT_NEAR(card.center().y(), 340, 1);
  // The tagline wraps within 360 points and is shown whole.
  auto* tagline = view.findChild<screens::TextLabel*>("tagline");
  ASSERT_NE(tagline, nullptr);
  EXPECT_LE(tagline->width(), 360);
  EXPECT_GE(tagline->height(), tagline->heightForWidth(tagline->width()));
  // The button's label is 220 wide, plus 18 on each side.
  EXPECT_EQ(view.card()->getStartedButton()->width(), 256);
}

// What the window repaints while the view fades: the view's opacity at each
// paint of the window's place under it.
class PaintedOpacities : public QObject {
 public:
  PaintedOpacities(QWidget* window, OnboardingView* view) : view_(view) { window->installEventFilter(this); }
  const std::vector<double>& seen() const { return seen_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && view_) seen_.push_back(view_->opacity());
    return false;
  }

 private:
  QPointer<OnboardingView> view_;
  std::vector<double> seen_;
};

// The backdrop is an opaque child covering the whole view, and Qt skips a
// repaint asked for by an effect there: every step of the fade must still
// reach the window, with the card's look as it was.
TEST(OnboardingView, ItsFadeRepaintsTheWindowAtEveryStepAndEndsWithTheView) {
  QWidget window;
  window.resize(1060, 680);
  QPointer<OnboardingView> view = new OnboardingView(&window);
  view->setGeometry(window.rect());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  PaintedOpacities painted(&window, view);

  view->leave(400);
  ASSERT_NE(view->fade(), nullptr);
  EXPECT_EQ(view->fade()->easingCurve(), design::easeInOutCurve());
  EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
  ASSERT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }, 5000));

  int between = 0;
  for (double opacity : painted.seen()) between += opacity > 0 && opacity < 1;
  EXPECT_GE(between, 2) << painted.seen().size() << " paints";
}

}  // namespace
}  // namespace tidewell::app
