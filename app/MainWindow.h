#pragma once
// The one main window, "TidewellMac": 1120 x 740 at first, never smaller
// than 1060 x 680, holding the root view. Each time it is shown it
// reports shown(), on which the application stores in the bridge the
// action that opens (or brings forward) the main window, so the bridge
// always holds the action of the window shown last. Closing it destroys it
// with its content; the application then keeps running, and the next
// opening builds a fresh window. Ctrl+Q reports quitRequested().
// GUI thread only.

#include <QWidget>

namespace tidewell::app {

inline constexpr const char* kMainWindowTitle = "TidewellMac";
inline constexpr QSize kMainWindowSize{1120, 740};
inline constexpr QSize kMainWindowMinimumSize{1060, 680};

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of content.
  explicit MainWindow(QWidget* content, QWidget* parent = nullptr);

  QWidget* content() const { return content_; }

 Q_SIGNALS:
  // Shown anew (not coming back from the taskbar).
  void shown();
  // Ctrl+Q.
  void quitRequested();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* content_;
};

}  // namespace tidewell::app
