#include "platform/qt/IconThemeGuard.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <string>
#include <utility>

#include "platform/core/SmallFile.h"
#include "platform/qt/PlatformLog.h"

namespace tidewell::platform {

std::optional<QString> iconThemeFolderProblem(const QString& folder) {
  // Qt's own resources are compiled in.
  if (folder.startsWith(QLatin1Char(':'))) return std::nullopt;
  const QDir dir(folder);
  const std::pair<const char*, size_t> files[] = {{"index.theme", kMaxIconThemeIndexBytes},
                                                  {"icon-theme.cache", kMaxIconThemeCacheBytes}};
  // Any theme may be the one asked for or one another inherits from.
  for (const QString& theme : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    for (const auto& [name, bound] : files) {
      const QString file = dir.filePath(theme) + QLatin1Char('/') + QLatin1String(name);
      if (const auto why = smallFileProblem(QFile::encodeName(file).toStdString(), bound))
        return file + QLatin1Char(' ') + QString::fromLocal8Bit(*why);
    }
  }
  return std::nullopt;
}

void keepIconThemeSearchSafe() {
  static QStringList screened;
  const QStringList folders = QIcon::themeSearchPaths();
  if (folders == screened) return;
  QStringList kept;
  for (const QString& folder : folders) {
    if (const auto why = iconThemeFolderProblem(folder)) {
      qCWarning(lcPlatform).noquote()
          << QStringLiteral("icon themes: leaving %1 out of the search (%2)").arg(folder, *why);
    } else {
      kept << folder;
    }
  }
  if (kept != folders) QIcon::setThemeSearchPaths(kept);
  screened = kept;
}

}  // namespace tidewell::platform
