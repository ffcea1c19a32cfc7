/*
 * Holds the fraction and gives it to accessibility as a percentage; only a changed value repaints
 * and notifies the reader.
 */
#include "design/components/FractionGauge.h"

#include "design/accessibility/AccessibleTraits.h"

namespace tidewell::design {

FractionGauge::FractionGauge(double fraction, QWidget* parent) : QWidget(parent), fraction_(fraction) {
  setAccessibleReading(this, [this] { return percentReading(fraction_); });
}

void FractionGauge::setFraction(double fraction) {
  if (fraction == fraction_) return;
  fraction_ = fraction;
  update();
  accessibleValueChanged(this);
}

}  // namespace tidewell::design
