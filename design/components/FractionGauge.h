#pragma once
// A painted gauge of one fraction of a whole (0 to 1): a screen reader
// reads it as a percentage, and setting another fraction repaints it and
// tells the reader. The dotted gauge and the gradient bar draw it.

#include <QWidget>

namespace tidewell::design {

class FractionGauge : public QWidget {
  Q_OBJECT
 public:
  double fraction() const { return fraction_; }
  void setFraction(double fraction);

 protected:
  FractionGauge(double fraction, QWidget* parent);

 private:
  double fraction_;
};

}  // namespace tidewell::design
