#pragma once
// Keeps Qt's icon-theme lookup (QIcon::fromTheme) away from files it would
// read whole or wait on for good. For a theme it looks at, Qt reads the
// theme's index.theme whole (through QSettings) and opens and maps its
// icon-theme.cache, in every folder of QIcon::themeSearchPaths(): the
// user's ~/.local/share/icons and ~/.icons and the icons folder of each
// $XDG_DATA_DIRS entry among them; it then opens the picture files of the
// icons asked for there, and in QIcon::fallbackSearchPaths(). A folder is
// left out of the search, with one line in the log, when it holds a theme
// whose index.theme or icon-theme.cache is anything but a regular file
// within its bound, or, for a folder of the user's own (or one others may
// write to), any picture file (.png, .svg, .svgz, .xpm) that is anything
// but a regular file of at most kMaxIconFileBytes, or more entries than
// kMaxIconFolderEntries. Other folders are trusted with their pictures:
// only their owner, the system, can change them. Themes in the folders
// kept are still found.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <optional>

namespace tidewell::platform {

// Real index files hold a few dozen kilobytes, real caches a few megabytes.
inline constexpr size_t kMaxIconThemeIndexBytes = size_t(1) << 20;
inline constexpr size_t kMaxIconThemeCacheBytes = size_t(64) << 20;
// A user's icon folders hold a few thousand files; more is not looked
// through on the GUI thread.
inline constexpr int kMaxIconFolderEntries = 100'000;

// Why Qt must not search folder for icon themes ("<file> is a FIFO"), or
// nothing when it may. Any thread.
std::optional<QString> iconThemeFolderProblem(const QString& folder);

// The same for a folder Qt searches for pictures by name (no themes).
std::optional<QString> iconFolderProblem(const QString& folder);

// The folders of a theme and a fallback search list with the problem ones
// left out, and one line for each left out. Looking through a user's icon
// folders can take a while (a theme of tens of thousands of pictures): it
// may be done on any thread, ahead of the first lookup.
struct IconSearchScreen {
  QStringList themes, fallbacks;          // as screened
  QStringList keptThemes, keptFallbacks;  // what the search may use
  QStringList leftOut;                    // why each folder was left out
};
IconSearchScreen screenIconSearch(const QStringList& themes, const QStringList& fallbacks);

// Leaves every folder with a problem out of QIcon's theme and fallback
// search paths; done again only when those have changed since. Call before
// each theme lookup. A screen made ahead of time for the paths in use now
// is applied as it is; otherwise the folders are screened here. GUI thread
// only.
void keepIconThemeSearchSafe(const IconSearchScreen* ready = nullptr);

}  // namespace tidewell::platform
