#include "platform/qt/IconThemeGuard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <string>
#include <utility>

#include "platform/core/SmallFile.h"
#include "platform/qt/IconFile.h"
#include "platform/qt/PlatformLog.h"

namespace tidewell::platform {

namespace {

std::optional<QString> fileProblem(const QString& file, size_t bound) {
  if (const auto why = smallFileProblem(QFile::encodeName(file).toStdString(), bound))
    return file + QLatin1Char(' ') + QString::fromLocal8Bit(*why);
  return std::nullopt;
}

bool isPictureName(const QString& name) {
  for (const char* suffix : {".png", ".svg", ".svgz", ".xpm"})
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) return true;
  return false;
}

// Whether what lies in folder is the user's to change: their own folder, or
// one the group or others may write to. Compiled-in resources and folders
// that are not there hold nothing to judge.
bool isUsersFolder(const QString& folder) {
  struct stat st {};
  if (folder.startsWith(QLatin1Char(':')) || ::stat(QFile::encodeName(folder).constData(), &st) != 0 ||
      !S_ISDIR(st.st_mode))
    return false;
  return st.st_uid == ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The first picture file in folder (and below it, with subfolders) that is
// no small regular file; links to folders are not entered (Qt reaches what
// they hold through the folders they name).
std::optional<QString> picturesProblem(const QString& folder, QDirIterator::IteratorFlags subfolders) {
  QDirIterator entries(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       subfolders);
  for (int seen = 0; entries.hasNext(); ++seen) {
    if (seen == kMaxIconFolderEntries)
      return QStringLiteral("%1 holds more than %2 entries").arg(folder).arg(kMaxIconFolderEntries);
    const QString file = entries.next();
    if (!isPictureName(entries.fileName())) continue;
    if (auto why = fileProblem(file, kMaxIconFileBytes)) return why;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> iconThemeFolderProblem(const QString& folder) {
  // Qt's own resources are compiled in.
  if (folder.startsWith(QLatin1Char(':'))) return std::nullopt;
  const QDir dir(folder);
  const std::pair<const char*, size_t> files[] = {{"index.theme", kMaxIconThemeIndexBytes},
                                                  {"icon-theme.cache", kMaxIconThemeCacheBytes}};
  // Any theme may be the one asked for or one another inherits from.
  for (const QString& theme : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    for (const auto& [name, bound] : files)
      if (auto why = fileProblem(dir.filePath(theme) + QLatin1Char('/') + QLatin1String(name), bound))
        return why;
  }
  if (!isUsersFolder(folder)) return std::nullopt;
  return picturesProblem(folder, QDirIterator::Subdirectories);
}

std::optional<QString> iconFolderProblem(const QString& folder) {
  if (!isUsersFolder(folder)) return std::nullopt;
  return picturesProblem(folder, QDirIterator::NoIteratorFlags);
}

namespace {

QStringList screened(const QStringList& folders, std::optional<QString> (*problemOf)(const QString&),
                     QStringList& leftOut) {
  QStringList kept;
  for (const QString& folder : folders) {
    if (const auto why = problemOf(folder))
      leftOut << QStringLiteral("leaving %1 out of the search (%2)").arg(folder, *why);
    else
      kept << folder;
  }
  return kept;
}

}  // namespace

IconSearchScreen screenIconSearch(const QStringList& themes, const QStringList& fallbacks) {
  IconSearchScreen screen{themes, fallbacks, {}, {}, {}};
  screen.keptThemes = screened(themes, iconThemeFolderProblem, screen.leftOut);
  screen.keptFallbacks = screened(fallbacks, iconFolderProblem, screen.leftOut);
  return screen;
}

void keepIconThemeSearchSafe(const IconSearchScreen* ready) {
  // What the search paths were set to last, so an unchanged list is not
  // looked through again.
  static QStringList screenedThemes;
  static QStringList screenedFallbacks;
  const QStringList themes = QIcon::themeSearchPaths();
  const QStringList fallbacks = QIcon::fallbackSearchPaths();
  if (themes == screenedThemes && fallbacks == screenedFallbacks) return;
  const IconSearchScreen screen = ready && ready->themes == themes && ready->fallbacks == fallbacks
                                      ? *ready
                                      : screenIconSearch(themes, fallbacks);
  for (const QString& line : screen.leftOut)
    qCWarning(lcPlatform).noquote() << QStringLiteral("icon themes: ") + line;
  screenedThemes = screen.keptThemes;
  screenedFallbacks = screen.keptFallbacks;
  if (screen.keptThemes != themes) QIcon::setThemeSearchPaths(screen.keptThemes);
  if (screen.keptFallbacks != fallbacks) QIcon::setFallbackSearchPaths(screen.keptFallbacks);
}

}  // namespace tidewell::platform
