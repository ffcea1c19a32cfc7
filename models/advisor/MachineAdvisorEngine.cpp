/*
 * Each method forwards to the AdvisorService function for the same job, passing the stored
 * context, and returns its result unchanged. The two bulk actions first build their command from
 * the context and hand it to AdvisorService::perform; runtime deletion has its own function.
 */
#include "models/advisor/MachineAdvisorEngine.h"

#include "engine/advisor/AdvisorService.h"

namespace tidewell::models {

using engine::AdvisorService;
using engine::SimRuntime;

std::vector<SimRuntime> MachineAdvisorEngine::runtimes() const { return AdvisorService::runtimes(ctx_); }

int MachineAdvisorEngine::unavailableSimulatorCount() const {
  return AdvisorService::unavailableSimulatorCount(ctx_);
}

int MachineAdvisorEngine::localSnapshotCount() const { return AdvisorService::localSnapshotCount(ctx_); }

int64_t MachineAdvisorEngine::dockerDiskBytes() const { return AdvisorService::dockerDiskBytes(ctx_); }

platform::Attempt MachineAdvisorEngine::deleteRuntime(const SimRuntime& runtime) const {
  return AdvisorService::deleteRuntime(runtime, ctx_);
}

platform::Attempt MachineAdvisorEngine::deleteUnavailableSimulators() const {
  // The command is built on each call, so it always reflects the current context.
  return AdvisorService::perform(AdvisorService::deleteUnavailableCommand(ctx_));
}

platform::Attempt MachineAdvisorEngine::thinLocalSnapshots() const {
  return AdvisorService::perform(AdvisorService::thinSnapshotsCommand(ctx_));
}

}  // namespace tidewell::models
