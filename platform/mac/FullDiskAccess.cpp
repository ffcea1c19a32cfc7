/*
 * Builds the macOS full-disk-access check: a privacy-database probe over the real file system,
 * with the user database path taken from the given home folder.
 */
#include "platform/core/FullDiskAccess.h"

#include <utility>

#include "platform/mac/PrivacyDatabaseAccess.h"

namespace tidewell::platform {

std::shared_ptr<const FullDiskAccess> machineFullDiskAccess(
    const std::string& home, std::function<void(const std::string&)> openLink) {
  return std::make_shared<const PrivacyDatabaseAccess>(PrivacyDatabaseAccess::Paths::forHome(home),
                                                       PrivacyDatabaseAccess::Files::posix(),
                                                       std::move(openLink));
}

}  // namespace tidewell::platform
