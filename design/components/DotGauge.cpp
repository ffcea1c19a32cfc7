/*
 * Lays out and paints the dotted gauge. The widget centres a square of its diameter and paints it
 * through a PaintCache whose key carries the fraction, the diameter and the accent.
 */
#include "design/components/DotGauge.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "design/paint/PaintKey.h"
#include "design/theme/Color.h"
#include "design/theme/SectionAccent.h"

namespace tidewell::design {

std::vector<Dot> dotLayout(double width, double height, double used) {
  std::vector<Dot> dots;
  dots.reserve(kDotCount);
  // The 8 inset keeps the 12-wide halo of a lit dot inside the square.
  const double r = std::min(width, height) / 2 - 8;
  for (int i = 0; i < kDotCount; ++i) {
    const double step = double(i) / (kDotCount - 1);
    const double angle = (step * 300 + 120) * std::numbers::pi / 180;
    dots.push_back({QPointF(width / 2 + r * std::cos(angle), height / 2 + r * std::sin(angle)),
                    used > 0 && step <= used});
  }
  return dots;
}

void paintDotGauge(QPainter& painter, const QRectF& rect, double used, const SectionPalette& accent) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The layout is in the rect's own coordinates, so the painter is moved to its corner.
  painter.translate(rect.topLeft());
  auto disc = [&](QPointF c, double diameter, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawEllipse(c, diameter / 2, diameter / 2);
  };
  for (const Dot& dot : dotLayout(rect.width(), rect.height(), used)) {
    if (dot.lit) {
      disc(dot.centre, 12, Color::withOpacity(accent.primary, 0.2));
      disc(dot.centre, 6, accent.primary);
    } else {
      disc(dot.centre, 4.4, Color::white(0.14));
    }
  }
  painter.restore();
}

DotGauge::DotGauge(double used, double diameter, QWidget* parent)
    : FractionGauge(used, parent), diameter_(diameter) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DotGauge::sizeHint() const {
  const int side = int(std::ceil(diameter_));
  return {side, side};
}

void DotGauge::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF r(rect());
  // The square is centred, so a widget larger than its hint keeps the dots round and in the
  // middle.
  const QRectF square(r.center().x() - diameter_ / 2, r.center().y() - diameter_ / 2, diameter_, diameter_);
  const SectionPalette accent = SectionAccent::of(this);
  const double used = fraction();
  dots_.paint(painter, size(), PaintKey().add(used, diameter_, accent),
              [&](QPainter& p) { paintDotGauge(p, square, used, accent); });
}

}  // namespace tidewell::design
