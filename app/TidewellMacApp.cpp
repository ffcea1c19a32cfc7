/*
 * Ties the application together. The constructor picks the single-instance channel, either the
 * socket path given in the options or the place located from the process environment. It then
 * creates the tray delegate and routes requests from later launches, from the tray menu and from
 * the bridge to the methods here. A caller runs claimInstance first and calls launch only when it
 * returns true. openMainWindow builds a window only when window_ is empty, so a window that
 * deleted itself on close is replaced by a fresh one.
 */
#include "app/TidewellMacApp.h"

#include <QCoreApplication>

#include "app/AppBridge.h"
#include "app/AppLog.h"
#include "app/MainWindow.h"
#include "design/ResourceRoot.h"

namespace tidewell::app {

TidewellMacApp::TidewellMacApp(AppBridge& bridge, Options options, QObject* parent)
    : QObject(parent),
      bridge_(bridge),
      options_(std::move(options)),
      instance_(std::make_unique<SingleInstance>(
          options_.socketPath.isEmpty() ? InstanceFolder::locate(InstanceFolder::Environment::ofProcess())
                                        : InstanceFolder::Place{options_.socketPath, {}},
          SingleInstance::Context{})) {
  delegate_ = std::make_unique<AppDelegate>(bridge_, options_.popoverContent);
  connect(delegate_.get(), &AppDelegate::aboutRequested, this, &TidewellMacApp::aboutCommand);
  connect(delegate_.get(), &AppDelegate::quitRequested, this, &TidewellMacApp::quit);
  connect(&bridge_, &AppBridge::activationRequested, this, &TidewellMacApp::activate);
  connect(instance_.get(), &SingleInstance::linkReceived, this,
          [this](const QString& link) { handle(LaunchRequest::openLink(link)); });
  connect(instance_.get(), &SingleInstance::reopenRequested, this,
          [this] { handle(LaunchRequest::reopen()); });
}

TidewellMacApp::~TidewellMacApp() {
  // Cleared first, as the stored action captures this and would otherwise call into a destroyed
  // object.
  bridge_.openWindow = nullptr;
  // The window has no parent, so it is deleted here.
  delete window_.data();
}

bool TidewellMacApp::claimInstance(const LaunchRequest& request) {
  // Both Primary and Alone go on to run this process; only a request already handed over tells the
  // caller to stop.
  return instance_->start(request) != SingleInstance::Role::Secondary;
}

void TidewellMacApp::launch(const LaunchRequest& request) {
  openMainWindow();
  if (options_.statusItem) {
    delegate_->setupStatusItem(options_.resourceRoot.isEmpty() ? design::resourceRoot()
                                                               : options_.resourceRoot);
  }
  // A reopen needs nothing more, since the window was just opened; a link still has to reach the
  // content.
  if (request.kind == LaunchRequest::Kind::Link) handle(request);
}

void TidewellMacApp::handle(const LaunchRequest& request) {
  if (request.kind == LaunchRequest::Kind::Link) {
    qCDebug(lcApp) << "launch: link" << request.link;
    bridge_.openLink(request.link);
  } else {
    qCDebug(lcApp) << "launch: reopen";
    delegate_->reopen();
  }
}

void TidewellMacApp::openMainWindow() {
  if (!window_) {
    QWidget* content = options_.windowContent ? options_.windowContent() : nullptr;
    window_ = new MainWindow(content);
    // Each showing stores in the bridge the action that opens the window.
    connect(window_, &MainWindow::shown, this, [this] { bridge_.openWindow = [this] { openMainWindow(); }; });
    connect(window_, &MainWindow::quitRequested, this, &TidewellMacApp::quit);
  }
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
}

void TidewellMacApp::activate() {
  // Before the first window, or after it was closed, there is nothing to raise and the request is
  // dropped.
  if (!window_) return;
  window_->raise();
  window_->activateWindow();
}

void TidewellMacApp::aboutCommand() {
  // The bridge's showAbout does not open the window, so this does it first; while openWindow is
  // still unset, only activation and the signal happen.
  if (bridge_.openWindow) bridge_.openWindow();
  activate();
  bridge_.showAbout();
}

void TidewellMacApp::quit() {
  // An injected quit action takes the place of quitting the event loop.
  if (options_.quit) {
    options_.quit();
  } else {
    QCoreApplication::quit();
  }
}

}  // namespace tidewell::app
