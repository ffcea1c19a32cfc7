#pragma once
// Draws its widget at an opacity as one picture, taken at the first draw
// and kept: for a widget on its way out, whose look no longer changes, each
// step of its fade is one blend of that picture rather than a fresh
// rendering of everything in it. GUI thread only.

#include <QGraphicsEffect>
#include <QPixmap>

namespace tidewell::app {

class FadingPictureEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  using QGraphicsEffect::QGraphicsEffect;

  double opacity() const { return opacity_; }
  // Repaints the widget's place at the new opacity.
  void setOpacity(double opacity);

 protected:
  void draw(QPainter* painter) override;

 private:
  double opacity_ = 1.0;
  QPixmap picture_;
  QPoint offset_;
};

}  // namespace tidewell::app
