#pragma once
// Whether this program may read other applications' protected data, and
// the one way to help the user grant it. macOS gates that behind the Full
// Disk Access permission (platform/mac/PrivacyDatabaseAccess); Linux has no
// such gate. Called on the GUI thread: an answer takes at most an
// existence check and one open.

#include <functional>
#include <memory>
#include <string>

namespace tidewell::platform {

class FullDiskAccess {
 public:
  virtual ~FullDiskAccess() = default;

  virtual bool isGranted() const = 0;
  // Opens the system's settings where the permission is granted; does
  // nothing where there is none.
  virtual void openSettings() const = 0;
};

// The answer of the system we are built for, for the user whose home folder
// is home; openLink opens the settings' link where the system has one.
std::shared_ptr<const FullDiskAccess> machineFullDiskAccess(
    const std::string& home, std::function<void(const std::string& link)> openLink);

}  // namespace tidewell::platform
