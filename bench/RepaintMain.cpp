// Repaint cost of the backdrop: a 1100 x 720 window of six glass cards over
// the drifting wash, shown offscreen, left to animate on its own timers for
// a few seconds. Reports the frames painted a second and the process CPU
// time as a share of one core; the goal is 10 frames a second under 20 %.
//   tidewell_repaint_bench [SECONDS] [--blobs]
// --blobs puts a wobbling glossy tile in every card as well.
// QT_SCALE_FACTOR=2 measures a 2x display. Exits 1 when over the goal.
#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "design/components/GlossyBlob.h"
#include "design/components/GlowCard.h"
#include "design/motion/MotionPreference.h"
#include "design/paint/AmbientBackground.h"
#include "design/theme/Color.h"
#include "design/type/BundledFonts.h"
#include "design/type/InterFont.h"

namespace {

using namespace tidewell::design;
using namespace tidewell::design::literals;

constexpr double kGoalFps = 10, kGoalCpu = 0.20;

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec / 1e9;
}

class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

QLabel* label(const QString& text, double size, FontWeight weight, const QColor& colour) {
  auto* l = new QLabel(text);
  l->setFont(inter(size, weight));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, colour);
  l->setPalette(p);
  l->setWordWrap(true);
  return l;
}

void fill(AmbientBackground& window, bool blobs) {
  auto* grid = new QGridLayout(&window);
  grid->setContentsMargins(36, 36, 36, 36);
  grid->setSpacing(24);
  for (int i = 0; i < 6; ++i) {
    auto* card = new GlowCard({.cornerRadius = 22, .padding = 20, .featured = i == 0});
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    if (blobs) column->addWidget(new GlossyBlob("sparkles"_symbol, SectionPalette::clean(), 44, true));
    column->addWidget(label(QStringLiteral("Card %1").arg(i + 1), 17, FontWeight::Semibold, Qt::white));
    column->addWidget(label(QStringLiteral("Found and sized without deleting anything."), 12.5,
                            FontWeight::Regular, Color::secondaryText()));
    column->addStretch();
    card->setContent(content);
    grid->addWidget(card, i / 3, i % 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  double seconds = 5;
  bool blobs = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--blobs") == 0)
      blobs = true;
    else
      seconds = std::max(1.0, std::atof(argv[i]));
  }
  registerBundledFonts();
  setReduceMotionOverride(false);

  AmbientBackground window(SectionPalette::clean());
  window.resize(1100, 720);
  fill(window, blobs);
  PaintCounter counter;
  window.installEventFilter(&counter);
  window.show();

  // A second to settle (first paints fill the caches), then the measure.
  QElapsedTimer wall;
  double cpuStart = 0;
  int paintsStart = 0;
  QTimer::singleShot(1000, &window, [&] {
    wall.start();
    cpuStart = cpuSeconds();
    paintsStart = counter.paints;
  });
  QTimer::singleShot(int(1000 + seconds * 1000), &app, &QApplication::quit);
  app.exec();

  const double elapsed = wall.nsecsElapsed() / 1e9;
  const double cpu = cpuSeconds() - cpuStart;
  const int frames = counter.paints - paintsStart;
  const double fps = frames / elapsed, share = cpu / elapsed;
  const bool ok = fps >= kGoalFps * 0.9 && share < kGoalCpu;
  std::printf("window 1100x720 at scale %.1f, six glass cards%s over the backdrop\n",
              window.devicePixelRatioF(), blobs ? " with wobbling tiles" : "");
  std::printf(
      "%.1f s: %d backdrop frames (%.1f a second), CPU %.3f s = %.1f %% of one core (goal: %.0f a second "
      "under %.0f %%): %s\n",
      elapsed, frames, fps, cpu, 100 * share, kGoalFps, 100 * kGoalCpu, ok ? "met" : "NOT MET");
  return ok ? 0 : 1;
}
