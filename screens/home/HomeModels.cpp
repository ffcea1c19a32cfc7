/*
 * create builds the four scanning models over their engines from sources and hands them to a new
 * SmartScanController, so HomeModels holds them only through it. It also builds the permissions
 * and volume models, and both share the same activation source. It adds a theme engine bound to
 * the volume and takes the settings from services.
 */
#include "screens/home/HomeModels.h"

#include "screens/common/ThemeFollowsVolume.h"

namespace tidewell::screens {

HomeModels HomeModels::create(const models::ModelServices& services, Sources sources) {
  using namespace models;
  HomeModels home;
  auto cleanup = std::make_shared<CleanupViewModel>(services, std::move(sources.cleanup));
  auto apps = std::make_shared<AppsViewModel>(services, std::move(sources.apps));
  auto deepScan = std::make_shared<DeepScanViewModel>(services, std::move(sources.deepScan));
  auto advisor = std::make_shared<AdvisorViewModel>(services, std::move(sources.advisor));
  home.smartScan = std::make_shared<SmartScanController>(std::move(cleanup), std::move(apps),
                                                         std::move(deepScan), std::move(advisor));
  home.permissions =
      std::make_shared<PermissionsModel>(std::move(sources.access), std::move(sources.reveal),
                                         std::move(sources.applicationPath), sources.activation);
  home.volume = std::make_shared<VolumeModel>(std::move(sources.readVolume), sources.activation);
  home.theme = std::make_shared<design::ThemeEngine>();
  // The theme is bound to the volume here, once both exist.
  themeFollowsVolume(*home.theme, *home.volume);
  home.settings = services.settings;
  return home;
}

}  // namespace tidewell::screens
