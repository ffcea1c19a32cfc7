#include "platform/core/FullDiskAccess.h"

namespace tidewell::platform {

namespace {

// Linux has no permission gating a user's own files: access is granted,
// and there are no settings to open.
class LinuxFullDiskAccess final : public FullDiskAccess {
 public:
  bool isGranted() const override { return true; }
  void openSettings() const override {}
};

}  // namespace

std::shared_ptr<const FullDiskAccess> machineFullDiskAccess(const std::string&,
                                                            std::function<void(const std::string&)>) {
  return std::make_shared<const LinuxFullDiskAccess>();
}

}  // namespace tidewell::platform
