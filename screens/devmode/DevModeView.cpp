/*
 * Drives the Dev Mode screen from its model's phase. devModePageOf maps each phase to a page, and
 * makePage builds that page and turns its signals into model operations through modelCall.
 * refreshPage runs on every changed() and whenever a page is shown, pushing the model's values
 * into the review or the results page. The only state the screen keeps is viewing_. viewedGroup
 * resolves it against a rail rebuilt from the model's lists on each call.
 */
#include "screens/devmode/DevModeView.h"

#include "design/theme/Color.h"
#include "models/devmode/DevModeViewModel.h"
#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/ScanProgress.h"
#include "screens/common/views/ScanIntro.h"
#include "screens/devmode/DevModeResultsPage.h"
#include "screens/devmode/DevModeReviewPage.h"
#include "screens/devmode/DevModeScanningPage.h"

namespace tidewell::screens {

using namespace design::literals;
using models::DevModeViewModel;
using Model = DevModeViewModel;
using Phase = Model::Phase;

// Cleaning and done both reach the return after the switch, and so does any value not listed.
DevModePage devModePageOf(Phase phase) {
  switch (phase) {
    case Phase::idle:
      return DevModePage::start;
    case Phase::scanning:
      return DevModePage::scanning;
    case Phase::review:
      return DevModePage::review;
    case Phase::cleaning:
    case Phase::done:
      break;
  }
  return DevModePage::results;
}

DevModeView::DevModeView(std::shared_ptr<DevModeViewModel> model, ScreenServices services, QWidget* parent)
    : SectionScreen(std::move(model), parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("devModeView"));
  // Every changed() pushes the model's values again into the page shown now.
  connect(model_.get(), &DevModeViewModel::changed, this, &DevModeView::refreshPage);
  followPhase();
}

std::vector<RailGroup> DevModeView::railGroups() const {
  // Built afresh from the model on each call; nothing is cached.
  return DevModeRail::railGroups(model_->items(), model_->models());
}

std::optional<RailGroup> DevModeView::viewedGroup() const {
  auto rail = railGroups();
  // DevModeRail::viewedGroup yields an index into rail or nothing. The group is moved out because
  // rail is a local copy.
  const auto at = DevModeRail::viewedGroup(rail, viewing_);
  if (!at) return std::nullopt;
  return std::move(rail[*at]);
}

std::set<std::string> DevModeView::viewedIDs() const {
  const std::optional<RailGroup> viewed = viewedGroup();
  return viewed ? DevModeRail::itemIDs(*viewed) : std::set<std::string>{};
}

void DevModeView::view(const std::string& groupId) {
  // Any id is stored, even one not in the rail now, and handed to the review as it stands.
  viewing_ = groupId;
  refreshPage();
}

// A page is refreshed each time it is shown, whether or not it was just replaced.
void DevModeView::phaseShown(DevModePage, bool) { refreshPage(); }

void DevModeView::refreshPage() {
  // Only the review and the results take values; the start and scanning pages get nothing here.
  if (auto* review = qobject_cast<DevModeReviewPage*>(page())) {
    review->setValues({model_->items(), model_->models(), model_->totalBytes(), model_->modelBytes(),
                       model_->selectedItems().size(), model_->selectedBytes(), viewing_});
  } else if (auto* results = qobject_cast<DevModeResultsPage*>(page())) {
    showOutcome(results);
  }
}

void DevModeView::showOutcome(DevModeResultsPage* results) {
  // The cleaning flag is true only in Phase::cleaning; in done, the freed size and the failures
  // are shown.
  results->setOutcome(model_->phase() == Phase::cleaning, model_->freedBytes(), model_->failedTitles());
}

