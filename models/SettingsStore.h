#pragma once
// The application's few persisted settings, in QSettings' INI file, with one
// change signal that names the key, so every screen showing a setting
// updates live. One store per process (the application makes it; tests give
// a temporary file). GUI thread only.
//
// Stored values that cannot be read as their type count as absent.
//
// The file is read and written within a bound (SettingsFile): when the
// settings path or its lock file holds anything but a small regular file
// (a FIFO, a folder, a device, a file of more than SettingsFile::kMaxBytes)
// or cannot be read as settings, the store leaves it alone, starts from
// defaults, keeps what is set in memory for this run, and says why in one
// line of the log. A file that turns so during the run (a write finds it
// so) is left alone from then on, the values kept in memory, with one
// line as well. Links are followed: a link to a regular file (a dotfile
// kept elsewhere) or to a file not made yet is used as that file; a link
// to anything else is refused.

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <memory>
#include <optional>

#include "models/SettingsFile.h"

namespace tidewell::models {

class SettingsStore : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* totalFreedBytesKey = "totalFreedBytes";
  static constexpr const char* lastCleanupAtKey = "lastCleanupAt";
  static constexpr const char* hasOnboardedKey = "hasOnboarded";

  // The user's settings of this application, at applicationSettingsPath().
  static std::shared_ptr<SettingsStore> forApplication();
  // Where QSettings keeps the user's settings for the organisation and
  // application names set on the QCoreApplication: the user's configuration
  // folder, then "Organisation/Application.conf".
  static QString applicationSettingsPath();
  // Settings kept in one INI file (tests, renderers), or in memory when the
  // file is left alone (above).
  static std::shared_ptr<SettingsStore> atFile(const QString& path);

  // values, as read from file; no file keeps every value in memory only.
  SettingsStore(std::optional<SettingsFile> file, QVariantMap values);

  QVariant value(const QString& key) const;
  void setValue(const QString& key, const QVariant& value);

  // "totalFreedBytes": 0 when absent or unreadable.
  int64_t totalFreedBytes() const;
  // Adds bytes (negative counts as 0) to "totalFreedBytes", saturating; also
  // writes when bytes is 0.
  void addFreedBytes(int64_t bytes);

  // "lastCleanupAt", seconds since 1970; absent when not stored or not a
  // finite number.
  std::optional<double> lastCleanupAt() const;
  void setLastCleanupAt(double secondsSince1970);

  // "hasOnboarded": false when absent.
  bool hasOnboarded() const;
  void setHasOnboarded(bool done);

 Q_SIGNALS:
  void valueChanged(const QString& key);

 private:
  std::optional<SettingsFile> file_;
  QVariantMap values_;
};

}  // namespace tidewell::models
