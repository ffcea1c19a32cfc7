#pragma once
// One installed Simulator runtime, as the Advisor lists it and offers it
// for deletion. A plain value; copy it freely between threads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/LocalTime.h"

namespace tidewell::engine {

struct SimRuntime {
  std::string id;     // the value the runtime delete takes
  std::string name;   // display name
  std::string build;  // build number text, "" when absent
  int64_t sizeBytes = 0;
  bool deletable = true;
  std::optional<base::TimePoint> lastUsed;
  std::vector<std::string> deviceNames;  // simulators built on this runtime

  // "No simulators currently use it", or "Used by 5 simulators: A, B, C +2 more".
  std::string usageSummary() const;

  bool operator==(const SimRuntime&) const = default;
};

}  // namespace tidewell::engine
