/*
 * Checks the permissions model's Full Disk Access answer and its two actions. It runs once over
 * the machine probe for a Linux home, and once over a scripted probe whose answer the test flips
 * between app activations. The model probes once when built and again, on a queued call, after
 * each activation, notifying every time, even when the answer did not change. A model destroyed
 * before a queued probe runs never probes.
 */
#include "models/permissions/PermissionsModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/FullDiskAccess.h"
#include "testkit/fakes/ModelTesting.h"
#include "testkit/fakes/ScriptedFullDiskAccess.h"

namespace tidewell::models {
namespace {

using testing::settle;

// An answer the test changes between activations, denied at first.
std::shared_ptr<testing::ScriptedFullDiskAccess> deniedAccess() {
  auto access = std::make_shared<testing::ScriptedFullDiskAccess>();
  access->granted = false;
  return access;
}

TEST(PermissionsModel, OnLinuxAccessIsGrantedAndThereAreNoSettingsToOpen) {
  std::vector<QString> revealed;
  ActivationSource activation;
  // The machine probe for a Linux home. The lambda records each path it is asked to reveal, and
  // the third argument is the app's own path.
  PermissionsModel model(
      platform::machineFullDiskAccess("/home/ada", nullptr),
      [&](const QString& path) { revealed.push_back(path); }, "/opt/tidewell/bin/tidewell-mac", &activation);
  EXPECT_TRUE(model.hasFullDiskAccess());
  model.openFullDiskAccessSettings();  // nothing to observe, and nothing breaks
  model.revealAppInFinder();
  // Revealing hands the app path to the revealer unchanged.
  EXPECT_EQ(revealed, std::vector<QString>{"/opt/tidewell/bin/tidewell-mac"});
}

TEST(PermissionsModel, EachActivationProbesAgainAndTellsEvenWhenUnchanged) {
  auto access = deniedAccess();
  ActivationSource activation;
  auto model = std::make_unique<PermissionsModel>(access, nullptr, "/x", &activation);
  // The constructor probes once.
  EXPECT_EQ(access->probes, 1);
  EXPECT_FALSE(model->hasFullDiskAccess());
  int told = 0;
  QObject::connect(model.get(), &PermissionsModel::hasFullDiskAccessChanged, model.get(), [&] { ++told; });

  Q_EMIT activation.activated();
  EXPECT_EQ(access->probes, 1) << "the probe is queued, not run inside the notification";
  settle();
  EXPECT_EQ(told, 1) << "told although still not granted";
  EXPECT_FALSE(model->hasFullDiskAccess());

  access->granted = true;  // granted in the settings, then back
  Q_EMIT activation.activated();
  settle();
  EXPECT_EQ(told, 2);
  EXPECT_TRUE(model->hasFullDiskAccess());

  // Revoked: the answer follows the probe back to false.
  access->granted = false;  // revoked again
  Q_EMIT activation.activated();
  settle();
  EXPECT_FALSE(model->hasFullDiskAccess());

  model->openFullDiskAccessSettings();
  EXPECT_EQ(access->settingsOpened, 1);
  model->revealAppInFinder();  // no revealer given: nothing happens

  // A model gone before its queued probe runs is not called.
  Q_EMIT activation.activated();
  // Destroyed while a probe is still queued; settling must not run that probe.
  model.reset();
  const int probes = access->probes;
  settle();
  EXPECT_EQ(access->probes, probes);
}

}  // namespace
}  // namespace tidewell::models
