/*
 * Picks the resource folder: the cleaned $TIDEWELL_RESOURCES when set, else the installed share
 * folder if it exists, else the build tree's path fixed at compile time.
 */
#include "design/ResourceRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tidewell::design {

QString buildTreeResourceRoot() { return QStringLiteral(TIDEWELL_BUILD_RESOURCES); }

QString resourceRoot() {
  const QString override = qEnvironmentVariable("TIDEWELL_RESOURCES");
  if (!override.isEmpty()) return QDir::cleanPath(override);
  // applicationDirPath needs an application object; without one the installed folder is not tried.
  if (QCoreApplication::instance()) {
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tidewell-mac"));
    if (QFileInfo(installed).isDir()) return installed;
  }
  return buildTreeResourceRoot();
}

}  // namespace tidewell::design
