/*
 * Frames from any thread go to one worker thread through a single mutex-guarded slot, and each
 * finished image is posted back to the converter's own thread as converted().
 */
#include "app/firstrun/IntroFrameConverter.h"

#include <QVideoFrameFormat>
#include <cstring>

namespace tidewell::app {

namespace {

// A small black frame in the decoder's format, to set the conversion up.
QVideoFrame warmUpFrame() {
  QVideoFrame frame(QVideoFrameFormat(QSize(16, 16), QVideoFrameFormat::Format_YUV420P));
  if (frame.map(QVideoFrame::WriteOnly)) {
    for (int plane = 0; plane < frame.planeCount(); ++plane)
      std::memset(frame.bits(plane), plane == 0 ? 16 : 128, size_t(frame.mappedBytes(plane)));
    frame.unmap();
  }
  return frame;
}

}  // namespace

// The thread starts in the initialiser list; thread_ is declared last, so the mutex, condition and
// slot it uses already exist.
IntroFrameConverter::IntroFrameConverter(QObject* parent) : QObject(parent), thread_([this] { work(); }) {}

IntroFrameConverter::~IntroFrameConverter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the worker's wait predicate cannot miss it between its check and its
    // sleep.
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void IntroFrameConverter::convert(const QVideoFrame& frame) {
  if (!frame.isValid()) return;
  {
    std::lock_guard lock(mutex_);
    waiting_ = frame;
  }
  wake_.notify_one();
}

void IntroFrameConverter::work() {
  (void)warmUpFrame().toImage();
  for (;;) {
    QVideoFrame frame;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      // Stopping wins over a frame still waiting, which is dropped.
      if (stopping_) return;
      frame = std::move(*waiting_);
      waiting_.reset();
    }
    // Converted outside the lock, so convert() never waits on a slow conversion.
    QImage image = frame.toImage();
    if (image.isNull()) continue;
    // Delivered on the object's thread, from its event loop.
    QMetaObject::invokeMethod(
        this, [this, image = std::move(image)] { Q_EMIT converted(image); }, Qt::QueuedConnection);
  }
}

}  // namespace tidewell::app
