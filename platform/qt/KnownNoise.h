#pragma once
// Lines that Qt prints on every start here and that say nothing a person
// can act on: the offscreen platform telling it cannot pass size hints or
// raise a window, the system tray looking for a signal the offscreen
// platform lacks, and Qt's media backend probing the machine for video
// hardware before it decodes in software. dropKnownNoise() keeps them off
// the terminal; every other line (a warning of ours or Qt's, a debug line
// turned on) goes on as before.

#include <QString>
#include <QtGlobal>

namespace tidewell::platform {

// Whether a message of this type and category is one of those lines.
bool isKnownNoise(QtMsgType type, const char* category, const QString& message);

// Installs a message handler that drops the known lines and hands every
// other to the handler installed before it. Once, on the GUI thread, early.
void dropKnownNoise();

}  // namespace tidewell::platform
