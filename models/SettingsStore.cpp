/*
 * Builds the store from one settings file and then serves every read from the values_ map in
 * memory. atFile reads the file once through SettingsFile; if that read reports a problem, the
 * store is made with no file and runs on memory alone. setValue changes the map first and then,
 * while a file is kept, writes through it and takes back what the file holds. The first failed
 * write drops the file for the rest of the run. The typed accessors wrap value and setValue and
 * read unreadable stored values as their defaults.
 */
#include "models/SettingsStore.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cmath>
#include <limits>

#include "models/ModelsLog.h"

namespace tidewell::models {

std::shared_ptr<SettingsStore> SettingsStore::forApplication() { return atFile(applicationSettingsPath()); }

QString SettingsStore::applicationSettingsPath() {
  // QSettings' own naming on Linux, so settings stay where earlier versions
  // kept them; the store opens the file by path so that what is checked is
  // what is read.
  QString organisation = QCoreApplication::organizationName();
  // An empty organisation name becomes this literal folder name.
  if (organisation.isEmpty()) organisation = QStringLiteral("Unknown Organization");
  const QString application = QCoreApplication::applicationName();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // With no application name the file sits directly in the configuration folder and is named after
  // the organisation, for example <config>/Unknown Organization.conf.
  if (application.isEmpty()) return folder + u'/' + organisation + QStringLiteral(".conf");
  return folder + u'/' + organisation + u'/' + application + QStringLiteral(".conf");
}

std::shared_ptr<SettingsStore> SettingsStore::atFile(const QString& path) {
  SettingsFile file(path);
  SettingsFile::Contents contents = file.read();
  // Once the read reports a problem the store has no file, so later setValue calls change memory
  // only.
  if (!contents.problem.isEmpty()) {
    qCWarning(lcModels).noquote()
        << QStringLiteral("settings: %1; using defaults and saving nothing").arg(contents.problem);
    return std::make_shared<SettingsStore>(std::nullopt, QVariantMap{});
  }
  qCDebug(lcModels).noquote() << "settings: reading" << path;
  // The same SettingsFile that did the read is kept, so later writes go to the path that was
  // checked.
  return std::make_shared<SettingsStore>(std::move(file), std::move(contents.values));
}

SettingsStore::SettingsStore(std::optional<SettingsFile> file, QVariantMap values)
    : file_(std::move(file)), values_(std::move(values)) {}

QVariant SettingsStore::value(const QString& key) const { return values_.value(key); }

void SettingsStore::setValue(const QString& key, const QVariant& value) {
  // The value is inserted before any write, so memory holds it even when there is no file or the
  // write fails.
  values_.insert(key, value);
  if (file_) {
    SettingsFile::Contents stored = file_->write(key, value);
    if (stored.problem.isEmpty()) {
      // What the file holds now, others' changes included, as QSettings
      // would read it back.
      values_ = std::move(stored.values);
    } else {
      qCWarning(lcModels).noquote()
          << QStringLiteral("settings: %1; saving nothing more this run").arg(stored.problem);
      // Resetting file_ makes this the only warning; every later setValue changes memory only.
      file_.reset();
    }
  }
  // The signal fires whether or not the file took the value.
  Q_EMIT valueChanged(key);
}

int64_t SettingsStore::totalFreedBytes() const {
  bool ok = false;
  const QVariant stored = value(totalFreedBytesKey);
  const qlonglong bytes = stored.toLongLong(&ok);
  // An absent key is an invalid QVariant: it reads as 0 without a log line. A stored string such
  // as "abc" also reads as 0, but is logged.
  if (!ok && stored.isValid())
    qCDebug(lcModels) << "settings: totalFreedBytes" << stored << "unreadable; reading 0";
  return ok ? bytes : 0;
}

void SettingsStore::addFreedBytes(int64_t bytes) {
  const int64_t add = bytes > 0 ? bytes : 0;
  const int64_t before = totalFreedBytes();
  // Saturates rather than overflowing. For example, before = max − 5 and add = 10: the test max −
  // 5 > max − 10 is true, so sum is max.
  const int64_t sum =
      before > std::numeric_limits<int64_t>::max() - add ? std::numeric_limits<int64_t>::max() : before + add;
  setValue(totalFreedBytesKey, QVariant::fromValue<qlonglong>(sum));
}

std::optional<double> SettingsStore::lastCleanupAt() const {
  const QVariant stored = value(lastCleanupAtKey);
  if (!stored.isValid()) return std::nullopt;
  bool ok = false;
  const double seconds = stored.toDouble(&ok);
  // A stored NaN or infinity converts with ok true, so it is the finiteness test that turns it
  // into none.
  if (!ok || !std::isfinite(seconds)) {
    qCDebug(lcModels) << "settings: lastCleanupAt" << stored << "unreadable; reading none";
    return std::nullopt;
  }
  return seconds;
}

void SettingsStore::setLastCleanupAt(double secondsSince1970) {
  setValue(lastCleanupAtKey, secondsSince1970);
}

bool SettingsStore::hasOnboarded() const {
  const QVariant stored = value(hasOnboardedKey);
  // The validity test keeps an absent key false.
  return stored.isValid() && stored.toBool();
}

void SettingsStore::setHasOnboarded(bool done) { setValue(hasOnboardedKey, done); }

}  // namespace tidewell::models
