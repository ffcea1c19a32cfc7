#pragma once
// Turns the intro's video frames into pictures on a thread of its own, so
// the GUI thread never waits for a conversion: on an X server QtMultimedia
// converts through OpenGL, where setting up a thread's first conversion
// takes hundreds of milliseconds on a software renderer and each full-size
// frame tens more, enough to freeze the welcome card's fade. The thread
// makes one small conversion as soon as it starts, so that set-up is done
// before the first real frame.
//
// Only the newest frame waits: one that comes while another is converted
// takes the place of any still waiting. Each picture is announced by
// converted() on the converter's thread, from its event loop.
// convert() may be called from any thread; the rest from the converter's.

#include <QImage>
#include <QObject>
#include <QVideoFrame>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tidewell::app {

class IntroFrameConverter : public QObject {
  Q_OBJECT
 public:
  explicit IntroFrameConverter(QObject* parent = nullptr);
  // Waits for the conversion under way; a waiting frame is dropped.
  ~IntroFrameConverter() override;

  // An invalid frame (the end, a stop) is ignored: the last picture stays.
  void convert(const QVideoFrame& frame);

 Q_SIGNALS:
  void converted(const QImage& image);

 private:
  void work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<QVideoFrame> waiting_;  // under mutex_
  bool stopping_ = false;               // under mutex_
  std::thread thread_;
};

}  // namespace tidewell::app
