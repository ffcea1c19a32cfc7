/*
 * Carries requests from outside the main window to it: each request first records its pending
 * state, then opens and activates the window, then emits its signal, so a freshly built root view
 * already sees that state.
 */
#include "app/AppBridge.h"

namespace tidewell::app {

AppBridge& AppBridge::shared() {
  static AppBridge* bridge = new AppBridge;  // lives as long as the process
  return *bridge;
}

void AppBridge::runScan() {
  autoStartScan = true;
  openAndActivate();
  Q_EMIT runScanRequested();
}

void AppBridge::openSection(const QString& title) {
  pendingSection = title;
  openAndActivate();
  Q_EMIT openSectionRequested(title);
}

void AppBridge::showAbout() { Q_EMIT showAboutRequested(); }

void AppBridge::openLink(const QString& link) {
  openAndActivate();
  Q_EMIT linkOpened(link);
}

void AppBridge::openAndActivate() {
  // Before the first showing openWindow is unset, so only activation is asked for.
  if (openWindow) openWindow();
  Q_EMIT activationRequested();
}

}  // namespace tidewell::app
