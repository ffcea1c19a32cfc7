#include "platform/qt/KnownNoise.h"

#include <QStringView>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace tidewell::platform {

namespace {

struct Known {
  QtMsgType type;
  const char* category;
  const char* text;
  bool prefix;  // the text starts the message (after leading blanks)
};

// Each line as Qt 6 writes it; only these, in exactly this type and category.
constexpr Known kKnown[] = {
    {QtWarningMsg, "default", "This plugin does not support propagateSizeHints()", false},
    {QtWarningMsg, "default", "This plugin does not support raise()", false},
    {QtWarningMsg, "qt.core.qobject.connect",
     "QObject::connect: No such signal QPlatformNativeInterface::systemTrayWindowChanged(QScreen*)", false},
    // The ffmpeg media backend's search for a hardware decoder.
    {QtDebugMsg, "default", ">>>> listing codecs", false},
    {QtDebugMsg, "default", "Checking HW acceleration for decoder ", true},
    {QtDebugMsg, "default", "Checking HW context: ", true},
    {QtDebugMsg, "default", "Could not create hw context: ", true},
    {QtDebugMsg, "default", "No HW accelerators found, using SW decoding.", false},
    // Video frames turned into pictures without a GPU: done on the processor.
    {QtWarningMsg, "default", "QRhi* initializeRHI(QRhi*) : No RHI backend. Using CPU conversion.", false},
};

std::atomic<QtMessageHandler> previous{nullptr};

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (isKnownNoise(type, context.category, message)) return;
  if (QtMessageHandler next = previous.load()) return next(type, context, message);
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

bool isKnownNoise(QtMsgType type, const char* category, const QString& message) {
  const char* named = category ? category : "default";
  QStringView text(message);
  while (!text.isEmpty() && text.front() == u' ') text = text.mid(1);
  for (const Known& known : kKnown) {
    if (known.type != type || std::strcmp(known.category, named) != 0) continue;
    const QLatin1String wanted(known.text);
    if (known.prefix ? text.startsWith(wanted) : text == wanted) return true;
  }
  return false;
}

void dropKnownNoise() {
  QtMessageHandler before = qInstallMessageHandler(&handle);
  if (before != &handle) previous = before;
}

}  // namespace tidewell::platform
