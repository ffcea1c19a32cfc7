#pragma once
// The icon-theme names of a file's MIME type, from Qt's MIME database
// (QMimeDatabase): the type's own icon, then its generic one. Qt reads the
// shared MIME database of every data folder, the user's
// ~/.local/share/mime and each $XDG_DATA_DIRS/mime: mime.cache opened and
// mapped and the "types" list read to its end or, without a cache, every
// packages/*.xml; it waits for good on a FIFO there. While any of those is
// anything but a regular file within kMaxMimeDataBytes, no type is looked
// up and the names are empty (the caller falls back to a generic icon);
// the log says why once per process. Any thread.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

class QFileInfo;

namespace tidewell::platform {

// The shared database's own package is a few megabytes.
inline constexpr size_t kMaxMimeDataBytes = size_t(16) << 20;

// Why Qt's MIME database must not be read now ("<file> is a FIFO"), or
// nothing when it may.
std::optional<QString> mimeDataProblem();

// The theme names of file's type, best first; empty while there is a
// problem.
QStringList mimeIconNames(const QFileInfo& file);

}  // namespace tidewell::platform
