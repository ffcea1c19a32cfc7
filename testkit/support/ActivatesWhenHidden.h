#pragma once
// Stands in for a window manager that activates a window again in the same
// turn as a widget of it goes (a card leaving its list after a dialog
// closed): when the widget hides, the window's activation is queued before
// anything the program queues for that hiding, as its filter is asked
// first. Once only. GUI thread only.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tidewell::testing {

class ActivatesWhenHidden : public QObject {
 public:
  ActivatesWhenHidden(QWidget* widget, QWidget* window) : widget_(widget), window_(window) {
    qApp->installEventFilter(this);  // asked before the filters installed earlier
  }
  ~ActivatesWhenHidden() override { qApp->removeEventFilter(this); }
  ActivatesWhenHidden(const ActivatesWhenHidden&) = delete;
  ActivatesWhenHidden& operator=(const ActivatesWhenHidden&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && widget_ && watched == widget_.data() && window_) {
      widget_ = nullptr;
      QMetaObject::invokeMethod(
          window_, [window = window_] { QApplication::setActiveWindow(window); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QPointer<QWidget> widget_, window_;
};

}  // namespace tidewell::testing
