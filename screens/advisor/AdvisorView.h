#pragma once
// The screen of the Advisor section: space that the system's own tools
// give back (Simulator runtimes, unavailable simulators, Time Machine
// local snapshots, the Docker disk). It follows the model (owned by the
// window) and shows the page of its phase: the intro, the scanning state,
// the findings. Deleting a runtime asks first; the question keeps a copy
// of the runtime it names, and "Delete Runtime" deletes exactly that one,
// whatever a scan meanwhile made of the list. While an action runs the
// other action controls wait (disabled); "Rescan" never does. It starts
// every operation by calling the model and letting the task run on its
// own. GUI thread only.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "models/Clock.h"
#include "models/advisor/AdvisorViewModel.h"
#include "screens/common/ScanListScreen.h"
#include "screens/common/controls/ConfirmAlert.h"
#include "screens/common/services/ScreenServices.h"

namespace tidewell::screens {

class AdvisorView : public ScanListScreen<models::AdvisorViewModel> {
  Q_OBJECT
 public:
  // clock: "now" for the runtimes' last use. The Advisor reaches none of
  // the window's desktop services; it takes them as every section does.
  AdvisorView(std::shared_ptr<models::AdvisorViewModel> model, ScreenServices services,
              models::Clock clock = models::Clock::system(), QWidget* parent = nullptr);

  // page(): the page of the current phase, "advisorIntro",
  // "advisorScanning" or "advisorList".
  // The runtime whose deletion awaits the answer to the question; none
  // while no question is open.
  const std::optional<engine::SimRuntime>& pendingRuntimeDelete() const { return pending_; }
  // The open question; nullptr when none is.
  ConfirmAlert* deleteQuestion() const { return question_; }

  // What a runtime's "Delete…" does: asks whether to delete runtime.
  void askToDelete(const engine::SimRuntime& runtime);

 private:
  QWidget* makeStart() override;
  QWidget* makeScanning() override;
  QWidget* makeList() override;

  models::Clock clock_;
  std::optional<engine::SimRuntime> pending_;
  QPointer<ConfirmAlert> question_;
};

}  // namespace tidewell::screens
