/*
 * Drives widgets for tests and renderers without a user. A one-time prepare() fixes fonts,
 * accessibility, reduced motion and the animation clock. The input helpers send synthetic mouse,
 * key and hover events straight to widgets, then settle the event loop. render() shows and sizes a
 * widget and paints it into an image. Small readers find widgets by name and read their text,
 * visibility, pixels and positions.
 */
#include "testkit/probe/Probe.h"

#include <QApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "design/ResourceRoot.h"
#include "design/accessibility/AccessibleTraits.h"
#include "design/motion/AnimationClock.h"
#include "design/motion/MotionPreference.h"
#include "design/theme/Color.h"
#include "design/type/BundledFonts.h"

namespace tidewell::probe {

void prepare() {
  // A process-wide guard, so later calls, including the one render() makes, do nothing.
  static bool done = false;
  if (done) return;
  done = true;
  design::registerBundledFonts(design::buildTreeResourceRoot());
  design::installAccessibility();
  design::setReduceMotionOverride(true);
  // 2026-12-10 12:00 UTC in the clock's seconds since 2001, so blobs and
  // spinners stand in one pose every run.
  design::AnimationClock::shared().freeze(818596800.0);
}

void settle(int rounds) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The plain calls above do not deliver deferred deletes, so this round also destroys widgets
    // handed to deleteLater().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

QList<QWidget*> findAllWidgets(QObject* root, const QString& name) {
  QList<QWidget*> out;
  if (!root) return out;
  // The root counts when it carries the name itself, since findChildren looks only below it.
  if (auto* w = qobject_cast<QWidget*>(root); w && w->objectName() == name) out.append(w);
  out.append(root->findChildren<QWidget*>(name, Qt::FindChildrenRecursively));
  return out;
}

QString textOf(const QObject* widget) {
  if (!widget) return {};
  const QVariant text = widget->property("text");
  // A widget without a text property falls back to its title; with neither, the result is empty.
  if (text.isValid()) return text.toString();
  return widget->property("title").toString();
}

QStringList textsOf(QObject* root, const QString& name) {
  QStringList out;
  for (QWidget* w : findAllWidgets(root, name)) out << textOf(w);
  return out;
}

bool isShown(const QWidget* widget) {
  if (!widget) return false;
  // A window never explicitly shown or hidden counts as shown. Any other widget counts when
  // visible relative to its window, even if that window is not on screen.
  if (widget->isWindow())
    return !widget->testAttribute(Qt::WA_WState_ExplicitShowHide) || !widget->isHidden();
  return widget->isVisibleTo(widget->window());
}

bool click(QWidget* widget, std::optional<QPoint> pos) {
  if (!widget) return false;
  const QPoint local = pos.value_or(widget->rect().center());
  // The event lands on the deepest child under the point, in that child's coordinates, as a real
  // click would; the global position comes from the outer widget.
  QWidget* target = widget->childAt(local);
  if (!target) target = widget;
  const QPoint at = target->mapFrom(widget, local);
  const QPointF global = widget->mapToGlobal(QPointF(local));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // The release goes where a grabbing press went: the widget that took it.
  QWidget* grabber = QWidget::mouseGrabber();
  QApplication::sendEvent(grabber ? grabber : target, &release);
  settle();
  return true;
}

void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
  if (!widget) return;
  // Keys go to the window's focus widget, as a real key press would, or to the widget itself when
  // nothing has focus.
  QWidget* target = widget->window()->focusWidget();
  if (!target) target = widget;
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
  settle();
}

void hover(QWidget* widget, bool inside) {
  if (!widget) return;
  if (inside) {
    const QPointF centre = QRectF(widget->rect()).center();
    QEnterEvent enter(centre, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &enter);
  } else {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
  }
  settle();
}

QImage render(QWidget* widget, QSize size, double devicePixelRatio) {
  prepare();
  if (!widget) return {};
  if (!size.isEmpty()) widget->resize(size);
  // The window is shown so the widget is laid out before painting; a window already visible is
  // left alone.
  if (!widget->window()->isVisible()) widget->window()->show();
  settle();
  // Showing may have applied the window's own size; the caller's wins.
  if (!size.isEmpty() && widget->size() != size) widget->resize(size);
  settle();
  // The image is in device pixels: a 200 by 100 widget at ratio 2 gives a 400 by 200 image, while
  // the widget paints in logical coordinates.
  const QSize pixels = (QSizeF(widget->size()) * devicePixelRatio).toSize();
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  // Without DrawWindowBackground, areas no widget paints keep this fill.
  image.fill(design::Color::appBackground());
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  // Parts that start on their first paint (icons) may have more to show.
  settle();
  // Refilled so the first pass's pixels do not show under the second.
  image.fill(design::Color::appBackground());
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

QColor pixel(const QImage& image, QPointF p) {
  const double dpr = image.devicePixelRatio();
  // p is in logical coordinates: at ratio 2, (10.4, 3) reads pixel (21, 6). A point outside the
  // image gives an invalid colour.
  const QPoint at = (p * dpr).toPoint();
  if (!image.rect().contains(at)) return {};
  return image.pixelColor(at);
}

QRect rectIn(const QWidget* widget, const QWidget* root) {
  if (!widget || !root) return {};
  // The top-left is mapped through the parents up to root, so root must be an ancestor of widget.
  return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

}  // namespace tidewell::probe
