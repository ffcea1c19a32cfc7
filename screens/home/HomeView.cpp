/*
 * Chooses and builds the Home section's page from the Smart Scan controller's phase: Home while
 * idle, the scan page otherwise. makeHomePage and makeSmartScanPage each build a page from a
 * snapshot taken at the clock's current time. They rebuild that snapshot whenever a model they
 * watch reports a change, and they route the page's buttons to model operations through modelCall.
 * Every connection uses the page as its context object. HomeView, a SectionScreen over the
 * controller, asks makePage for the page of the current phase and forwards toolRequested from
 * either page. phaseShown plays an entrance only when one page replaces another.
 */
#include "screens/home/HomeView.h"

#include "screens/common/ModelCall.h"
#include "screens/common/views/Entrance.h"
#include "screens/home/HomePage.h"
#include "screens/smartscan/SmartScanPage.h"

namespace tidewell::screens {

using Controller = models::SmartScanController;
using Phase = Controller::Phase;

// Every phase other than idle maps to the scan page, including a finished run that is showing its
// result.
HomeViewPage homeViewPageOf(Phase phase) {
  return phase == Phase::idle ? HomeViewPage::home : HomeViewPage::smartScan;
}

HomePage* makeHomePage(const HomeModels& models, const models::Clock& clock) {
  auto* page = new HomePage(homeSnapshot(models, clock.now()));
  // The lambda holds its own copies of models and clock. Each run reads clock.now() again, so the
  // reminder texts are measured from the moment of the change.
  const auto refresh = [page, models, clock] { page->setHome(homeSnapshot(models, clock.now())); };
  QObject::connect(models.smartScan.get(), &models::FeatureModel::changed, page, refresh);
  QObject::connect(models.permissions.get(), &models::FeatureModel::changed, page, refresh);
  QObject::connect(models.theme.get(), &design::ThemeEngine::paletteChanged, page, refresh);
  QObject::connect(models.settings.get(), &models::SettingsStore::valueChanged, page,
                   [refresh](const QString& key) {
                     // Only a change to the total freed bytes or to the last cleanup time rebuilds
                     // the page; any other settings key is ignored.
                     if (key == models::SettingsStore::totalFreedBytesKey ||
                         key == models::SettingsStore::lastCleanupAtKey)
                       refresh();
                   });

  using models::PermissionsModel;
  // Each of the page's buttons runs one operation on one model. Because the page is the context
  // object, these connections end when the page is destroyed.
  QObject::connect(page, &HomePage::scanClicked, page,
                   modelCall(models.smartScan, [](Controller& c) { c.start(); }));
  QObject::connect(
      page, &HomePage::openSettingsClicked, page,
      modelCall(models.permissions, [](PermissionsModel& p) { p.openFullDiskAccessSettings(); }));
  QObject::connect(page, &HomePage::revealAppClicked, page,
                   modelCall(models.permissions, [](PermissionsModel& p) { p.revealAppInFinder(); }));
  return page;
}

SmartScanPage* makeSmartScanPage(const std::shared_ptr<Controller>& controller, const models::Clock& clock) {
  auto* page = new SmartScanPage(smartScanSnapshot(*controller, clock.now()));
  // Each controller change rebuilds the scan snapshot from the controller itself, with the current
  // time.
  QObject::connect(controller.get(), &models::FeatureModel::changed, page,
                   modelCall(controller, [page, clock](Controller& c) {
                     page->setScan(smartScanSnapshot(c, clock.now()));
                   }));
  // "Stop": the controller abandons the run and finishes; the done block's
  // entrance is the page's part of the change.
  QObject::connect(page, &SmartScanPage::stopClicked, page, modelCall(controller, [](Controller& c) {
                     // The isRunning check makes a Stop that arrives after the run has ended do
                     // nothing.
                     if (c.isRunning()) c.requestStop();
                   }));
  // "Home": the controller back to idle, once the run is over.
  QObject::connect(page, &SmartScanPage::homeClicked, page, modelCall(controller, [](Controller& c) {
                     if (!c.isRunning()) c.reset();
                   }));
  return page;
}

// followPhase runs last, after models_ and clock_ hold their values, because makePage reads both.
HomeView::HomeView(HomeModels models, models::Clock clock, QWidget* parent)
    : SectionScreen(models.smartScan, parent), models_(std::move(models)), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("homeView"));
  followPhase();
}

// Each call builds a new page from the current models. The Home page is the fallback for any value
// other than smartScan.
QWidget* HomeView::makePage(HomeViewPage page) {
  if (page == HomeViewPage::smartScan) {
    auto* scan = makeSmartScanPage(models_.smartScan, clock_);
    connect(scan, &SmartScanPage::toolRequested, this, &HomeView::toolRequested);
    return scan;
  }
  auto* home = makeHomePage(models_, clock_);
  connect(home, &HomePage::toolRequested, this, &HomeView::toolRequested);
  return home;
}

// Without a replacement nothing plays. The scan page enters over kSmartScanChangeSeconds, and the
// Home page enters over kHomeReturnSeconds (0.35).
void HomeView::phaseShown(HomeViewPage shown, bool replaced) {
  if (replaced)
    Entrance::play(page(), shown == HomeViewPage::smartScan ? kSmartScanChangeSeconds : kHomeReturnSeconds);
}

}  // namespace tidewell::screens
