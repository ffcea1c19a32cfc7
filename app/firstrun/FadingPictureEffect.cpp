/*
 * Blends one snapshot of the widget at opacity_; setOpacity asks for a repaint, and draw reuses
 * the snapshot.
 */
#include "app/firstrun/FadingPictureEffect.h"

#include <QPainter>

namespace tidewell::app {

void FadingPictureEffect::setOpacity(double opacity) {
  if (opacity == opacity_) return;
  opacity_ = opacity;
  update();
}

void FadingPictureEffect::draw(QPainter* painter) {
  // At zero or below nothing is drawn and no snapshot is taken.
  if (opacity_ <= 0) return;
  if (picture_.isNull()) picture_ = sourcePixmap(Qt::DeviceCoordinates, &offset_, QGraphicsEffect::NoPad);
  if (picture_.isNull()) return;
  painter->save();
  // The picture is in device pixels, placed at offset_.
  painter->setWorldTransform(QTransform());
  painter->setOpacity(opacity_);
  painter->drawPixmap(offset_, picture_);
  painter->restore();
}

}  // namespace tidewell::app
