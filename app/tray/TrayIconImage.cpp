/*
 * Builds the tray icon's art: the brand mark SVG when it loads, otherwise the "sparkles" symbol.
 * Either shape is drawn at scales 1 and 2 into white template pixmaps at tray height, and isLogo
 * records which one was used.
 */
#include "app/tray/TrayIconImage.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "design/brand/BrandAsset.h"
#include "design/symbols/Symbol.h"

namespace tidewell::app {

using namespace design::literals;

namespace {

// Trays pick the sharpest pixmap for their scale.
constexpr double kScales[] = {1.0, 2.0};

template <typename Draw>
QPixmap whitePicture(const QSizeF& size, double scale, Draw draw) {
  // Pixel sizes round up so the shape is never cut off; a width of 17.3 at scale 2 gives 34.6, so
  // 35 pixels.
  const QSize pixels(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)));
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    // Keep the shape, drop its colours: a template image.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), Qt::white);
  }
  QPixmap pixmap = QPixmap::fromImage(image);
  // The ratio keeps the logical size at size, so QIcon can choose the pixmap that matches the
  // tray's scale.
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

}  // namespace

QSizeF trayIconSize(const QSizeF& natural) {
  // Width follows the natural aspect ratio; a 40 by 20 natural size gives a width twice
  // kTrayIconHeight. A height of zero or less gives a square.
  if (natural.height() > 0) return {kTrayIconHeight * natural.width() / natural.height(), kTrayIconHeight};
  return {kTrayIconHeight, kTrayIconHeight};
}

TrayIconArt trayIconArt(const QString& root) {
  TrayIconArt art;
  if (const auto svg = design::BrandArtwork::loadFile(design::brandSvgFile(design::BrandAsset::Mark, root))) {
    art.isLogo = true;
    art.size = trayIconSize(svg->naturalSize());
    for (const double scale : kScales) {
      art.icon.addPixmap(
          whitePicture(art.size, scale, [&](QPainter& p, const QRectF& r) { svg->paint(p, r); }));
    }
    return art;
  }
  // Reached only when the mark's SVG did not load; isLogo stays false and the symbol fills a
  // square.
  art.size = QSizeF(kTrayIconHeight, kTrayIconHeight);
  for (const double scale : kScales) {
    art.icon.addPixmap(whitePicture(art.size, scale, [](QPainter& p, const QRectF& r) {
      design::drawSymbol(p, "sparkles"_symbol, r, design::FontWeight::Regular, Qt::white);
    }));
  }
  return art;
}

}  // namespace tidewell::app
