/*
 * Checks the shared MIME data files before Qt's MIME database is read, and looks up a file's icon
 * names only when no check fails. mimeDataProblem goes through every located "mime" folder. In
 * each it tests mime.cache, types and every entry of packages with smallFileProblem against
 * kMaxMimeDataBytes, and it returns the first problem found. mimeIconNames runs these checks again
 * on each call.
 */
#include "platform/qt/MimeIconNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <atomic>
#include <string>

#include "platform/core/SmallFile.h"
#include "platform/qt/PlatformLog.h"

namespace tidewell::platform {

namespace {

std::optional<QString> problemOf(const QString& file) {
  // The path is encoded to local 8-bit bytes for the check and the reason is decoded back the same
  // way, giving "<path> <reason>".
  if (const auto why = smallFileProblem(QFile::encodeName(file).toStdString(), kMaxMimeDataBytes))
    return file + QLatin1Char(' ') + QString::fromLocal8Bit(*why);
  return std::nullopt;
}

}  // namespace

std::optional<QString> mimeDataProblem() {
  // The folders Qt's database reads, in its own way of finding them.
  const QStringList folders = QStandardPaths::locateAll(
      QStandardPaths::GenericDataLocation, QStringLiteral("mime"), QStandardPaths::LocateDirectory);
  for (const QString& folder : folders) {
    for (const char* name : {"mime.cache", "types"})
      if (auto why = problemOf(folder + QLatin1Char('/') + QLatin1String(name))) return why;
    const QDir packages(folder + QStringLiteral("/packages"));
    for (const QString& name :
         packages.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
      if (auto why = problemOf(packages.filePath(name))) return why;
  }
  return std::nullopt;
}

QStringList mimeIconNames(const QFileInfo& file) {
  if (const auto why = mimeDataProblem()) {
    // Static and atomic: exchange returns the earlier value, so only the first caller on any
    // thread logs the warning, and it happens once per process.
    static std::atomic<bool> said = false;
    if (!said.exchange(true))
      qCWarning(lcPlatform).noquote()
          << QStringLiteral("file types: not looking them up (%1); showing generic icons").arg(*why);
    return {};
  }
  const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
  return {type.iconName(), type.genericIconName()};
}

}  // namespace tidewell::platform
