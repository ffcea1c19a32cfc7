/*
 * Builds Home's model set over the rig's scripted engines and one ManualExecutor, then lets a test
 * step the jobs. runUntil runs single jobs until a condition or phase holds, and runToEnd drains
 * the queue. The hold helpers run one scan job on a side thread until the engine stops at a
 * fraction; releaseHeld finishes it.
 */
#include "testkit/scenes/ScanRig.h"

#include <QCoreApplication>
#include <QEvent>
#include <chrono>

#include "models/ModelServices.h"

namespace tidewell::probe {

models::Clock::TimePoint ScanRig::fixedNow() {
  return models::Clock::TimePoint(std::chrono::seconds(1'779'292'800));
}

ScanRig::ScanRig() {
  const models::ModelServices services{
      executor, models::SettingsStore::atFile(dir.filePath(QStringLiteral("settings.ini"))), clock};
  // The rig is itself the HomeModels, so the created set is assigned into its base part. The
  // reveal callback and volume reading capture this, so they see the rig's current fields.
  static_cast<screens::HomeModels&>(*this) =
      screens::HomeModels::create(services, {cleanupEngine, appsEngine, deepScanEngine, advisorEngine, access,
                                             [this](const QString& path) { revealed.append(path); },
                                             QStringLiteral("/opt/tidewell/tidewell-mac"),
                                             [this] { return volumeReading; }, &activation});
}

// The models go before the rig's engines, activation and settings folder
// they use.
ScanRig::~ScanRig() {
  // A held scan is released and joined first, since its thread still uses the executor and the
  // engine.
  releaseHeld();
  smartScan.reset();
  permissions.reset();
  theme.reset();
  volume.reset();
  settings.reset();
}

void ScanRig::settle() {
  for (int i = 0; i < 8; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool ScanRig::runUntil(const std::function<bool()>& done) {
  settle();
  while (!done()) {
    // When runJob(0) runs nothing, the queue is dry and running jobs can no longer make done()
    // hold.
    if (!executor->runJob(0)) return false;
    settle();
  }
  return true;
}

bool ScanRig::runUntil(models::SmartScanController::Phase phase) {
  return runUntil([this, phase] { return smartScan->phase() == phase; });
}

void ScanRig::runToEnd() {
  settle();
  while (executor->runAll() > 0) settle();
}

void ScanRig::holdAppsScanAt(double fraction) {
  appsEngine->holdScanAt(fraction);
  runHeld([engine = appsEngine] { engine->waitUntilHeld(); }, [engine = appsEngine] { engine->release(); });
}

void ScanRig::holdDeepScanAt(double fraction) {
  deepScanEngine->holdScanAt(fraction);
  runHeld([engine = deepScanEngine] { engine->waitUntilHeld(); },
          [engine = deepScanEngine] { engine->release(); });
}

// The GUI thread waits while the job leaves the queue on the other thread,
// so the two never touch the queue at once.
void ScanRig::runHeld(const std::function<void()>& waitUntilHeld, std::function<void()> release) {
  releaseHeld();
  releaseHeld_ = std::move(release);
  // The thread runs the oldest job, which must be the scan. waitUntilHeld blocks until the scan
  // reaches its gate, and settle then delivers the progress it posted.
  held_ = std::thread([executor = executor] { executor->runJob(0); });
  waitUntilHeld();
  settle();
}

void ScanRig::releaseHeld() {
  if (!held_.joinable()) return;
  releaseHeld_();
  held_.join();
  settle();
}

}  // namespace tidewell::probe
