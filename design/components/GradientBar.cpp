/*
 * Computes and paints the bar's fill, and sizes and centres the bar in its widget.
 */
#include "design/components/GradientBar.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "design/paint/Shapes.h"
#include "design/theme/Color.h"
#include "design/theme/Gradients.h"
#include "design/theme/SectionAccent.h"

namespace tidewell::design {

double gradientBarFillWidth(double width, double fraction, double height) {
  double w = 0;
  // A NaN fails both tests and stays 0; for example width 200, height 8 and fraction 0.02 give 4,
  // which is raised to 8.
  if (fraction >= 1)
    w = width;
  else if (fraction >= 0)
    w = width * fraction;
  return std::max(w, height);
}

void paintGradientBar(QPainter& painter, const QRectF& rect, double fraction, const SectionPalette& accent) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(capsule(rect), Color::white(0.08));
  const QRectF fill(rect.left(), rect.top(), gradientBarFillWidth(rect.width(), fraction, rect.height()),
                    rect.height());
  // The gradient spans the fill rect, not the track, so even a short fill shows all three colours.
  painter.fillPath(capsule(fill), linearGradient(fill, UnitPoint::leading(), UnitPoint::trailing(),
                                                 evenStops({accent.soft, accent.primary, accent.deep})));
  painter.restore();
}

GradientBar::GradientBar(double fraction, double height, QWidget* parent)
    : FractionGauge(fraction, parent), height_(height) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Four heights wide by one high; the width expands to whatever the layout gives.
QSize GradientBar::sizeHint() const { return {int(std::ceil(height_ * 4)), int(std::ceil(height_))}; }

void GradientBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF r(rect());
  // The bar takes the full width and is centred vertically at height_.
  paintGradientBar(painter, QRectF(r.left(), r.center().y() - height_ / 2, r.width(), height_), fraction(),
                   SectionAccent::of(this));
}

}  // namespace tidewell::design
