/*
 * Answers Qt's accessibility queries for a widget from its AccessibleTraits, falling back to its
 * class, its properties and QAccessibleWidget. Traits are looked up on every call, so answers
 * follow the widget's current state. childCount, child and indexOfChild share one filtered child
 * list, so their indexes agree. The value interface is offered only while the gauge's reading
 * gives a percentage.
 */
#include "design/accessibility/PaintedAccessible.h"

#include <QAbstractButton>
#include <QApplication>
#include <QVariant>
#include <functional>

#include "design/accessibility/AccessibleTraits.h"

namespace tidewell::design {

namespace {

QAbstractButton* asButton(QWidget* widget) { return qobject_cast<QAbstractButton*>(widget); }

// Empty when the property is missing or does not convert to a string.
QString stringProperty(const QWidget* widget, const char* name) {
  const QVariant value = widget->property(name);
  return value.canConvert<QString>() ? value.toString() : QString();
}

}  // namespace

PaintedAccessible::PaintedAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

const AccessibleTraits* PaintedAccessible::traits() const { return findAccessibleTraits(widget()); }

bool PaintedAccessible::isControlRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
      return true;
    default:
      return false;
  }
}

// Order of precedence: hidden, explicit role, button class, then checked, reading and press
// traits, window, grouping. A widget with both reading and press is a ProgressBar.
QAccessible::Role PaintedAccessible::role() const {
  const AccessibleTraits* t = traits();
  // Left out of the tree (a picture on its way out), a widget is no news to
  // anyone, whatever it was: a notification shown then is not presented.
  if (t && t->hidden) return QAccessible::Client;
  if (t && t->role != QAccessible::NoRole) return t->role;
  if (QAbstractButton* button = asButton(widget())) {
    if (button->isCheckable())
      return button->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
  }
  if (t && t->checked) return QAccessible::CheckBox;
  if (t && t->reading) return QAccessible::ProgressBar;
  if (t && t->press) return QAccessible::Button;
  if (widget()->isWindow()) return QAccessible::Window;
  return QAccessible::Client;
}

