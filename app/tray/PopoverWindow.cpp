/*
 * Implements the tray popover. open builds content from the factory, or the placeholder when there
 * is none, sizes the window to it, places it next to the anchor within that screen's available
 * area, then shows and activates it. Losing activation, Escape and dismiss all hide the window,
 * and hideEvent then discards the content with deleteLater and emits closed.
 */
#include "app/tray/PopoverWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "app/tray/PopoverPlacement.h"
#include "design/paint/FirstFrame.h"
#include "design/theme/Color.h"

namespace tidewell::app {

namespace {
constexpr int kPlaceholderWidth = 300;
constexpr int kPlaceholderHeight = 400;

// A non-empty anchor picks the screen by its centre, otherwise the cursor does. With no screen
// there, the primary screen is used, and with no screen at all a 1920 by 1080 area at the origin.
QRect availableAround(const QRect& anchor, const QPoint& cursor) {
  const QPoint probe = anchor.isEmpty() ? cursor : anchor.center();
  const QScreen* screen = QGuiApplication::screenAt(probe);
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1920, 1080));
}
}  // namespace

QWidget* PopoverWindow::placeholderContent(PopoverWindow&) {
  auto* panel = new QWidget;
  panel->setFixedSize(kPlaceholderWidth, kPlaceholderHeight);
  return panel;
}

PopoverWindow::PopoverWindow(ContentFactory factory, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      factory_(std::move(factory)) {
  setObjectName(QStringLiteral("popover"));
  setWindowTitle(QStringLiteral("Tidewell Mac"));
  QPalette look = palette();
  look.setColor(QPalette::Window, design::Color::appBackground());
  setPalette(look);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // With a fixed-size constraint the window takes its content's size hint, so adjustSize in open
  // fits it to each new content.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PopoverWindow::open(const QRect& anchor, const QPoint& cursor) {
  // Opening again while content exists drops the old content later instead of deleting it inside
  // the current call.
  if (content_) content_->deleteLater();
  content_ = factory_ ? factory_(*this) : placeholderContent(*this);
  layout()->addWidget(content_);
  adjustSize();
  move(popoverPosition(anchor, cursor, size(), availableAround(anchor, cursor)));
  show();
  raise();
  activateWindow();
}

void PopoverWindow::dismiss() {
  // A visible window lets hideEvent discard the content; a hidden one can only hold content left
  // from before, which is dropped here.
  if (isVisible()) {
    hide();  // hideEvent discards the content
  } else if (content_) {
    content_->deleteLater();
    content_ = nullptr;
  }
}

bool PopoverWindow::event(QEvent* event) {
  // The deactivation is still passed on to QWidget after dismissing.
  if (event->type() == QEvent::WindowDeactivate && isVisible()) dismiss();
  return QWidget::event(event);
}

void PopoverWindow::keyPressEvent(QKeyEvent* event) {
  // Escape is consumed here and not handed to QWidget.
  if (event->key() == Qt::Key_Escape) {
    dismiss();
    return;
  }
  QWidget::keyPressEvent(event);
}

void PopoverWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Mapped right after this: whole from its first moment on screen.
  design::FirstFrame::handOver(this);
}

void PopoverWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The content may be the one that asked to close, from its own handler:
  // it goes once that handler has returned.
  if (content_) {
    content_->hide();
    content_->deleteLater();
    content_ = nullptr;
  }
  Q_EMIT closed();
}

}  // namespace tidewell::app
