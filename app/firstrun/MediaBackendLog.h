#pragma once
// Keeps the ffmpeg libraries of Qt's media backend from printing their
// search for video hardware ("Cannot load libcuda.so.1", "VDPAU device
// creation ... failed"): the backend tries each kind of device before it
// decodes in software, and on a machine without one every try fails
// aloud. Only the messages of ffmpeg's hardware device contexts are
// dropped; the rest print as ffmpeg prints them. Does nothing until the
// backend's libraries are loaded. GUI thread.

namespace tidewell::app {

// Once the media backend is loaded; later calls do nothing.
void quietMediaHardwareProbe();

}  // namespace tidewell::app
