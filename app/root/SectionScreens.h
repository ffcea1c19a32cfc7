#pragma once
// The one place where the detail pane's screens are made: one case per
// section, each taking what its screen needs from the context (its models,
// the settings, the desktop services). A screen's requests for another
// section stay its own signals (HomeView::toolRequested), which the window
// answers.

#include <memory>

#include "app/root/Section.h"
#include "app/root/WindowModels.h"
#include "screens/common/services/ScreenServices.h"
#include "screens/smartscan/ScanTool.h"

class QWidget;

namespace tidewell::models {
class SettingsStore;
}

namespace tidewell::app {

struct ScreenContext {
  const WindowModels& models;
  std::shared_ptr<models::SettingsStore> settings;
  const screens::ScreenServices& services;
};

// Builds the screen of section; the caller owns it.
QWidget* makeSectionScreen(Section section, const ScreenContext& context);

// The section a Home tile or a Smart Scan card opens.
Section sectionOf(screens::ScanTool tool);

}  // namespace tidewell::app
