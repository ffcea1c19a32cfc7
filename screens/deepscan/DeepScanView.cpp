/*
 * Drives the Deep Scan screen from its view model. It builds the start, scanning and list pages
 * that the base screen shows by phase, and feeds the list page the model's items, the last trash
 * result and the bucket picked on this screen. Rescan and banner dismissal call the model, and
 * reveal goes to the revealer service. Trash calls the model directly, or first opens a
 * TrashQuestion for kinds that need confirmation.
 */
#include "screens/deepscan/DeepScanView.h"

#include <QFile>

#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/ScanProgress.h"
#include "screens/common/views/ScanIntro.h"
#include "screens/deepscan/DeepScanListPage.h"
#include "screens/deepscan/DeepScanRules.h"
#include "screens/deepscan/DeepScanScanningPage.h"
#include "screens/deepscan/TrashQuestion.h"

namespace tidewell::screens {

using namespace design::literals;
using Model = models::DeepScanViewModel;

DeepScanView::DeepScanView(std::shared_ptr<Model> model, ScreenServices services, DelayedCall copyDelay,
                           QWidget* parent)
    : ScanListScreen(std::move(model), parent),
      services_(std::move(services)),
      copyDelay_(std::move(copyDelay)) {
  named(this, "deepScanView");
  auto* m = model_.get();
  // Model changes and bucket picks all lead to refreshList, which hands the list a full new set of
  // values.
  connect(m, &Model::itemsChanged, this, &DeepScanView::refreshList);
  connect(m, &Model::lastResultChanged, this, &DeepScanView::refreshList);
  followPhase();
}

TrashQuestion* DeepScanView::trashQuestion() const { return question_.data(); }

void DeepScanView::startScan() {
  // The task runs to its end by itself; the page follows the phase.
  model_->scan();
}

void DeepScanView::pickBucket(RiskBucket bucket) {
  viewingBucket_ = bucket;
  refreshList();
}

void DeepScanView::reveal(const engine::BigItem& item) {
  // Item URLs are byte strings, decoded with the platform's file-name encoding. Without a revealer
  // the request is dropped.
  if (services_.revealer) services_.revealer->reveal(QFile::decodeName(QByteArray::fromStdString(item.url)));
}

void DeepScanView::requestTrash(const engine::BigItem& item) {
  if (needsTrashConfirmation(item.kind)) {
    askToTrash(item);
    return;
  }
  model_->trash(item);
}

void DeepScanView::askToTrash(const engine::BigItem& item) {
  // One question at a time: a new request replaces an unanswered one.
  if (question_) question_->reject();
  // pendingTrash_ holds the item only while its question is open.
  pendingTrash_ = item;
  auto* question = new TrashQuestion(item, this);
  question_ = question;
  // The handler captures the item by value, so answering this question always trashes the item it
  // was asked about.
  connect(question, &ConfirmAlert::confirmed, this,
          modelCall(model_, [presented = item](Model& m) { m.trash(presented); }));
  // Because of the identity check, a replaced question's closed signal, whenever it arrives, never
  // clears the state of a newer question.
  connect(question, &ConfirmAlert::closed, this, [this, question] {
    if (question_ == question) {
      question_ = nullptr;
      pendingTrash_.reset();
    }
  });
  question->open();
}

// The model announces every write, an unchanged phase included.
void DeepScanView::phaseShown(ScanListPage, bool) { refreshList(); }

QWidget* DeepScanView::makeStart() {
  return makeScanIntro({"scope"_symbol, QStringLiteral("Deep Scan"),
                        QStringLiteral("Finds what's actually big. Green is safe, red is your stuff.")},
                       "deepScanStart");
}

QWidget* DeepScanView::makeScanning() {
  return followScanProgress(new DeepScanScanningPage(model_->scanProgress()), model_);
}

QWidget* DeepScanView::makeList() {
  auto* list = new DeepScanListPage(services_.clipboard, copyDelay_);
  connect(list, &DeepScanListPage::rescanClicked, this, modelCall(model_, [](Model& m) { m.scan(); }));
  connect(list, &DeepScanListPage::bucketPicked, this, &DeepScanView::pickBucket);
  connect(list, &DeepScanListPage::revealRequested, this, &DeepScanView::reveal);
  connect(list, &DeepScanListPage::trashRequested, this, &DeepScanView::requestTrash);
  // Dismissing the banner clears the model's last result. lastResultChanged then refreshes the
  // list without the banner.
  connect(list, &DeepScanListPage::resultDismissed, this,
          modelCall(model_, [](Model& m) { m.setLastResult(std::nullopt); }));
  return list;
}

// Does nothing while the current page is not the list. phaseShown sends the values again when the
// list appears.
void DeepScanView::refreshList() {
  // The list's values hold what the user picked here, so the screen hands
  // them over whenever the model or the pick changes.
  if (auto* list = qobject_cast<DeepScanListPage*>(page()))
    list->setValues({model_->items(), model_->lastResult(), viewingBucket_});
}

}  // namespace tidewell::screens
