#pragma once
// What a painted widget tells assistive technology (a screen reader over
// AT-SPI): its role, name, description, check state, reading and press
// action. Each is a function asked every time assistive technology asks,
// so it follows the widget's state without being set again; what changes
// while it is shown is told with the events below.
//
// A widget without traits reads by its class: one of our buttons as a
// button named by its text, any other widget as a grouping of its children.
// A name left empty falls back to the widget's accessibleName, then to its
// "text" property, then to its "title"; a control with none of these is
// named by the texts it holds. Decorations (setHiddenFromAccessibility) are
// left out of the tree: their parents do not list them.
//
// The traits live in a small object owned by the widget. Setting any of
// them installs our interfaces for Qt's accessibility (once per process).
// GUI thread only.

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace tidewell::design {

// What a gauge reads as: the whole percentage it shows (0...100), which is
// also its value through the value interface, and that percentage as the
// screen writes it ("73%", "12% in use").
struct GaugeReading {
  int percent = 0;
  QString text;
  bool operator==(const GaugeReading&) const = default;
};

// A fraction (0...1) as the screens write it: truncated to a whole percent,
// never rounded up (0.735 is 73, 0.999 is 99), kept within 0...100, not a
// number counting as 0; the text is the number and "%".
GaugeReading percentReading(double fraction);

struct AccessibleTraits {
  // NoRole: by the class (a button, or a grouping).
  QAccessible::Role role = QAccessible::NoRole;
  std::function<QString()> name;
  std::function<QString()> description;
  // Given: a check box (or radio button, page tab) in this state.
  std::function<Qt::CheckState()> checked;
  // Given: a gauge (a progress bar unless the role says otherwise) that
  // reads as this; set it with setAccessibleReading. None while the gauge
  // shows a figure rather than a percentage: it has no value then.
  std::function<std::optional<GaugeReading>()> reading;
  // The press action, also run by Space and Return while the widget has the
  // keyboard focus (none: a button's click, or nothing).
  std::function<void()> press;
  bool hidden = false;
};

// The traits of widget, made empty on first use (and the interfaces
// installed); change the fields wanted.
AccessibleTraits& accessibleTraits(QWidget* widget);
// The traits of widget, or nullptr when it has none.
const AccessibleTraits* findAccessibleTraits(const QWidget* widget);

// Makes widget a gauge that reads as reading, whose changes
// accessibleValueChanged tells. A gauge that shows its percentage takes
// the reading from the rule that writes the text shown, so the two never
// differ. A gauge is read as what it shows: while it shows a figure and
// no percentage (an amount found, a word), reading gives none, and the
// gauge has no value and tells none; its name carries the figure.
void setAccessibleReading(QWidget* widget, std::function<std::optional<GaugeReading>()> reading);
// Makes widget a gauge that only ever shows a figure, never a percentage:
// a progress bar with no value, read by its name.
void setAccessibleFigure(QWidget* widget);

// Leaves widget (and what it holds) out of the accessibility tree.
void setHiddenFromAccessibility(QWidget* widget, bool hidden = true);
bool isHiddenFromAccessibility(const QWidget* widget);

// Tell listening assistive technology that what widget reads as changed;
// nothing happens while none listens. Renames are gathered and told a
// moment later, once each, and only when the name differs from what was
// last told and the widget is still there to be read (see NameAnnouncer).
void accessibleNameChanged(QWidget* widget);
// The check state, and for a tab (anything selectable) its selection too.
void accessibleCheckChanged(QWidget* widget);
// A gauge's reading; the first change is told at once, later ones at most
// once a second (the last one always arrives), and only while the widget is
// shown (see ValueAnnouncer). Call it on every change; unchanged readings
// are not told again.
void accessibleValueChanged(QWidget* widget);
// Makes widget a notification: what it tells (its name, then the texts it
// holds, or its description when it holds none) is news that a reader
// presents when it appears, though the focus is elsewhere. Over AT-SPI a
// reader presents a notification that becomes showing, which Qt tells by
// itself when the widget is shown; call accessibleNotificationChanged when
// what it tells changes while it is shown, so that it is presented again.
void setAccessibleNotification(QWidget* widget);
void accessibleNotificationChanged(QWidget* widget);

// Registers our interfaces with Qt's accessibility; idempotent.
void installAccessibility();

}  // namespace tidewell::design
