/*
 * Builds the Advisor screen's three phase pages and turns the list page's requests into model
 * calls. makeList connects the model's change signals so the page refreshes, and it connects the
 * page's button signals to modelCall. It then shows the current state once. askToDelete opens a
 * confirmation that deletes the runtime it was opened for and clears pending_ when the alert
 * closes.
 */
#include "screens/advisor/AdvisorView.h"

#include <QVBoxLayout>

#include "design/theme/Color.h"
#include "screens/advisor/AdvisorListPage.h"
#include "screens/advisor/AdvisorRules.h"
#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/controls/ConfirmAlert.h"
#include "screens/common/views/ScanIntro.h"
#include "screens/common/views/ScanningPulse.h"

namespace tidewell::screens {

using namespace design::literals;
using engine::SimRuntime;
using Model = models::AdvisorViewModel;

namespace {

QWidget* scanningPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(28, 28, 28, 28);
  column->addStretch(1);
  column->addWidget(
      new ScanningPulse("wand.and.stars"_symbol, QStringLiteral("Checking simulators, snapshots, Docker…"),
                        textLook(18, design::FontWeight::Bold, Qt::white, design::FontDesign::Rounded), 18));
  column->addStretch(1);
  return page;
}

}  // namespace

AdvisorView::AdvisorView(std::shared_ptr<Model> model, ScreenServices, models::Clock clock, QWidget* parent)
    : ScanListScreen(std::move(model), parent), clock_(std::move(clock)) {
  setObjectName(QStringLiteral("advisorView"));
  followPhase();
}

QWidget* AdvisorView::makeStart() {
  return makeScanIntro({"wand.and.stars"_symbol, QStringLiteral("Check My Mac"),
                        QStringLiteral("Pro cleanups with Apple's own tools. No admin, nothing hidden.")},
                       "advisorIntro");
}

QWidget* AdvisorView::makeScanning() { return named(scanningPage(), "advisorScanning"); }

QWidget* AdvisorView::makeList() {
  auto* list = new AdvisorListPage;
  // One lambda serves both findingsChanged and busyActionChanged, so either signal refills the
  // page from a fresh snapshot, the current busy action and a fresh clock reading.
  const auto showFindings = [this, list] {
    list->setFindings(AdvisorFindingsSnapshot::of(*model_), model_->busyAction(), clock_.now());
  };
  const auto showMessage = [this, list] { list->setMessage(model_->lastMessage()); };
  connect(model_.get(), &Model::findingsChanged, list, showFindings);
  connect(model_.get(), &Model::busyActionChanged, list, showFindings);
  connect(model_.get(), &Model::lastMessageChanged, list, showMessage);
  // Rescan goes straight to the model; unlike askToDelete, nothing here checks busyAction first.
  connect(list, &AdvisorListPage::rescanClicked, this, modelCall(model_, [](Model& m) { m.scan(); }));
  connect(list, &AdvisorListPage::deleteRequested, this, &AdvisorView::askToDelete);
  connect(list, &AdvisorListPage::removeUnavailableRequested, this,
          modelCall(model_, [](Model& m) { m.removeUnavailable(); }));
  connect(list, &AdvisorListPage::thinSnapshotsRequested, this,
          modelCall(model_, [](Model& m) { m.thinSnapshots(); }));
  connect(list, &AdvisorListPage::messageDismissed, this,
          modelCall(model_, [](Model& m) { m.setLastMessage(std::nullopt); }));
  // The connections only report later changes, so the page is filled once here with the model's
  // current findings and message.
  showFindings();
  showMessage();
  return list;
}

void AdvisorView::askToDelete(const SimRuntime& runtime) {
  // Only one question at a time, and none while another action runs.
  if (question_ || !runtime.deletable || model_->busyAction()) return;
  // Set only as a question opens and reset when it closes, so it names a runtime only while a
  // question is open.
  pending_ = runtime;
  question_ = named(new ConfirmAlert(deleteRuntimeTitle(), deleteRuntimeMessage(runtime),
                                     QStringLiteral("Delete Runtime"), design::Color::systemRed(), this),
                    "deleteRuntimeQuestion");
  // The copy taken when "Delete…" was pressed: a scan while the question
  // is open may replace the list, and the runtime named is the one deleted.
  connect(question_, &ConfirmAlert::confirmed, this,
          modelCall(model_, [asked = runtime](Model& m) { m.deleteRuntime(asked); }));
  // question_ is a QPointer, so once the alert object is gone it reads null and the guard above
  // lets the next question open.
  connect(question_, &ConfirmAlert::closed, this, [this] { pending_.reset(); });
  question_->open();
}

}  // namespace tidewell::screens
