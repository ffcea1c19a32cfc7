/*
 * Maps a Smart Scan tool to the section it opens and builds a new screen widget for a section from
 * the models, settings and services in the context. The caller takes ownership of each widget
 * returned.
 */
#include "app/root/SectionScreens.h"

#include "screens/advisor/AdvisorView.h"
#include "screens/apps/AppsView.h"
#include "screens/clean/CleanView.h"
#include "screens/deepscan/DeepScanView.h"
#include "screens/devmode/DevModeView.h"
#include "screens/home/HomeView.h"
#include "screens/performance/PerformanceRules.h"
#include "screens/performance/PerformanceView.h"

namespace tidewell::app {

Section sectionOf(screens::ScanTool tool) {
  switch (tool) {
    case screens::ScanTool::clean:
      return Section::clean;
    case screens::ScanTool::apps:
      return Section::apps;
    case screens::ScanTool::deepScan:
      return Section::deepScan;
    case screens::ScanTool::advisor:
      // Advisor leaves the switch and takes the return below it, so a tool value outside the
      // listed cases also opens Advisor.
      break;
  }
  return Section::advisor;
}

QWidget* makeSectionScreen(Section section, const ScreenContext& context) {
  switch (section) {
    case Section::apps:
      return new screens::AppsView(context.models.apps, context.services);
    case Section::home:
      // Home leaves the switch and is built after it, so any section value without a case here
      // also gets a Home screen.
      break;
    case Section::performance:
      // Performance is handed the autostart folder derived from the window's home path, not the
      // home itself.
      return new screens::PerformanceView(context.models.performance, context.services,
                                          screens::autostartFolder(context.models.home));
    case Section::advisor:
      return new screens::AdvisorView(context.models.advisor, context.services);
    case Section::deepScan:
      return new screens::DeepScanView(context.models.deepScan, context.services);
    case Section::devMode:
      return new screens::DevModeView(context.models.devMode, context.services);
    case Section::clean:
      // Clean is the only screen here given the settings and the volume model; the volume model is
      // what a finished cleanup refreshes.
      return new screens::CleanView(context.models.cleanup, context.settings, context.models.volume);
  }
  return new screens::HomeView({context.models.smartScan, context.models.permissions, context.models.volume,
                                context.models.theme, context.settings});
}

}  // namespace tidewell::app
