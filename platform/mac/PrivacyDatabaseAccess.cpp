/*
 * Builds the two database paths and the real file operations, and answers the permission question
 * by whether the chosen database opens.
 */
#include "platform/mac/PrivacyDatabaseAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace tidewell::platform {

PrivacyDatabaseAccess::Paths PrivacyDatabaseAccess::Paths::forHome(const std::string& home) {
  // The home text is joined directly to databasePath, so home "/h" gives "/h/Library/Application
  // Support/com.apple.TCC/TCC.db".
  return {databasePath, home + databasePath};
}

PrivacyDatabaseAccess::Files PrivacyDatabaseAccess::Files::posix() {
  return {[](const std::string& path) {
            struct stat st {};
            return ::stat(path.c_str(), &st) == 0;
          },
          [](const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); },
          [](int descriptor) { ::close(descriptor); }};
}

PrivacyDatabaseAccess::PrivacyDatabaseAccess(Paths paths, Files files,
                                             std::function<void(const std::string& link)> openLink)
    : paths_(std::move(paths)), files_(std::move(files)), openLink_(std::move(openLink)) {}

bool PrivacyDatabaseAccess::isGranted() const {
  std::string chosen;
  // The system database is chosen whenever it exists, even if only the user one could open.
  if (files_.exists(paths_.system)) {
    chosen = paths_.system;
  } else if (files_.exists(paths_.user)) {
    chosen = paths_.user;
  } else {
    return false;
  }
  const int descriptor = files_.openReadOnly(chosen);
  if (descriptor < 0) return false;
  // The descriptor is closed at once.
  files_.close(descriptor);
  return true;
}

void PrivacyDatabaseAccess::openSettings() const {
  // An empty openLink makes this do nothing.
  if (openLink_) openLink_(settingsLink);
}

}  // namespace tidewell::platform
