/*
 * Serves icons by path from a cache, fetching missing ones in the background. icon() returns a
 * cached image, or null while the path is pending, and otherwise queues a search on the pool; the
 * first call also queues the screening of the theme folders. Each result comes back queued to
 * finish() on the GUI thread, which parks it in waiting_ until screened() has applied the screen,
 * then resolves it (found image, theme lookup, fallback, generic tile), caches it and emits
 * iconReady. Callers ask icon() again after iconReady to get the cached image.
 */
#include "screens/common/services/DesktopAppIconProvider.h"

#include <QIcon>
#include <QPixmap>

#include "platform/qt/FileIcon.h"
#include "platform/qt/IconFile.h"
#include "platform/qt/IconThemeGuard.h"
#include "platform/qt/LauncherIcon.h"
#include "screens/common/services/GenericAppIcon.h"

namespace tidewell::screens {

namespace {
// Cache costs are counted in kilobytes, so this is 32768 of them.
constexpr int kCacheKilobytes = 32 * 1024;
// Icons are small files; two readers keep a grid of cards filling quickly
// without crowding the machine.
constexpr int kThreads = 2;

// At least 1, so even tiny images count against the cache; a 64×64 ARGB32 image of 16384 bytes
// costs 16.
int kilobytes(const QImage& image) { return std::max<int>(1, int(image.sizeInBytes() / 1024)); }
}  // namespace

DesktopAppIconProvider::DesktopAppIconProvider(QObject* parent)
    : DesktopAppIconProvider(systemTheme(), platform::standardPixmapFolders(), parent) {}

DesktopAppIconProvider::DesktopAppIconProvider(ThemeLookup theme, QStringList pixmapFolders, QObject* parent)
    : AppIconProvider(parent), theme_(std::move(theme)), pixmapFolders_(std::move(pixmapFolders)) {
  pool_.setMaxThreadCount(kThreads);
  cache_.setMaxCost(kCacheKilobytes);
}

DesktopAppIconProvider::~DesktopAppIconProvider() {
  // Results posted while waiting are dropped with this object's events.
  pool_.clear();
  pool_.waitForDone();
}

QImage DesktopAppIconProvider::icon(const QString& path) {
  if (const QImage* cached = cache_.object(path)) return *cached;
  // A second request for a pending path starts no new search and gets null again until iconReady.
  if (pending_.contains(path)) return {};
  pending_.insert(path);
  if (!screening_) {
    screening_ = true;
    // The search paths are read here, on the GUI thread, and passed into the task by value.
    pool_.start([this, themes = QIcon::themeSearchPaths(), fallbacks = QIcon::fallbackSearchPaths()] {
      platform::IconSearchScreen screen = platform::screenIconSearch(themes, fallbacks);
      QMetaObject::invokeMethod(
          this, [this, screen = std::move(screen)] { screened(screen); }, Qt::QueuedConnection);
    });
  }
  const QStringList folders = pixmapFolders_;
  pool_.start([this, path, folders] {
    platform::IconSearch found = platform::searchIcon(path, kIconPixels, folders);
    QMetaObject::invokeMethod(
        this, [this, path, found = std::move(found)] { finish(path, found); }, Qt::QueuedConnection);
  });
  return {};
}

void DesktopAppIconProvider::screened(const platform::IconSearchScreen& screen) {
  platform::keepIconThemeSearchSafe(&screen);
  screenApplied_ = true;
  // waiting_ is emptied before the replay, and screenApplied_ is already set, so finish never
  // appends to the list being walked.
  for (const auto& [path, found] : std::exchange(waiting_, {})) finish(path, found);
}

void DesktopAppIconProvider::finish(const QString& path, const platform::IconSearch& found) {
  // Until the screen is applied no theme lookup may run, so results are held in arrival order.
  if (!screenApplied_) {
    waiting_.emplace_back(path, found);
    return;
  }
  QImage image = found.image;
  if (image.isNull() && theme_)
    image = platform::squareIcon(theme_(found.themeNames, kIconPixels), kIconPixels);
  if (image.isNull()) image = found.fallback;
  if (image.isNull()) image = genericAppIcon(kIconPixels);
  pending_.remove(path);
  cache_.insert(path, new QImage(image), kilobytes(image));
  Q_EMIT iconReady(path);
}

// Skips empty names and names the theme lacks, returning the first that yields a non-null pixmap.
DesktopAppIconProvider::ThemeLookup DesktopAppIconProvider::systemTheme() {
  return [](const QStringList& names, int pixels) -> QImage {
    platform::keepIconThemeSearchSafe();
    for (const QString& name : names) {
      if (name.isEmpty()) continue;
      const QIcon icon = QIcon::fromTheme(name);
      if (icon.isNull()) continue;
      const QPixmap pixmap = icon.pixmap(QSize(pixels, pixels));
      if (!pixmap.isNull()) return pixmap.toImage();
    }
    return {};
  };
}

}  // namespace tidewell::screens
