/*
 * Builds the tray side of the application: a popover, and a context menu whose items forward to
 * the bridge or to this object's signals. Each time the popover closes, the close is reported to a
 * PopoverToggle with the clock's reading. On a left click, togglePopover asks the toggle what to
 * do from the popover's visibility and the current reading, then closes it, shows it or does
 * nothing. The tray item exists only after setupStatusItem, which a second call leaves as it is.
 */
#include "app/AppDelegate.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/AppBridge.h"
#include "app/tray/TrayIconImage.h"

namespace tidewell::app {

namespace {
int64_t monotonicNow() {
  // The timer starts on the first call, so readings are milliseconds since first use in this
  // process and mean something only as differences.
  static QElapsedTimer timer = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return timer.elapsed();
}
}  // namespace

AppDelegate::AppDelegate(AppBridge& bridge, PopoverWindow::ContentFactory popoverContent, QObject* parent)
    : QObject(parent),
      bridge_(bridge),
      clock_(monotonicNow),
      popover_(std::make_unique<PopoverWindow>(std::move(popoverContent))),
      menu_(std::make_unique<QMenu>()) {
  // Every close, however it comes about, reaches the toggle, which can compare it with the time of
  // the next click.
  connect(popover_.get(), &PopoverWindow::closed, this, [this] { toggle_.noteClosed(clock_()); });

  const auto add = [this](const char* text, const char* name, std::function<void()> action) {
    QAction* item = menu_->addAction(QString::fromUtf8(text));
    item->setObjectName(QString::fromLatin1(name));
    connect(item, &QAction::triggered, this, [action = std::move(action)] {
      // An empty action leaves the item inert instead of throwing std::bad_function_call.
      if (action) action();
    });
  };
  add(kOpenAppText, "openApp", [this] { reopen(); });
  add(kScanText, "scan", [this] { bridge_.runScan(); });
  menu_->addSeparator();
  add(kAboutText, "about", [this] { Q_EMIT aboutRequested(); });
  menu_->addSeparator();
  add(kQuitText, "quit", [this] { Q_EMIT quitRequested(); });
}

AppDelegate::~AppDelegate() = default;

void AppDelegate::setupStatusItem(const QString& resourceRoot) {
  if (statusItem_) return;
  statusItem_ = new QSystemTrayIcon(this);
  statusItem_->setIcon(trayIconArt(resourceRoot).icon);
  statusItem_->setToolTip(QStringLiteral("Tidewell Mac"));
  statusItem_->setContextMenu(menu_.get());
  connect(statusItem_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
    // Other activation reasons, such as a double click or a context click, do not toggle the
    // popover.
    if (reason == QSystemTrayIcon::Trigger) togglePopover();
  });
  statusItem_->show();
}

void AppDelegate::togglePopover() {
  switch (toggle_.onClick(popover_->isVisible(), clock_())) {
    case PopoverToggle::Action::Close:
      popover_->dismiss();
      break;
    case PopoverToggle::Action::Show:
      // Without a tray item the popover gets an empty rectangle and only the cursor position to
      // place itself by.
      popover_->open(statusItem_ ? statusItem_->geometry() : QRect(), QCursor::pos());
      break;
    case PopoverToggle::Action::Nothing:
      break;
  }
}

void AppDelegate::reopen() { bridge_.openAndActivate(); }

}  // namespace tidewell::app
