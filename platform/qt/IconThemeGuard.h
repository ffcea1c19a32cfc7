#pragma once
// Keeps Qt's icon-theme lookup (QIcon::fromTheme) away from theme files it
// would read whole or wait on for good. For a theme it looks at, Qt reads
// the theme's index.theme whole (through QSettings) and opens and maps its
// icon-theme.cache, in every folder of QIcon::themeSearchPaths(): the
// user's ~/.local/share/icons and ~/.icons and the icons folder of each
// $XDG_DATA_DIRS entry among them. A search folder holding a theme whose
// index.theme or icon-theme.cache is anything but a regular file within
// its bound is left out of the search, with one line in the log; themes
// in the other folders are still found. The icon pictures a theme names
// are Qt's to read and are not judged here.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace tidewell::platform {

// Real index files hold a few dozen kilobytes, real caches a few megabytes.
inline constexpr size_t kMaxIconThemeIndexBytes = size_t(1) << 20;
inline constexpr size_t kMaxIconThemeCacheBytes = size_t(64) << 20;

// Why Qt must not search folder for icon themes ("<file> is a FIFO"), or
// nothing when it may. Any thread.
std::optional<QString> iconThemeFolderProblem(const QString& folder);

// Leaves every folder with a problem out of QIcon's search paths; done
// again only when the search paths have changed since. Call before each
// theme lookup. GUI thread only.
void keepIconThemeSearchSafe();

}  // namespace tidewell::platform
