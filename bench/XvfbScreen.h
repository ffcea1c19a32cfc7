#pragma once
// The screen of a virtual X server as a person sees it: Xvfb started with
// -fbdir keeps its framebuffer in a file of that folder (XWD format, mapped
// shared), so mapping the same file shows every pixel the moment the server
// has drawn it, windows composited as they are shown. Read-only; any thread.

#include <cstdint>
#include <optional>
#include <string>

namespace tidewell::bench {

struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// What a rect of the screen holds at one moment.
struct ScreenSample {
  uint64_t hash = 0;  // of every pixel: equal pictures, equal hashes
  double luma = 0;    // mean luminance, 0 to 255
};

class XvfbScreen {
 public:
  // The framebuffer file of screen 0 in fbdir (Xvfb_screen0); none when it
  // is missing or not a 24- or 32-bit picture.
  static std::optional<XvfbScreen> open(const std::string& fbdir);
  XvfbScreen(XvfbScreen&& other) noexcept;
  XvfbScreen& operator=(XvfbScreen&&) = delete;
  ~XvfbScreen();

  int width() const { return width_; }
  int height() const { return height_; }
  // The rect cut to the screen.
  ScreenSample sample(ScreenRect rect) const;

 private:
  XvfbScreen() = default;

  const unsigned char* map_ = nullptr;
  size_t mapSize_ = 0;
  const unsigned char* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int bytesPerLine_ = 0;
  bool bigEndian_ = false;
};

}  // namespace tidewell::bench
