#pragma once
// Counts the times a widget takes the keyboard focus (its focus-in
// events), so a test can tell that the focus never passed through it, not
// even for a moment a reader would hear. GUI thread only.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tidewell::testing {

class FocusCounter : public QObject {
 public:
  explicit FocusCounter(QWidget* widget) { widget->installEventFilter(this); }

  int count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

}  // namespace tidewell::testing
