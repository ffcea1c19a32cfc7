#pragma once
// The pointer of an X server moved and clicked as a person's mouse would,
// through the XTest extension: the server makes the events, so the program
// under test gets them as from a real mouse. The X libraries are loaded at
// run time (libX11.so.6, libXtst.so.6), so building the benchmarks needs no
// X development files. One thread.

#include <memory>

namespace tidewell::bench {

class XTestPointer {
 public:
  // On $DISPLAY; none when the libraries or the server are missing.
  static std::unique_ptr<XTestPointer> open();
  ~XTestPointer();

  // Each returns once the server has handled the event.
  void moveTo(int x, int y);
  void pressButton();
  void releaseButton();

 private:
  struct Library;
  explicit XTestPointer(std::unique_ptr<Library> library);
  std::unique_ptr<Library> x_;
};

}  // namespace tidewell::bench
