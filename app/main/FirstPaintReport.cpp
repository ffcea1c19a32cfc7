/*
 * An application-wide event filter waits for the first paint of any widget inside a MainWindow,
 * prints the first-paint line, then watches only that window. From there it counts the window's
 * update requests once the settle time has passed. The quit countdown starts at once, when a Smart
 * Scan reaches done, or when Get Started is pressed. The filter is parented to the application and
 * lives until the process quits.
 */
#include "app/main/FirstPaintReport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "app/AppBridge.h"
#include "app/MainWindow.h"
#include "app/firstrun/OnboardingCard.h"
#include "app/firstrun/OnboardingView.h"
#include "app/root/ContentView.h"
#include "design/components/PillButton.h"
#include "models/smartscan/SmartScanController.h"
#include "platform/core/PeakMemory.h"

namespace tidewell::app {

namespace {

// The window settles a second after its first frame; the done screen of a
// Smart Scan counts its total up for two seconds first.
constexpr int kSettleMs = 1000;
constexpr int kSmartScanSettleMs = 3000;

// Wall-clock nanoseconds since 1970: tv_sec times 10^9 plus tv_nsec, e.g. 2 s and 5 ns give
// 2000000005.
long long realtimeNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

class FirstPaintFilter : public QObject {
 public:
  FirstPaintFilter(int quitAfterMs, bool awaitSmartScan, bool welcomeCard)
      : QObject(QCoreApplication::instance()),
        quitAfterMs_(quitAfterMs),
        awaitSmartScan_(awaitSmartScan),
        welcomeCard_(welcomeCard) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // An update request of the window counts as a frame only after countDown started and settleMs
    // has passed since then; e.g. quitting after 5000 ms with the 1000 ms settle counts the last
    // 4000 ms.
    if (event->type() == QEvent::UpdateRequest && watched == window_ && counting_.isValid() &&
        counting_.elapsed() >= settleMs())
      ++frames_;
    // Once window_ is set, every event passes on untouched after the frame count; before that only
    // widget paints are checked.
    if (window_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* window = qobject_cast<MainWindow*>(static_cast<QWidget*>(watched)->window());
    if (!window) return false;
    window_ = window;
    // From now on only the window's own events are looked at.
    QCoreApplication::instance()->removeEventFilter(this);
    window->installEventFilter(this);
    // Told once the whole frame is painted and flushed, back in the loop.
    QTimer::singleShot(0, this, [this] {
      std::fprintf(stderr, "first-paint %lld %ld\n", realtimeNs(), platform::peakResidentKib());
      std::fflush(stderr);
      if (welcomeCard_) return tellWelcomeCard();
      if (!awaitSmartScan_) return countDown();
      auto* content = window_ ? qobject_cast<ContentView*>(window_->content()) : nullptr;
      if (!content) return countDown();
      models::SmartScanController* scan = content->models().smartScan.get();
      connect(scan, &models::SmartScanController::phaseChanged, this, [this, scan] {
        // Only the first change into done starts the count; a valid counting_ marks it as already
        // started.
        if (scan->phase() != models::SmartScanController::Phase::done || counting_.isValid()) return;
        std::fprintf(stderr, "smart-scan-done %lld\n", realtimeNs());
        std::fflush(stderr);
        countDown();
      });
    });
    return false;
  }

 private:
  void countDown() {
    counting_.start();
    QTimer::singleShot(quitAfterMs_, QCoreApplication::instance(), [this] {
      // The second number is the counted span, never negative: e.g. 500 ms with the 1000 ms settle
      // gives 0.
      std::fprintf(stderr, "frames %d %d\n", frames_, std::max(0, quitAfterMs_ - settleMs()));
      std::fflush(stderr);
      QCoreApplication::quit();
    });
  }

  int settleMs() const { return awaitSmartScan_ ? kSmartScanSettleMs : kSettleMs; }

  // Where "Get Started" is on the screen, for the benchmark to click it as
  // a person would; the count down starts from the press.
  void tellWelcomeCard() {
    auto* content = window_ ? qobject_cast<ContentView*>(window_->content()) : nullptr;
    OnboardingView* onboarding = content ? content->onboarding() : nullptr;
    if (!onboarding) {
      std::fprintf(stderr, "welcome-card none\n");
      std::fflush(stderr);
      return countDown();
    }
    OnboardingCard* card = onboarding->card();
    const QRect cardRect(card->mapToGlobal(QPoint(0, 0)), card->size());
    QWidget* button = card->getStartedButton();
    const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    std::fprintf(stderr, "welcome-card %d %d %d %d %d %d %d %d\n", cardRect.x(), cardRect.y(),
                 cardRect.width(), cardRect.height(), buttonRect.x(), buttonRect.y(), buttonRect.width(),
                 buttonRect.height());
    std::fflush(stderr);
    // The countdown starts from the press itself, not from the first frame.
    connect(card->getStartedButton(), &QAbstractButton::clicked, this, [this] { countDown(); });
  }

  int quitAfterMs_;
  bool awaitSmartScan_;
  bool welcomeCard_;
  QPointer<MainWindow> window_;
  QElapsedTimer counting_;
  int frames_ = 0;
};

}  // namespace

void reportFirstPaintWhenAsked() {
  const char* asked = std::getenv("TIDEWELL_BENCH_FIRST_PAINT");
  // Unset or empty installs nothing; a negative value or one atoi cannot read becomes 0, so the
  // app quits right after the first frame.
  if (!asked || !*asked) return;
  const char* section = std::getenv("TIDEWELL_BENCH_SECTION");
  const char* smartScan = std::getenv("TIDEWELL_BENCH_SMART_SCAN");
  // Only exactly "1" turns on the Smart Scan and welcome-card modes.
  const bool scan = smartScan && std::string_view(smartScan) == "1";
  const char* welcomeCard = std::getenv("TIDEWELL_BENCH_WELCOME_CARD");
  const bool tellCard = welcomeCard && std::string_view(welcomeCard) == "1";
  // Set on the shared bridge here, before main calls launch() to build the window.
  if (section && *section) AppBridge::shared().pendingSection = QString::fromUtf8(section);
  if (scan) AppBridge::shared().autoStartScan = true;
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintFilter(std::max(0, std::atoi(asked)), scan, tellCard));
}

}  // namespace tidewell::app
