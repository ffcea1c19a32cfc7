#include "design/accessibility/NameAnnouncer.h"

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "design/accessibility/AccessibleTraits.h"
#include "design/motion/AnimationClock.h"

namespace tidewell::design {

namespace {

// What was last told of a widget's name, kept on the widget so it goes with it.
constexpr const char* kToldName = "tidewellToldName";
// A timer a hair early is not held back another batch.
constexpr double kEarlyEnough = 0.001;

// Whether a reader can meet widget now: shown, and neither it nor what
// holds it left out of the tree.
bool isMet(const QWidget* widget) {
  if (!widget->isVisible()) return false;
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (isHiddenFromAccessibility(w)) return false;
  return true;
}

}  // namespace

NameAnnouncer& NameAnnouncer::shared() {
  static NameAnnouncer* announcer = new NameAnnouncer;
  return *announcer;
}

NameAnnouncer::NameAnnouncer() : timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &NameAnnouncer::flushWhenDue);
  // A frozen clock moves only by hand: the batch is due then.
  connect(&AnimationClock::shared(), &AnimationClock::advanced, this, &NameAnnouncer::flushWhenDue);
}

void NameAnnouncer::changed(QWidget* widget) {
  if (!widget || !QAccessible::isActive()) return;
  if (std::find(pending_.begin(), pending_.end(), widget) == pending_.end()) pending_.emplace_back(widget);
  if (due_) return;
  AnimationClock& clock = AnimationClock::shared();
  due_ = clock.now() + kNameSettleSeconds;
  if (!clock.isFrozen()) timer_->start(int(std::ceil(kNameSettleSeconds * 1000)));
}

void NameAnnouncer::flushWhenDue() {
  if (!due_) return;
  AnimationClock& clock = AnimationClock::shared();
  const double wait = *due_ - clock.now();
  if (wait <= kEarlyEnough) return flush();
  if (!clock.isFrozen()) timer_->start(int(std::ceil(wait * 1000)));
}

void NameAnnouncer::flush() {
  const std::vector<QPointer<QWidget>> batch = std::move(pending_);
  pending_.clear();
  due_.reset();
  timer_->stop();
  if (!QAccessible::isActive()) return;
  for (const QPointer<QWidget>& widget : batch) {
    if (!widget) continue;  // gone: nothing left to read
    if (!isMet(widget)) {
      widget->setProperty(kToldName, QVariant());
      continue;
    }
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) continue;
    const QString name = iface->text(QAccessible::Name);
    const QVariant told = widget->property(kToldName);
    if (told.isValid() && told.toString() == name) continue;
    widget->setProperty(kToldName, name);
    QAccessibleEvent event(widget.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace tidewell::design
