#include "models/SettingsFile.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <string>

#include "platform/core/NothingThere.h"
#include "platform/core/SmallFile.h"

namespace tidewell::models {

namespace {

// QSettings waits for its lock for good; a writer holds it for a moment.
constexpr int kLockWaitMs = 2000;

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

SettingsFile::Contents problem(const QString& file, const QString& what) { return {{}, file + u' ' + what}; }

SettingsFile::Contents problem(const QString& file, const std::string& what) {
  return problem(file, QString::fromLocal8Bit(what));
}

bool isNothingAt(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 && platform::isNothingThere(errno);
}

// Qt's INI reading, over a copy of bytes in a temporary folder of its own
// (QSettings reads only files); none when Qt cannot read it as settings.
std::optional<QVariantMap> parseIni(const std::string& bytes) {
  if (bytes.empty()) return QVariantMap{};
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return std::nullopt;
  const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
  {
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
      return std::nullopt;
  }
  const QSettings ini(copy, QSettings::IniFormat);
  if (ini.status() != QSettings::NoError) return std::nullopt;
  QVariantMap values;
  for (const QString& key : ini.allKeys()) values.insert(key, ini.value(key));
  return values;
}

// Qt's INI writing of values, made in a temporary folder of its own.
std::optional<QByteArray> encodeIni(const QVariantMap& values) {
  const QTemporaryDir scratch;
  if (!scratch.isValid()) return std::nullopt;
  const QString copy = scratch.filePath(QStringLiteral("settings.conf"));
  {
    QSettings ini(copy, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it) ini.setValue(it.key(), it.value());
    ini.sync();
    if (ini.status() != QSettings::NoError) return std::nullopt;
  }
  // Written here from a few values: small.
  QFile in(copy);
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  return in.readAll();
}

QString lockProblem(QLockFile::LockError error) {
  switch (error) {
    case QLockFile::LockFailedError:
      return QStringLiteral("is held by another process");
    case QLockFile::PermissionError:
      return QStringLiteral("cannot be made");
    default:
      return QStringLiteral("cannot be taken");
  }
}

}  // namespace

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {}

QString SettingsFile::lockPath() const { return path_ + QStringLiteral(".lock"); }

SettingsFile::Contents SettingsFile::read() const {
  // A write would take the lock; one that is not a small file would hold
  // the first write for good, so the file is left alone from the start.
  const QString lock = lockPath();
  if (const auto why = platform::smallFileProblem(native(lock), kMaxLockBytes)) return problem(lock, *why);
  return readFile();
}

SettingsFile::Contents SettingsFile::readFile() const {
  const std::string file = native(path_);
  if (const auto why = platform::smallFileProblem(file, kMaxBytes)) return problem(path_, *why);
  // The bytes are read whatever changed since that look: only a regular
  // file, only up to the bound.
  const std::optional<std::string> bytes = platform::readSmallFile(file, kMaxBytes);
  if (!bytes) {
    if (isNothingAt(file)) return {};
    return problem(path_, platform::smallFileProblem(file, kMaxBytes).value_or("cannot be read"));
  }
  std::optional<QVariantMap> values = parseIni(*bytes);
  if (!values) return problem(path_, QStringLiteral("cannot be read as settings"));
  return {std::move(*values), {}};
}

SettingsFile::Contents SettingsFile::write(const QString& key, const QVariant& value) const {
  const QString lockFile = lockPath();
  if (const auto why = platform::smallFileProblem(native(lockFile), kMaxLockBytes))
    return problem(lockFile, *why);
  // On a first run the folder is made, as QSettings makes it.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QLockFile lock(lockFile);
  if (!lock.tryLock(kLockWaitMs)) return problem(lockFile, lockProblem(lock.error()));

  Contents now = readFile();
  if (!now.problem.isEmpty()) return now;
  now.values.insert(key, value);
  const std::optional<QByteArray> bytes = encodeIni(now.values);
  if (!bytes)
    return problem(path_, QStringLiteral("cannot be written (the settings could not be put in a file)"));
  QSaveFile out(path_);
  if (!out.open(QIODevice::WriteOnly) || out.write(*bytes) != bytes->size() || !out.commit())
    return problem(path_, QStringLiteral("cannot be written (%1)").arg(out.errorString()));
  return now;
}

}  // namespace tidewell::models
