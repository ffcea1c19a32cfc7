#pragma once
// The result of one request to move a big item to the Trash: the item's
// name, its size when it was moved (else 0), whether it was moved, and if
// not, why. A plain value.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/FailureReason.h"

namespace tidewell::engine {

struct [[nodiscard]] TrashOutcome {
  TrashOutcome() = default;
  TrashOutcome(std::string itemName, int64_t freed, bool moved,
               std::optional<platform::FailureReason> why = std::nullopt)
      : name(std::move(itemName)), freedBytes(freed), success(moved), reason(why) {}

  std::string name;
  int64_t freedBytes = 0;
  bool success = false;
  std::optional<platform::FailureReason> reason;

  bool operator==(const TrashOutcome&) const = default;
};

}  // namespace tidewell::engine
