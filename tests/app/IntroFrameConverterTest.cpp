#include "app/firstrun/IntroFrameConverter.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVideoFrameFormat>
#include <cstring>
#include <thread>

namespace tidewell::app {
namespace {

// A frame of one colour in the decoder's format (Y, U, V planes).
QVideoFrame solidFrame(QSize size, unsigned char y, unsigned char u, unsigned char v) {
  QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_YUV420P));
  if (!frame.map(QVideoFrame::WriteOnly)) return {};
  const unsigned char values[] = {y, u, v};
  for (int plane = 0; plane < frame.planeCount(); ++plane)
    std::memset(frame.bits(plane), values[plane], size_t(frame.mappedBytes(plane)));
  frame.unmap();
  return frame;
}

// Frames come from the decoder's thread; pictures reach the GUI thread,
// from its event loop. An empty frame (the end, a stop) changes nothing.
TEST(IntroFrameConverter, HandsFramesFromAnyThreadBackAsPicturesOnItsOwn) {
  IntroFrameConverter converter;
  QThread* receivedOn = nullptr;
  QImage received;
  QObject::connect(&converter, &IntroFrameConverter::converted, &converter, [&](const QImage& image) {
    receivedOn = QThread::currentThread();
    received = image;
  });
  QSignalSpy converted(&converter, &IntroFrameConverter::converted);

  std::thread decoder([&] {
    converter.convert(QVideoFrame());
    converter.convert(solidFrame(QSize(64, 32), 16, 128, 128));
  });
  decoder.join();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !converted.isEmpty(); }, 10000));
  EXPECT_EQ(receivedOn, QCoreApplication::instance()->thread());
  EXPECT_EQ(received.size(), QSize(64, 32));
  EXPECT_LT(received.pixelColor(10, 10).value(), 20);

  converter.convert(solidFrame(QSize(64, 32), 235, 128, 128));
  ASSERT_TRUE(QTest::qWaitFor([&] { return converted.count() == 2; }, 10000));
  EXPECT_GT(received.pixelColor(10, 10).value(), 235);
  converter.convert(QVideoFrame());
  QTest::qWait(50);
  EXPECT_EQ(converted.count(), 2);
}

}  // namespace
}  // namespace tidewell::app
