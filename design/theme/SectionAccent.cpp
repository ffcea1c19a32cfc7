#include "design/theme/SectionAccent.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace tidewell::design::SectionAccent {

namespace {
constexpr const char* kProperty = "tidewellSectionAccent";

// Glows in the accent drawn by a shadow host above widget follow through
// changedBy (the host's shadow layer watches for it).
void repaintTree(QWidget* widget) {
  widget->update();
  for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
}
}  // namespace

void set(QWidget* widget, const SectionPalette& palette) {
  if (!widget) return;
  // The detail pane sets its section's palette again on every phase change;
  // the same palette must not repaint the whole screen.
  const QVariant current = widget->property(kProperty);
  if (current.isValid() && current.canConvert<SectionPalette>() && current.value<SectionPalette>() == palette)
    return;
  widget->setProperty(kProperty, QVariant::fromValue(palette));
  repaintTree(widget);
}

void clear(QWidget* widget) {
  if (!widget || !widget->property(kProperty).isValid()) return;
  widget->setProperty(kProperty, QVariant());
  repaintTree(widget);
}

SectionPalette of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (const std::optional<SectionPalette> palette = setOn(w)) return *palette;
  return SectionPalette::clean();
}

std::optional<SectionPalette> setOn(const QWidget* widget) {
  if (!widget) return std::nullopt;
  const QVariant value = widget->property(kProperty);
  if (value.isValid() && value.canConvert<SectionPalette>()) return value.value<SectionPalette>();
  return std::nullopt;
}

SectionPalette resolve(const QWidget* widget, const std::optional<SectionPalette>& explicitPalette) {
  return explicitPalette ? *explicitPalette : of(widget);
}

bool changedBy(const QEvent& event) {
  return event.type() == QEvent::DynamicPropertyChange &&
         static_cast<const QDynamicPropertyChangeEvent&>(event).propertyName() == kProperty;
}

}  // namespace tidewell::design::SectionAccent
