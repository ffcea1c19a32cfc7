/*
 * Finds the icon of a path by its kind. An .app directory reads its Info.plist for
 * CFBundleIconFile and tries the candidate files in order; other paths go to the launcher search;
 * an existing file or folder that is not a launcher gets theme names from its kind. Whenever no
 * image is returned, the generic application theme name is appended last and empty and repeated
 * names are dropped. genericAppIcon paints a plain tile used when every lookup fails.
 */
#include "screens/common/services/AppIconSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "design/paint/Shapes.h"
#include "design/symbols/Symbol.h"
#include "design/theme/Color.h"
#include "engine/apps/PropertyList.h"
#include "platform/qt/IconFile.h"
#include "platform/qt/MimeIconNames.h"

namespace tidewell::screens {

using namespace design::literals;

namespace {

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The nested Contents/Info.plist is read first; the flat Info.plist is tried only when that read
// fails.
std::optional<engine::PropertyList> bundleInfo(const QString& bundle) {
  if (auto info = engine::PropertyList::readFile(native(bundle + QStringLiteral("/Contents/Info.plist"))))
    return info;
  return engine::PropertyList::readFile(native(bundle + QStringLiteral("/Info.plist")));
}

bool isBundle(const QFileInfo& info) {
  return info.isDir() && info.fileName().endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

}  // namespace

// Example: "App" gives file "App.icns" and base "App", so each folder adds App.icns, App.png and
// App.svg, six in all; "App.png" skips the repeated .png, leaving App.png and App.svg, four in
// all.
QStringList bundleIconFiles(const QString& bundlePath) {
  const auto info = bundleInfo(bundlePath);
  if (!info) return {};
  const QString named = QString::fromStdString(info->string("CFBundleIconFile").value_or(""));
  if (!platform::isAcceptableIconName(named)) return {};
  // completeBaseName keeps inner dots, so "my.app.icns" gives the base "my.app".
  const QString base = QFileInfo(named).suffix().isEmpty() ? named : QFileInfo(named).completeBaseName();
  const QString file = QFileInfo(named).suffix().isEmpty() ? named + QStringLiteral(".icns") : named;
  QStringList candidates;
  for (const QString& folder : {QStringLiteral("/Contents/Resources/"), QStringLiteral("/Resources/")}) {
    const QString dir = bundlePath + folder;
    candidates << dir + file;
    for (const char* suffix : {".png", ".svg"}) {
      const QString other = dir + base + QLatin1String(suffix);
      if (!candidates.contains(other)) candidates << other;
    }
  }
  return candidates;
}

// A bundle whose candidates all fail to read, or a launcher result without an image, falls through
// with only the theme names gathered so far plus the generic one.
platform::IconSearch searchIcon(const QString& path, int pixels, const QStringList& pixmapFolders) {
  platform::IconSearch found;
  const QFileInfo info(path);
  if (isBundle(info)) {
    for (const QString& file : bundleIconFiles(path)) {
      found.image = platform::readIconImage(file, pixels);
      if (!found.image.isNull()) return found;
    }
  } else if (auto launcher = platform::searchLauncherIcon(info, pixels, pixmapFolders)) {
    found = std::move(*launcher);
    if (!found.image.isNull()) return found;
  } else if (info.exists()) {
    // The root folder is offered the drive icon before the plain folder name.
    if (QDir::cleanPath(path) == QLatin1String("/")) found.themeNames << QStringLiteral("drive-harddisk");
    if (info.isDir()) {
      found.themeNames << QStringLiteral("folder");
    } else {
      found.themeNames << platform::mimeIconNames(info);
    }
  }
  found.themeNames << QString::fromLatin1(kGenericApplicationIconName);
  found.themeNames.removeAll(QString());
  found.themeNames.removeDuplicates();
  return found;
}

// Example: 64 pixels gives an inset of 5.12, a tile of 53.76 with a radius near 12.1, a stroke of
// 1 and a symbol 26.88 square.
QImage genericAppIcon(int pixels) {
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const double inset = pixels * 0.08;
  const QRectF tile(inset, inset, pixels - 2 * inset, pixels - 2 * inset);
  const double radius = tile.width() * 0.225;
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, design::Color::rgb(0.30, 0.30, 0.37));
  fill.setColorAt(1, design::Color::rgb(0.17, 0.17, 0.22));
  painter.fillPath(design::continuousRoundedRect(tile, radius), fill);
  design::strokeInside(painter, tile, radius, std::max(1.0, pixels / 64.0), design::Color::white(0.14));
  const double side = tile.width() * 0.5;
  design::drawSymbol(painter, "app.fill"_symbol,
                     QRectF(tile.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                     design::FontWeight::Regular, design::Color::white(0.78));
  return image;
}

}  // namespace tidewell::screens
