/*
 * Builds what the process shares between its windows and the models of one window. forMachine
 * fills the services through forContext and then sets the developer-tools flag. create makes
 * Home's set through HomeModels::create, takes the four feature models from the Smart Scan
 * controller, adds the Performance and Dev Mode models, and connects the volume refresh to the
 * Clean model. The cleanup engine is built once and shared by the Clean model and Dev Mode.
 */
#include "app/root/WindowModels.h"

#include <QCoreApplication>

#include "models/SettingsStore.h"
#include "models/ThreadPoolExecutor.h"
#include "models/advisor/AdvisorViewModel.h"
#include "models/advisor/MachineAdvisorEngine.h"
#include "models/apps/AppsViewModel.h"
#include "models/apps/MachineAppsEngine.h"
#include "models/clean/CleanupViewModel.h"
#include "models/clean/MachineCleanupEngine.h"
#include "models/deepscan/DeepScanViewModel.h"
#include "models/deepscan/MachineDeepScanEngine.h"
#include "models/devmode/DevModeViewModel.h"
#include "models/performance/MachinePerformanceEngine.h"
#include "models/performance/PerformanceViewModel.h"
#include "models/permissions/ActivationSource.h"
#include "models/permissions/PermissionsModel.h"
#include "models/smartscan/SmartScanController.h"
#include "platform/core/FullDiskAccess.h"
#include "platform/core/VolumeCapacity.h"
#include "platform/qt/LinkOpener.h"

namespace tidewell::app {

namespace {

// A cleanup changes what is free: the volume model measures again once each
// time the Clean model reaches done (and the theme follows the volume). The
// Clean model announces every write, equal or not, so only a change of
// phase counts. The connection goes with the volume model; the Clean model
// is the sender, so it lives while the slot runs.
void measureAfterEachCleanup(models::CleanupViewModel& cleanup, models::VolumeModel& volume) {
  using Phase = models::CleanupViewModel::Phase;
  // The volume model is the receiver, so the connection is removed when it is destroyed.
  QObject::connect(&cleanup, &models::CleanupViewModel::phaseChanged, &volume,
                   [model = &cleanup, volume = &volume, last = cleanup.phase()]() mutable {
                     const Phase phase = model->phase();
                     const bool changed = phase != last;
                     last = phase;
                     if (changed && phase == Phase::done) volume->refresh();
                   });
}

}  // namespace

ProcessServices ProcessServices::forMachine() {
  ProcessServices process = forContext(platform::EngineContext::machine(),
                                       {std::make_shared<models::ThreadPoolExecutor>(),
                                        models::SettingsStore::forApplication(), models::Clock::system()});
  // forContext leaves hasDevTools false; only the real machine checks its context for developer
  // tools.
  process.hasDevTools = models::DevModeViewModel::hasDevTools(process.context);
  return process;
}

ProcessServices ProcessServices::forContext(platform::EngineContext context, models::ModelServices models) {
  ProcessServices process;
  process.models = std::move(models);
  // The reader copies the home path now, before context is moved into process on the next line;
  // with the two lines swapped it would copy a moved-from string.
  process.readVolume = [home = context.home]() { return platform::readVolumeCapacity(home); };
  process.context = std::move(context);
  process.activation = std::make_shared<models::ActivationSource>();
  process.applicationPath = QCoreApplication::applicationFilePath();
  return process;
}

WindowModels WindowModels::create(const ProcessServices& process,
                                  std::function<void(const QString&)> reveal) {
  using namespace models;
  const ModelServices& services = process.models;
  // One engine serves both the Clean model in Home's set and the Dev Mode model built below.
  const auto cleanEngine = std::make_shared<const MachineCleanupEngine>(process.context);

  WindowModels window;
  // Only the HomeModels part of window is assigned; the fields declared by WindowModels are filled
  // after it.
  static_cast<screens::HomeModels&>(window) = screens::HomeModels::create(
      services, {cleanEngine, std::make_shared<const MachineAppsEngine>(process.context),
                 std::make_shared<const MachineDeepScanEngine>(process.context),
                 std::make_shared<const MachineAdvisorEngine>(process.context),
                 platform::machineFullDiskAccess(process.context.home,
                                                 [](const std::string& link) {
                                                   // Each request builds an opener and turns the link's
                                                   // std::string into a QUrl.
                                                   platform::DesktopLinkOpener().open(
                                                       QUrl(QString::fromStdString(link)));
                                                 }),
                 std::move(reveal), process.applicationPath, process.readVolume, process.activation.get()});
  // These fields point at the controller's own models, so a Smart Scan run and the section screens
  // share one state.
  window.cleanup = window.smartScan->cleanup();
  window.apps = window.smartScan->apps();
  window.deepScan = window.smartScan->deepScan();
  window.advisor = window.smartScan->advisor();
  window.performance = std::make_shared<PerformanceViewModel>(
      services, std::make_shared<const MachinePerformanceEngine>(process.context));
  window.devMode = std::make_shared<DevModeViewModel>(services, cleanEngine);
  // Runs after cleanup and volume are both set, since it dereferences both.
  measureAfterEachCleanup(*window.cleanup, *window.volume);
  window.home = QString::fromStdString(process.context.home);
  return window;
}

}  // namespace tidewell::app
