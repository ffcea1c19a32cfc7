#pragma once
// What the Home section is handed by the window: the Smart Scan controller
// (and through it the Clean, Apps, Deep Scan and Advisor models the tool
// sections show), the Full Disk Access model, the volume model, the theme
// engine and the settings store. The window owns them all; every member is set.
//
// create() is the one way they are made, over the engines and desktop
// seams it is given: the machine's in the program's window (WindowModels),
// scripted ones in the tests' scenes. GUI thread only.

#include <QString>
#include <memory>

#include "design/theme/ThemeEngine.h"
#include "models/ModelServices.h"
#include "models/SettingsStore.h"
#include "models/VolumeModel.h"
#include "models/permissions/PermissionsModel.h"
#include "models/smartscan/SmartScanController.h"

namespace tidewell::models {
class ActivationSource;
}  // namespace tidewell::models

namespace tidewell::screens {

struct HomeModels {
  // What the models are made over.
  struct Sources {
    std::shared_ptr<const models::CleanupEngine> cleanup;
    std::shared_ptr<const models::AppsEngine> apps;
    std::shared_ptr<const models::DeepScanEngine> deepScan;
    std::shared_ptr<const models::AdvisorEngine> advisor;
    std::shared_ptr<const platform::FullDiskAccess> access;
    // How "reveal" shows this program (applicationPath) in the file manager.
    models::PermissionsModel::RevealFile reveal;
    QString applicationPath;
    // The home volume.
    models::VolumeModel::VolumeReader readVolume;
    // Fires when the application becomes active again; may be null.
    models::ActivationSource* activation = nullptr;
  };

  // A fresh set: the four scanning models over their engines and the
  // controller over them, the Full Disk Access model, the volume model with
  // the theme following it, and the settings of services.
  static HomeModels create(const models::ModelServices& services, Sources sources);

  std::shared_ptr<models::SmartScanController> smartScan;
  std::shared_ptr<models::PermissionsModel> permissions;
  std::shared_ptr<models::VolumeModel> volume;
  std::shared_ptr<design::ThemeEngine> theme;
  std::shared_ptr<models::SettingsStore> settings;
};

}  // namespace tidewell::screens
