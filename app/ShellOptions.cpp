/*
 * Builds the application's options from the process services. The window and popover contents come
 * from factories that capture the bridge and the process services by reference, so both must
 * outlive the returned options. Each time the application becomes active, the activation source's
 * activated signal is emitted.
 */
#include "app/ShellOptions.h"

#include <QGuiApplication>

#include "app/popover/MenuBarView.h"
#include "models/permissions/ActivationSource.h"

namespace tidewell::app {

TidewellMacApp::Options shellOptions(AppBridge& bridge, const ProcessServices& process,
                                     std::function<void(ContentView::Context&)> adjust) {
  // Only a GUI application reports state changes; under a plain core application this forwarding
  // is skipped.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(application, &QGuiApplication::applicationStateChanged, process.activation.get(),
                     [activation = process.activation.get()](Qt::ApplicationState state) {
                       if (state == Qt::ApplicationActive) Q_EMIT activation->activated();
                     });
  }

  TidewellMacApp::Options options;
  options.windowContent = [&bridge, &process, adjust]() -> QWidget* {
    ContentView::Context context;
    context.settings = process.models.settings;
    context.hasDevTools = process.hasDevTools;
    context.models = WindowModels::create(
        process, [revealer = context.services.revealer](const QString& path) { revealer->reveal(path); });
    if (adjust) adjust(context);
    return new ContentView(bridge, std::move(context));
  };
  options.popoverContent = [&bridge, &process](PopoverWindow& popover) -> QWidget* {
    auto* view = new MenuBarView(bridge, {process.readVolume, process.models.settings});
    // The view's close request dismisses the popover that hosts it.
    QObject::connect(view, &MenuBarView::closeRequested, &popover, &PopoverWindow::dismiss);
    return view;
  };
  return options;
}

}  // namespace tidewell::app
