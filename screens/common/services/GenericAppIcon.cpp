/*
 * Draws a square icon of the requested pixel size. It is a dark rounded tile, inset from the edges
 * and shaded lighter at the top than at the bottom, with a faint white inner stroke and the
 * "app.fill" symbol centred at half the tile's width.
 */
#include "screens/common/services/GenericAppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "design/paint/Shapes.h"
#include "design/symbols/Symbol.h"
#include "design/theme/Color.h"

namespace tidewell::screens {

using namespace design::literals;

QImage genericAppIcon(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The tile is inset 8% on each side. At 128 pixels the tile starts at 10.24 and is 107.52 wide,
  // which gives a corner radius of about 24.2.
  const double inset = pixels * 0.08;
  const QRectF tile(inset, inset, pixels - 2 * inset, pixels - 2 * inset);
  const double radius = tile.width() * 0.225;
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, design::Color::rgb(0.30, 0.30, 0.37));
  fill.setColorAt(1, design::Color::rgb(0.17, 0.17, 0.22));
  painter.fillPath(design::continuousRoundedRect(tile, radius), fill);
  // The stroke is a 64th of the icon's size but never thinner than one pixel, so small icons keep
  // a visible edge.
  design::strokeInside(painter, tile, radius, std::max(1.0, pixels / 64.0), design::Color::white(0.14));
  const double side = tile.width() * 0.5;
  design::drawSymbol(painter, "app.fill"_symbol,
                     QRectF(tile.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                     design::FontWeight::Regular, design::Color::white(0.78));
  return image;
}

}  // namespace tidewell::screens
