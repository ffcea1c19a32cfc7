#pragma once
// The icon every icon search ends with when nothing better is found, so no
// application is ever shown without one.

#include <QImage>

namespace tidewell::screens {

// A generic application icon of our own: a rounded tile with the "app.fill"
// symbol. GUI thread only (it draws a symbol).
QImage genericAppIcon(int pixels);

}  // namespace tidewell::screens