QWidget* DevModeView::makePage(DevModePage page) {
  switch (page) {
    case DevModePage::start:
      return makeScanIntro(
          {"hammer.fill"_symbol, QStringLiteral("Scan Dev & AI"),
           QStringLiteral("Every build, install and prompt leaves artifacts behind. Tidewell Mac "
                          "clears only what your tools can rebuild on their own."),
           textLook(12.5, design::FontWeight::Regular, design::Color::secondaryText()).lines(0).centred(),
           QStringLiteral("Dev tools and AI apps quietly hoard tens of gigabytes.")},
          "idleView");
    case DevModePage::scanning:
      // The scanning page is made over the model's progress and tied to the model by
      // followScanProgress.
      return followScanProgress(new DevModeScanningPage(model_->scanProgress()), model_);
    case DevModePage::review:
      return makeReview();
    case DevModePage::results:
      break;
  }
  // It comes with its outcome: a reader hears that as it appears.
  auto* results = new DevModeResultsPage;
  // Filled before it is returned, so it carries its outcome when it first appears.
  showOutcome(results);
  // Done calls reset on the model.
  connect(results, &DevModeResultsPage::doneClicked, this, modelCall(model_, [](Model& m) { m.reset(); }));
  return results;
}

DevModeReviewPage* DevModeView::makeReview() {
  // An item's pick, matched by its row id; a binding that outlives the
  // model reads false and writes nothing.
  auto* review = new DevModeReviewPage([model = model_](const engine::CleanupItem& item) -> BoolBinding {
    // The id is copied by value, so the read and write lambdas do not depend on the item after
    // this call.
    const std::string id = item.target.id;
    return {modelRead<bool>(model, false, [id](Model& m) { return m.isSelected(id); }),
            modelCall<bool>(model, [id](Model& m, bool on) { m.setSelected(id, on); })};
  });
  connect(review, &DevModeReviewPage::safeOnlyClicked, this,
          modelCall(model_, [](Model& m) { m.selectSafeOnly(); }));
  connect(review, &DevModeReviewPage::allClicked, this,
          modelCall(model_, [](Model& m) { m.selectAll(true); }));
  connect(review, &DevModeReviewPage::noneClicked, this,
          modelCall(model_, [](Model& m) { m.selectAll(false); }));
  connect(review, &DevModeReviewPage::rescanClicked, this, modelCall(model_, [](Model& m) { m.scan(); }));
  connect(review, &DevModeReviewPage::viewRequested, this, &DevModeView::view);
  // The group is looked up by id in the model's current lists. Its boxPicks value is set on all of
  // its item ids, and an id no longer present changes nothing.
  connect(review, &DevModeReviewPage::groupBoxClicked, this,
          modelCall<const std::string&>(model_, [](Model& m, const std::string& id) {
            // The group as it stands when its box is tapped.
            for (const auto& now : DevModeRail::railGroups(m.items(), m.models()))
              if (now.id == id) m.setSelected(DevModeRail::boxPicks(now), DevModeRail::itemIDs(now));
          }));
  // "Smart", "All" and "None" pick within the group shown when pressed.
  connect(review, &DevModeReviewPage::groupSafeOnlyClicked, this,
          modelCall(model_, [this](Model& m) { m.selectSafeOnly(viewedIDs()); }));
  // viewedIDs() is read when the button is pressed; with an empty rail it is empty, and so the
  // pick touches no items.
  connect(review, &DevModeReviewPage::groupAllClicked, this,
          modelCall(model_, [this](Model& m) { m.setSelected(true, viewedIDs()); }));
  connect(review, &DevModeReviewPage::groupNoneClicked, this,
          modelCall(model_, [this](Model& m) { m.setSelected(false, viewedIDs()); }));
  connect(review, &DevModeReviewPage::revealRequested, this, [this](const engine::AIModelStore& store) {
    // The store's revealURL is handed to the window's revealer.
    services_.revealer->reveal(QString::fromStdString(store.revealURL));
  });
  connect(review, &DevModeReviewPage::cleanClicked, this, modelCall(model_, [](Model& m) { m.clean(); }));
  return review;
}

}  // namespace tidewell::screens
