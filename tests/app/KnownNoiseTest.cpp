/*
 * Tests isKnownNoise on a table of exact messages with their type and category. It then tests the
 * handler installed by dropKnownNoise, whose passed-on lines are captured by LogLines.
 */
#include "platform/qt/KnownNoise.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <string>
#include <vector>

#include "app/AppLog.h"
#include "testkit/support/LogLines.h"

namespace tidewell::platform {
namespace {

// This category carries the same name as Qt's connect warnings, so the filter sees these lines as
// coming from that category.
Q_LOGGING_CATEGORY(lcQtConnect, "qt.core.qobject.connect")

TEST(KnownNoise, DropsExactlyTheKnownLinesInTheirTypeAndCategory) {
  struct Case {
    QtMsgType type;
    const char* category;
    const char* message;
    bool dropped;
  };
  // Dropped rows match a known line in type, category and text; the second row shows that a null
  // category is accepted where "default" is. Each kept row changes one thing from a known line:
  // the text (longer, shorter, or without its leading spaces), the type, or the category.
  const Case cases[] = {
      {QtWarningMsg, "default", "This plugin does not support propagateSizeHints()", true},
      {QtWarningMsg, nullptr, "This plugin does not support raise()", true},
      {QtWarningMsg, "qt.core.qobject.connect",
       "QObject::connect: No such signal QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)", true},
      {QtDebugMsg, "default", ">>>> listing codecs", true},
      {QtDebugMsg, "default", "Checking HW acceleration for decoder h264", true},
      {QtDebugMsg, "default", "    Checking HW context: vaapi", true},
      {QtDebugMsg, "default", "    Could not create hw context: -1 Operation not permitted", true},
      {QtDebugMsg, "default", "    No HW accelerators found, using SW decoding.", true},
      {QtWarningMsg, "default", "QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion.", true},
      // Neighbours of the known lines go on.
      {QtWarningMsg, "default", "This plugin does not support grab()", false},
      {QtWarningMsg, "default", "This plugin does not support propagateSizeHints() at all", false},
      {QtWarningMsg, "qt.core.qobject.connect", "QObject::connect: No such signal QTimer::fired()", false},
      {QtCriticalMsg, "default", "This plugin does not support propagateSizeHints()", false},
      {QtWarningMsg, "default", "Checking HW context: vaapi", false},
      {QtDebugMsg, "tidewell.app", "Checking HW context: vaapi", false},
      {QtDebugMsg, "default", "listing codecs", false},
      {QtCriticalMsg, "default", "QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion.", false},
      {QtWarningMsg, "tidewell.models", "clean: npm cache not cleaned fully: no reason given", false},
      {QtWarningMsg, "qt.qpa.xcb", "could not connect to display", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The message is passed as QString from UTF-8, as the message handler would receive it.
    EXPECT_EQ(isKnownNoise(c.type, c.category, QString::fromUtf8(c.message)), c.dropped);
  }
}

// Installed in front of what was there: known lines stop, the rest reach it.
TEST(KnownNoise, TheInstalledFilterHandsEveryOtherLineOn) {
  // LogLines must be in place before dropKnownNoise, so the filter sits in front of it and the
  // lines it passes on arrive there.
  testing::LogLines log;
  dropKnownNoise();
  qWarning("This plugin does not support propagateSizeHints()");
  // The table lists only vaapi, yet this cuda line is dropped as well (it is absent from the
  // expected output), so the match accepts other context names.
  qDebug("    Checking HW context: cuda");
  qCWarning(lcQtConnect,
            "QObject::connect: No such signal QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)");
  qCWarning(app::lcApp, "a link that was not ours");
  qWarning("QPainter::begin: Paint device returned engine == 0, type: 3");
  qDebug("Checking HW context, but not as the backend writes it");
  // take returns the passed-on messages in the order they were logged.
  EXPECT_EQ(log.take(),
            (std::vector<std::string>{"a link that was not ours",
                                      "QPainter::begin: Paint device returned engine == 0, type: 3",
                                      "Checking HW context, but not as the backend writes it"}));
}

}  // namespace
}  // namespace tidewell::platform
