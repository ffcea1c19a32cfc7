/*
 * Wraps the root view in a layout with no margins or spacing and adds a window-wide Ctrl+Q
 * shortcut; it only reports being shown and quit requests, and leaves what they do to its owner.
 */
#include "app/MainWindow.h"

#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tidewell::app {

MainWindow::MainWindow(QWidget* content, QWidget* parent) : QWidget(parent, Qt::Window), content_(content) {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromLatin1(kMainWindowTitle));
  // Closing therefore deletes the window and its content, so an owner must not keep a plain
  // pointer to it.
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(kMainWindowMinimumSize);
  resize(kMainWindowSize);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A null content leaves an empty window.
  if (content_) layout->addWidget(content_);

  auto* quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  quitKey->setObjectName(QStringLiteral("quitShortcut"));
  connect(quitKey, &QShortcut::activated, this, &MainWindow::quitRequested);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window coming back from the taskbar is not shown anew.
  if (!event->spontaneous()) Q_EMIT shown();
}

}  // namespace tidewell::app
