/*
 * Builds the Apps screen's pages from the shared model, and the confirmation sheet through an
 * UninstallSheetPresenter made last in the constructor. Each page's signals call the model through
 * modelCall. The list page is kept current by the model's change signals, connected with the page
 * as context so they end with it.
 */
#include "screens/apps/AppsView.h"

#include "screens/apps/AppsListPage.h"
#include "screens/apps/AppsScanningPage.h"
#include "screens/apps/UninstallSheetPresenter.h"
#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/ScanProgress.h"
#include "screens/common/views/ScanIntro.h"

namespace tidewell::screens {

using namespace design::literals;
using Model = models::AppsViewModel;

AppsView::AppsView(std::shared_ptr<Model> model, ScreenServices services, models::Clock clock,
                   QWidget* parent)
    : ScanListScreen(std::move(model), parent), services_(std::move(services)), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("appsView"));
  followPhase();
  sheets_ = new UninstallSheetPresenter(this, model_, services_.icons);
}

// The sheet goes before the pages, quietly: leaving the screen is not the
// user's answer to it.
AppsView::~AppsView() { delete sheets_; }

QWidget* AppsView::makeStart() {
  return makeScanIntro({"square.grid.2x2.fill"_symbol, QStringLiteral("Scan Apps"),
                        QStringLiteral("Find apps you never open. Trash first, undo anytime."),
                        scanIntroCaptionLook().lines(0).centred()},
                       "appsIdle");
}

QWidget* AppsView::makeScanning() {
  return followScanProgress(new AppsScanningPage(model_->scanProgress()), model_);
}

QWidget* AppsView::makeList() {
  // The list gets the model's current sort order up front. Choosing another one only asks the
  // model, and the list follows through sortOrderChanged below.
  auto* list = new AppsListPage(services_.icons, destructiveRed_, model_->sortOrder());
  connect(
      list, &AppsListPage::sortOrderChosen, this,
      modelCall<Model::SortOrder>(model_, [](Model& m, Model::SortOrder order) { m.setSortOrder(order); }));
  // Runs to its end on its own; the sheet opens when the plan is in.
  connect(list, &AppsListPage::uninstallRequested, this,
          modelCall<const engine::InstalledApp&>(
              model_, [](Model& m, const engine::InstalledApp& app) { m.prepareUninstall(app); }));
  connect(list, &AppsListPage::resultDismissed, this,
          modelCall(model_, [](Model& m) { m.setLastResult(std::nullopt); }));

  // Each refresh reads the model anew, so one lambda serves both the first fill below and every
  // later change signal.
  const auto showSummary = [this, list] { list->setSummary(model_->apps().size(), model_->totalBytes()); };
  const auto showApps = [this, list] { list->setApps(model_->sortedApps(), clock_.now()); };
  const auto showResult = [this, list] { list->setLastResult(model_->lastResult()); };
  const auto showBuilding = [this, list] { list->setBuildingPlan(model_->isBuildingPlan()); };
  connect(model_.get(), &Model::appsChanged, list, [showSummary, showApps] {
    showSummary();
    showApps();
  });
  // A new order moves the list's own sort control to match and re-reads sortedApps for the new
  // order.
  connect(model_.get(), &Model::sortOrderChanged, list, [this, list, showApps] {
    list->setSortOrder(model_->sortOrder());
    showApps();
  });
  connect(model_.get(), &Model::lastResultChanged, list, showResult);
  connect(model_.get(), &Model::isBuildingPlanChanged, list, showBuilding);
  // Signals only report changes, so the page is filled once here with the model's current values
  // before it is returned.
  showSummary();
  showApps();
  showResult();
  showBuilding();
  return list;
}

}  // namespace tidewell::screens
