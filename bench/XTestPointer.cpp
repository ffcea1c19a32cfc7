/*
 * Drives an X server's pointer through XTest, with Xlib and XTest loaded by dlopen and five
 * functions resolved into Library. The pointer owns Library, whose destructor closes the display
 * before unloading the libraries. Each move or click is followed by XSync, so it has been handled
 * when the call returns.
 */
#include "bench/XTestPointer.h"

#include <dlfcn.h>

namespace tidewell::bench {

struct XTestPointer::Library {
  // The few calls of Xlib and XTest used here; the display is opaque.
  using OpenDisplay = void* (*)(const char*);
  using CloseDisplay = int (*)(void*);
  using Sync = int (*)(void*, int);
  using FakeMotion = int (*)(void*, int, int, int, unsigned long);
  using FakeButton = int (*)(void*, unsigned int, int, unsigned long);

  void* xlib = nullptr;
  void* xtest = nullptr;
  void* display = nullptr;
  CloseDisplay closeDisplay = nullptr;
  Sync sync = nullptr;
  FakeMotion motion = nullptr;
  FakeButton button = nullptr;

  // Any failure in open returns nullptr and destroys x, so this undoes only what was opened, in
  // reverse order, while Xlib is still loaded.
  ~Library() {
    if (display) closeDisplay(display);
    if (xtest) dlclose(xtest);
    if (xlib) dlclose(xlib);
  }
};

std::unique_ptr<XTestPointer> XTestPointer::open() {
  auto x = std::make_unique<Library>();
  x->xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  // XTest is loaded only after Xlib, so one check covers both.
  x->xtest = x->xlib ? dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!x->xtest) return nullptr;
  auto openDisplay = reinterpret_cast<Library::OpenDisplay>(dlsym(x->xlib, "XOpenDisplay"));
  x->closeDisplay = reinterpret_cast<Library::CloseDisplay>(dlsym(x->xlib, "XCloseDisplay"));
  x->sync = reinterpret_cast<Library::Sync>(dlsym(x->xlib, "XSync"));
  x->motion = reinterpret_cast<Library::FakeMotion>(dlsym(x->xtest, "XTestFakeMotionEvent"));
  x->button = reinterpret_cast<Library::FakeButton>(dlsym(x->xtest, "XTestFakeButtonEvent"));
  if (!openDisplay || !x->closeDisplay || !x->sync || !x->motion || !x->button) return nullptr;
  // A null name makes Xlib use $DISPLAY.
  x->display = openDisplay(nullptr);
  if (!x->display) return nullptr;
  return std::unique_ptr<XTestPointer>(new XTestPointer(std::move(x)));
}

XTestPointer::XTestPointer(std::unique_ptr<Library> library) : x_(std::move(library)) {}
XTestPointer::~XTestPointer() = default;

void XTestPointer::moveTo(int x, int y) {
  // Screen -1 is the pointer's current screen, and delay 0 sends the event at once.
  x_->motion(x_->display, -1, x, y, 0);
  x_->sync(x_->display, 0);
}

void XTestPointer::pressButton() {
  // Button 1, pressed (1) or released (0), with no delay.
  x_->button(x_->display, 1, 1, 0);
  x_->sync(x_->display, 0);
}

void XTestPointer::releaseButton() {
  x_->button(x_->display, 1, 0, 0);
  x_->sync(x_->display, 0);
}

}  // namespace tidewell::bench
