#pragma once
// The file a SettingsStore keeps its values in: QSettings' INI form, at the
// path QSettings would use, with QSettings' lock file beside it, so files
// written by earlier versions read as before. QSettings itself never opens
// it: Qt reads a settings file whole (a file of gigabytes ends the process
// or takes seconds and gigabytes on every start), waits for good on a FIFO
// and spins on a folder at its lock, and reads the file again whenever it
// changes. Here the file is read through readSmallFile, at most kMaxBytes
// from a descriptor judged a regular file once opened, so a file swapped or
// grown after any check is not read whole either. Qt's INI reading and
// writing then run over a private copy of those bytes in a temporary
// folder of their own.
//
// A value is written as QSettings writes: under the lock file (taken only
// while it is a small regular file or absent), over what the file holds at
// that moment, by replacing the file whole (QSaveFile: a new file renamed
// over it, the target written where the path is a link). A value object;
// one thread at a time.

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <cstddef>

namespace tidewell::models {

class SettingsFile {
 public:
  // A few keys need some hundred bytes; anything this large is no settings
  // file of ours.
  static constexpr size_t kMaxBytes = 64 * 1024;
  // QSettings' lock holds a process id and two names.
  static constexpr size_t kMaxLockBytes = 4 * 1024;

  // What the file holds, or why it is left alone.
  struct Contents {
    QVariantMap values;  // none when nothing is there yet
    // Empty, or one phrase naming the file and what is wrong with it
    // ("/h/.config/T/T.conf is a FIFO"); then values is empty.
    QString problem;
  };

  explicit SettingsFile(QString path);

  const QString& path() const { return path_; }
  QString lockPath() const;

  // The values stored now. A problem when the file or its lock is anything
  // but a regular file within its bound (or nothing), or the file cannot be
  // read or read as settings.
  Contents read() const;

  // Stores value under key over what the file holds now; the values held
  // afterwards. With a problem nothing was written and the file is as it
  // was.
  Contents write(const QString& key, const QVariant& value) const;

 private:
  Contents readFile() const;

  QString path_;
};

}  // namespace tidewell::models