QString PaintedAccessible::text(QAccessible::Text t) const {
  const AccessibleTraits* traits = this->traits();
  QWidget* w = widget();
  switch (t) {
    case QAccessible::Name: {
      if (traits && traits->name) {
        const QString name = traits->name();
        if (!name.isEmpty()) return name;
      }
      if (!w->accessibleName().isEmpty()) return w->accessibleName();
      // A button's own text, else a "text" property on any widget.
      QString name = asButton(w) ? asButton(w)->text() : stringProperty(w, "text");
      if (name.isEmpty()) name = stringProperty(w, "title");
      if (name.isEmpty() && w->isWindow()) name = w->windowTitle();
      // Only controls are named by their contents, so a grouping with no name of its own stays
      // unnamed. A bare button holding a label "Scan" reads as "Scan".
      if (name.isEmpty() && isControlRole(role())) name = contentName();
      return name;
    }
    case QAccessible::Description: {
      if (traits && traits->description) {
        const QString description = traits->description();
        if (!description.isEmpty()) return description;
      }
      if (!w->accessibleDescription().isEmpty()) return w->accessibleDescription();
      const QString subtitle = stringProperty(w, "subtitle");
      // An empty "subtitle" falls back to the tooltip.
      return subtitle.isEmpty() ? w->toolTip() : subtitle;
    }
    case QAccessible::Value:
      if (traits && traits->reading) {
        const std::optional<GaugeReading> reading = traits->reading();
        // A gauge showing a figure has an empty value text.
        return reading ? reading->text : QString();
      }
      return QAccessibleWidget::text(t);
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State PaintedAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const AccessibleTraits* t = traits();
  if (t && t->hidden) state.invisible = true;
  if (QAbstractButton* button = asButton(widget())) {
    if (button->isCheckable()) {
      state.checkable = true;
      state.checked = button->isChecked();
    }
    if (button->isDown()) state.pressed = true;
  }
  // Applied after the button's own check state, so the checked trait overrides it.
  if (t && t->checked) {
    const Qt::CheckState check = t->checked();
    state.checkable = true;
    state.checked = check == Qt::Checked;
    state.checkStateMixed = check == Qt::PartiallyChecked;
    // A page tab is selected exactly when checked; accessibleCheckChanged reads this to send
    // selection events.
    if (role() == QAccessible::PageTab) {
      state.selectable = true;
      state.selected = state.checked;
    }
  }
  return state;
}

// Windows and hidden-from-accessibility widgets are left out, so decorations never appear as
// children.
QList<QWidget*> PaintedAccessible::listedChildren() const {
  QList<QWidget*> listed;
  for (QObject* object : widget()->children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    if (child->isWindow() || isHiddenFromAccessibility(child)) continue;
    listed.append(child);
  }
  return listed;
}

int PaintedAccessible::childCount() const { return int(listedChildren().size()); }

QAccessibleInterface* PaintedAccessible::child(int index) const {
  const QList<QWidget*> listed = listedChildren();
  if (index < 0 || index >= listed.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(listed[index]);
}

// Returns -1 for a missing or non-widget interface, or for a widget that is not listed.
int PaintedAccessible::indexOfChild(const QAccessibleInterface* child) const {
  QObject* object = child ? child->object() : nullptr;
  if (!object || !object->isWidgetType()) return -1;
  return int(listedChildren().indexOf(static_cast<QWidget*>(object)));
}

QAccessibleInterface* PaintedAccessible::focusChild() const {
  // Held by a widget below this one (a focus proxy such as a segmented
  // control's chosen tab), though Qt says the widget itself has it.
  QWidget* focus = QApplication::focusWidget();
  // The focused widget is returned even if it sits several levels below, not only as a direct
  // child.
  if (focus && widget()->isAncestorOf(focus)) return QAccessible::queryAccessibleInterface(focus);
  return QAccessibleWidget::focusChild();
}

void* PaintedAccessible::interface_cast(QAccessible::InterfaceType t) {
  if (t == QAccessible::ValueInterface) {
    // A gauge showing a figure, not a percentage, has no value to give.
    const AccessibleTraits* traits = this->traits();
    // reading() is called on each cast, so the value interface appears and disappears as the gauge
    // switches between percentage and figure.
    return traits && traits->reading && traits->reading() ? static_cast<QAccessibleValueInterface*>(this)
                                                          : nullptr;
  }
  return QAccessibleWidget::interface_cast(t);
}

QStringList PaintedAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  const AccessibleTraits* t = traits();
  // Offered when there is a press trait or the widget is a button, and only while it is enabled.
  const bool pressable = (t && t->press) || asButton(widget());
  if (!pressable || !widget()->isEnabled()) return names;
  names.prepend(pressAction());
  if (state().checkable) names.append(toggleAction());
  return names;
}

void PaintedAccessible::doAction(const QString& actionName) {
  if (!widget()->isEnabled()) return;
  // Press and toggle both run press(); a disabled widget ignores every action.
  if (actionName == pressAction() || actionName == toggleAction()) return press();
  QAccessibleWidget::doAction(actionName);
}

QStringList PaintedAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction()) return {QStringLiteral("Space")};
  return QAccessibleWidget::keyBindingsForAction(actionName);
}

void PaintedAccessible::press() {
  const AccessibleTraits* t = traits();
  // A press trait takes the place of the button's click.
  if (t && t->press) return t->press();
  if (QAbstractButton* button = asButton(widget())) button->click();
}

QString PaintedAccessible::contentName() const {
  QStringList parts;
  // Walks the descendants: names of static text are collected, controls are skipped with
  // everything they hold, and other containers are descended into. Explicitly hidden widgets are
  // skipped.
  std::function<void(QWidget*)> collect = [&](QWidget* parent) {
    for (QObject* object : parent->children()) {
      if (!object->isWidgetType()) continue;
      auto* child = static_cast<QWidget*>(object);
      if (child->isWindow() || child->isHidden() || isHiddenFromAccessibility(child)) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child);
      if (!iface) continue;
      if (iface->role() == QAccessible::StaticText) {
        const QString name = iface->text(QAccessible::Name);
        if (!name.isEmpty()) parts.append(name);
      } else if (!isControlRole(iface->role())) {
        collect(child);
      }
    }
  };
  collect(widget());
  // Texts "Disk" and "40 GB" join as "Disk, 40 GB".
  return parts.join(QStringLiteral(", "));
}

QVariant PaintedAccessible::currentValue() const {
  const AccessibleTraits* t = traits();
  const std::optional<GaugeReading> reading = t && t->reading ? t->reading() : std::nullopt;
  // The whole percent, or an empty QVariant while there is no reading.
  return reading ? QVariant(reading->percent) : QVariant();
}

// The gauge cannot be set through assistive technology.
void PaintedAccessible::setCurrentValue(const QVariant&) {}

// The 0 to 100 range in steps of 1 matches the whole percent in GaugeReading.
QVariant PaintedAccessible::maximumValue() const { return 100; }

QVariant PaintedAccessible::minimumValue() const { return 0; }

QVariant PaintedAccessible::minimumStepSize() const { return 1; }

}  // namespace tidewell::design
