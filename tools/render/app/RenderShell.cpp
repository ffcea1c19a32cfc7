// Renders the shell's content offscreen into OUTDIR: the tray popover
// (measured, and before its first measurement), the welcome card, a frame
// of the intro, and About on its own and as the sheet over a window.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

#include "app/AppBridge.h"
#include "app/about/AboutSheet.h"
#include "app/about/AboutView.h"
#include "app/firstrun/IntroClock.h"
#include "app/firstrun/IntroPlayer.h"
#include "app/firstrun/IntroRevealView.h"
#include "app/firstrun/OnboardingView.h"
#include "app/introvideo/IntroFrame.h"
#include "app/popover/MenuBarView.h"
#include "app/popover/QuickCard.h"
#include "design/ResourceRoot.h"
#include "design/brand/BrandAsset.h"
#include "design/paint/AmbientBackground.h"
#include "design/type/BundledFonts.h"
#include "models/SettingsStore.h"
#include "platform/qt/KnownNoise.h"

using namespace tidewell;
using namespace tidewell::app;

namespace {

// Every saved image is rendered at twice the widget's logical size.
constexpr double kPixelRatio = 2;

// Shows one fixed picture, as the intro's player would at that moment.
class StillPlayer final : public IntroPlayer {
 public:
  // play and pause do nothing, the duration reports kIntroSeconds, and every currentFrame returns
  // the one image the player was built with.
  explicit StillPlayer(QImage frame) : frame_(std::move(frame)) {}
  void play() override {}
  void pause() override {}
  double durationSeconds() const override { return kIntroSeconds; }
  QImage currentFrame() const override { return frame_; }

 private:
  QImage frame_;
};

// Shows the widget, lets pending events run so its layout settles, renders it over black into a 2x
// image and writes out/name.png. If the write fails, it prints the path to stderr and returns
// false.
bool save(QWidget& widget, const QDir& out, const char* name) {
  widget.show();
  QCoreApplication::processEvents();
  // A 1120 by 740 widget yields a 2240 by 1480 image.
  QImage image((QSizeF(widget.size()) * kPixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(kPixelRatio);
  image.fill(Qt::black);
  widget.render(&image);
  const QString path = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  if (image.save(path)) return true;
  std::fprintf(stderr, "render-shell: could not write %s\n", qPrintable(path));
  return false;
}

// Builds the intro frame for time t. If the wordmark artwork cannot be loaded, the frame is plain
// black.
QImage introFrame(double t) {
  QImage frame(kIntroFrameSize, QImage::Format_RGB32);
  const auto wordmark = design::BrandArtwork::load(design::BrandAsset::Wordmark, design::resourceRoot());
  QPainter painter(&frame);
  if (wordmark)
    paintIntroFrame(painter, QRectF(frame.rect()), *wordmark, t);
  else
    frame.fill(Qt::black);
  return frame;
}

}  // namespace

int main(int argc, char** argv) {
  platform::dropKnownNoise();
  QApplication app(argc, argv);
  // Exactly one argument, the output directory, is accepted; anything else exits with status 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: render-shell OUTDIR\n");
    return 2;
  }
  design::registerBundledFonts();
  const QDir out(QString::fromLocal8Bit(argv[1]));
  // Settings live in a temporary directory that is removed on exit, so renders use only files
  // inside it.
  QTemporaryDir scratch;
  auto settings = models::SettingsStore::atFile(scratch.filePath(QStringLiteral("settings.ini")));
  settings->addFreedBytes(12'480'000'000);
  AppBridge bridge;
  // Counts the saves that fail; any failure makes the exit status 1.
  int failed = 0;

  {
    // A 500 GB disk with 61.23 GB left; the Apps card under the pointer.
    MenuBarView popover(bridge, {[] {
                                   return platform::VolumeCapacity{61'234'567'890, 494'384'795'648};
                                 },
                                 settings});
    popover.findChild<QuickCard*>(QStringLiteral("quickCard:Apps"))->setHovering(true);
    failed += !save(popover, out, "shell-popover");
  }
  {
    // The first moment of a showing whose reading failed, nothing freed yet.
    auto empty = models::SettingsStore::atFile(scratch.filePath(QStringLiteral("empty.ini")));
    // An empty optional stands for a capacity reading that failed. The fresh empty.ini has no
    // freed bytes recorded.
    MenuBarView popover(bridge, {[] { return std::optional<platform::VolumeCapacity>(); }, empty});
    failed += !save(popover, out, "shell-popover-unmeasured");
  }
  {
    OnboardingView onboarding;
    onboarding.resize(1120, 740);
    failed += !save(onboarding, out, "shell-onboarding");
  }
  {
    // The factory hands the reveal a player frozen on the frame for 3.2 s, so the capture is the
    // same on every run.
    IntroRevealView intro([] { return std::make_unique<StillPlayer>(introFrame(3.2)); },
                          IntroClock::system());
    intro.resize(1120, 740);
    failed += !save(intro, out, "shell-intro");
  }
  {
    AboutView about([](const QUrl&) {});
    failed += !save(about, out, "shell-about");
  }
  {
    design::AmbientBackground window(design::SectionPalette::clean());
    window.resize(1120, 740);
    // The sheet is presented over the window, so saving the window captures both.
    AboutSheet sheet(&window, [](const QUrl&) {});
    sheet.present();
    failed += !save(window, out, "shell-about-sheet");
  }
  return failed ? 1 : 0;
}
