/*
 * Finds a file's icon from the file system alone. For a bundle, it reads the icon name from the
 * bundle's information list and tries the named file and its PNG and SVG siblings. For a launcher,
 * it takes what searchLauncherIcon found. For anything else, it collects icon-theme names. Each
 * result that still has no picture ends with the generic application name, with blanks and repeats
 * removed.
 */
#include "platform/qt/FileIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/core/PropertyList.h"
#include "platform/qt/IconFile.h"
#include "platform/qt/MimeIconNames.h"

namespace tidewell::platform {

namespace {

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::optional<PropertyList> bundleInfo(const QString& bundle) {
  // Tries the Contents/Info.plist layout first, then an Info.plist at the bundle's top.
  if (auto info = PropertyList::readFile(native(bundle + QStringLiteral("/Contents/Info.plist"))))
    return info;
  return PropertyList::readFile(native(bundle + QStringLiteral("/Info.plist")));
}

bool isBundle(const QFileInfo& info) {
  return info.isDir() && info.fileName().endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

}  // namespace

QStringList bundleIconFiles(const QString& bundlePath) {
  const auto info = bundleInfo(bundlePath);
  if (!info) return {};
  // A missing key becomes an empty name and goes through the same acceptance check.
  const QString named = QString::fromStdString(info->string("CFBundleIconFile").value_or(""));
  if (!isAcceptableIconName(named)) return {};
  // For "AppIcon", file is "AppIcon.icns" and base is "AppIcon". For "a.b.icns", file stays as it
  // is and base is "a.b".
  const QString base = QFileInfo(named).suffix().isEmpty() ? named : QFileInfo(named).completeBaseName();
  const QString file = QFileInfo(named).suffix().isEmpty() ? named + QStringLiteral(".icns") : named;
  QStringList candidates;
  // The order is Contents/Resources, then Resources; in each, the named file, then .png, then
  // .svg.
  for (const QString& folder : {QStringLiteral("/Contents/Resources/"), QStringLiteral("/Resources/")}) {
    const QString dir = bundlePath + folder;
    candidates << dir + file;
    for (const char* suffix : {".png", ".svg"}) {
      const QString other = dir + base + QLatin1String(suffix);
      // This skips a sibling equal to the named file, such as "AppIcon.png" named outright.
      if (!candidates.contains(other)) candidates << other;
    }
  }
  return candidates;
}

IconSearch searchIcon(const QString& path, int pixels, const QStringList& pixmapFolders) {
  IconSearch found;
  const QFileInfo info(path);
  if (isBundle(info)) {
    for (const QString& file : bundleIconFiles(path)) {
      found.image = readIconImage(file, pixels);
      // The first readable picture wins; if none is readable, only the generic name is returned.
      if (!found.image.isNull()) return found;
    }
  } else if (auto launcher = searchLauncherIcon(info, pixels, pixmapFolders)) {
    found = std::move(*launcher);
    // A launcher without a picture keeps its theme names, and the generic name is added after
    // them.
    if (!found.image.isNull()) return found;
  } else if (info.exists()) {
    // For "/", the disk name comes before "folder".
    if (QDir::cleanPath(path) == QLatin1String("/")) found.themeNames << QStringLiteral("drive-harddisk");
    if (info.isDir()) {
      found.themeNames << QStringLiteral("folder");
    } else {
      found.themeNames << mimeIconNames(info);
    }
  }
  found.themeNames << QString::fromLatin1(kGenericApplicationIconName);
  found.themeNames.removeAll(QString());
  // removeDuplicates keeps the first occurrence, so the order of preference holds.
  found.themeNames.removeDuplicates();
  return found;
}

}  // namespace tidewell::platform
