/*
 * Builds the Clean section's three pages from the Clean model and keeps each current. Every page
 * takes a snapshot of the model's values when made, gets a new one on the change signals, and
 * turns its own signals into model operations through modelCall. The start and review pages also
 * follow the settings or volume signals. All connections use the page as context, so they end with
 * the page. cleanPageOf maps the model's phase to a page and makePage builds it.
 */
#include "screens/clean/CleanView.h"

#include "models/SettingsStore.h"
#include "models/VolumeModel.h"
#include "screens/clean/CleanedPage.h"
#include "screens/clean/ReviewPage.h"
#include "screens/clean/ScanPage.h"
#include "screens/common/ModelCall.h"
#include "screens/common/ScanProgress.h"

namespace tidewell::screens {

using engine::CleanupCategory;
using Model = models::CleanupViewModel;

namespace {

// With no settings store the running total reads 0.
ScanPageSnapshot scanSnapshot(const Model& model, const models::SettingsStore* settings) {
  return {model.phase() == Model::Phase::scanning, model.scanProgress(),
          settings ? settings->totalFreedBytes() : 0};
}

ReviewSnapshot reviewSnapshot(const Model& model, int64_t freeBytes) {
  ReviewSnapshot snapshot;
  // One entry per category the model lists, in its order, each with its item count, picked count
  // and bytes.
  for (CleanupCategory category : model.categories())
    snapshot.categories.push_back({category, qsizetype(model.items(category).size()),
                                   qsizetype(model.selectedCount(category)), model.bytes(category)});
  snapshot.itemCount = qsizetype(model.items().size());
  snapshot.selectedCount = qsizetype(model.selectedItems().size());
  snapshot.totalBytes = model.totalBytes();
  snapshot.selectedBytes = model.selectedBytes();
  snapshot.freeBytes = freeBytes;
  return snapshot;
}

CleanedSnapshot cleanedSnapshot(const Model& model) {
  return {model.phase() == Model::Phase::cleaning,
          model.cleanProgress(),
          model.freedBytes(),
          model.failedTitles(),
          model.freeSpaceBefore(),
          model.freeSpaceAfter()};
}

bool isIdle(const Model& model) { return model.phase() == Model::Phase::idle; }

}  // namespace

// Cleaning and done break out of the switch to the trailing return, which also catches a value
// outside the enum, so both get the result page.
CleanPage cleanPageOf(Model::Phase phase) {
  switch (phase) {
    case Model::Phase::idle:
    case Model::Phase::scanning:
      return CleanPage::start;
    case Model::Phase::review:
      return CleanPage::review;
    case Model::Phase::cleaning:
    case Model::Phase::done:
      break;
  }
  return CleanPage::result;
}

ScanPage* makeScanPage(const std::shared_ptr<Model>& model,
                       const std::shared_ptr<models::SettingsStore>& settings) {
  auto* page = followScanProgress(new ScanPage(scanSnapshot(*model, settings.get())), model);
  // One refresh serves both the phase signal and the settings signal below; it rebuilds the whole
  // snapshot from the model it is handed.
  const auto refresh =
      modelCall(model, [page, settings](Model& m) { page->setSnapshot(scanSnapshot(m, settings.get())); });
  QObject::connect(model.get(), &Model::phaseChanged, page, refresh);
  if (settings)
    QObject::connect(settings.get(), &models::SettingsStore::valueChanged, page,
                     [refresh](const QString& key) {
                       // Only a change of the totalFreedBytes key refreshes; other settings leave
                       // the page alone.
                       if (key == QLatin1String(models::SettingsStore::totalFreedBytesKey)) refresh();
                     });
  QObject::connect(page, &ScanPage::scanClicked, page, modelCall(model, [](Model& m) { m.scan(); }));
  return page;
}

ReviewPage* makeReviewPage(const std::shared_ptr<Model>& model,
                           const std::shared_ptr<models::VolumeModel>& volume) {
  // A chip reads its item's pick from the model, and writes it as every
  // button does.
  auto pickOf = [model](const engine::CleanupItem& item) -> BoolBinding {
    // The id is copied, so both lambdas own it and do not depend on the item outliving the
    // binding.
    const std::string id = item.id();
    // When modelRead cannot reach the model it yields the default false, so the chip reads as
    // unpicked.
    return {modelRead<bool>(model, false, [id](Model& m) { return m.isSelected(id); }),
            modelCall<bool>(model, [id](Model& m, bool on) { m.setSelected(id, on); })};
  };
  // A null or unreachable volume model gives 0 free bytes. freeBytes is called again on every
  // refresh, so the review shows the current value.
  const auto freeBytes =
      modelRead<int64_t>(volume, 0, [](const models::VolumeModel& v) { return v.freeBytes(); });
  auto* page = new ReviewPage(reviewSnapshot(*model, freeBytes()), model->items(), pickOf);
  const auto refresh = modelCall(
      model, [page, freeBytes](Model& m) { page->setValues(reviewSnapshot(m, freeBytes()), m.items()); });
  // The review is rebuilt on the model's changed signal and on the volume's free-space signal; the
  // second is connected only when a volume model was given.
  QObject::connect(model.get(), &Model::changed, page, refresh);
  if (volume) QObject::connect(volume.get(), &models::VolumeModel::freeBytesChanged, page, refresh);

  QObject::connect(page, &ReviewPage::scanAgainRequested, page, modelCall(model, [](Model& m) { m.scan(); }));
  QObject::connect(page, &ReviewPage::safeOnlyRequested, page,
                   modelCall(model, [](Model& m) { m.selectSafeOnly(); }));
  QObject::connect(page, &ReviewPage::allRequested, page,
                   modelCall(model, [](Model& m) { m.selectAll(true); }));
  QObject::connect(page, &ReviewPage::noneRequested, page,
                   modelCall(model, [](Model& m) { m.selectAll(false); }));
  QObject::connect(page, &ReviewPage::categorySafeOnlyRequested, page,
                   modelCall<CleanupCategory>(
                       model, [](Model& m, CleanupCategory category) { m.selectSafeOnly(category); }));
  QObject::connect(page, &ReviewPage::categorySelectionRequested, page,
                   modelCall<CleanupCategory, bool>(model, [](Model& m, CleanupCategory category, bool on) {
                     // Here setSelected takes the flag first and the category second, unlike
                     // setSelected(id, on) for one item.
                     m.setSelected(on, category);
                   }));
  QObject::connect(page, &ReviewPage::backRequested, page, modelCall(model, [](Model& m) { m.reset(); }));
  QObject::connect(page, &ReviewPage::cleanRequested, page, modelCall(model, [](Model& m) { m.clean(); }));
  return page;
}

CleanedPage* makeCleanedPage(const std::shared_ptr<Model>& model) {
  // isIdle is read at build time and on every change, so the page is told each time whether the
  // model is back to idle.
  auto* page = new CleanedPage(cleanedSnapshot(*model), isIdle(*model));
  QObject::connect(model.get(), &Model::changed, page,
                   modelCall(model, [page](Model& m) { page->setOutcome(cleanedSnapshot(m), isIdle(m)); }));
  QObject::connect(page, &CleanedPage::doneClicked, page, modelCall(model, [](Model& m) { m.reset(); }));
  return page;
}

CleanView::CleanView(std::shared_ptr<Model> model, std::shared_ptr<models::SettingsStore> settings,
                     std::shared_ptr<models::VolumeModel> volume, QWidget* parent)
    : SectionScreen(std::move(model), parent), settings_(std::move(settings)), volume_(std::move(volume)) {
  setObjectName(QStringLiteral("cleanView"));
  followPhase();
}

QWidget* CleanView::makePage(CleanPage page) {
  switch (page) {
    case CleanPage::start:
      return makeScanPage(model_, settings_);
    case CleanPage::review:
      return makeReviewPage(model_, volume_);
    case CleanPage::result:
      break;
  }
  return makeCleanedPage(model_);
}

}  // namespace tidewell::screens
