/*
 * Builds the usage line from deviceNames: the first three names joined by commas, the rest
 * counted, so five names give three and " +2 more".
 */
#include "engine/advisor/SimRuntime.h"

#include <algorithm>

namespace tidewell::engine {

std::string SimRuntime::usageSummary() const {
  const size_t count = deviceNames.size();
  if (count == 0) return "No simulators currently use it";
  std::string text = "Used by " + std::to_string(count) + " simulator" + (count == 1 ? "" : "s") + ": ";
  for (size_t i = 0; i < std::min<size_t>(count, 3); ++i) {
    if (i > 0) text += ", ";
    text += deviceNames[i];
  }
  if (count >= 4) text += " +" + std::to_string(count - 3) + " more";
  return text;
}

}  // namespace tidewell::engine
