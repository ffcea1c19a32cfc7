/*
 * Returns the number on the VmHWM line of /proc/self/status, the peak resident size in kB, or -1
 * without one.
 */
#include "platform/core/PeakMemory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace tidewell::platform {

long peakResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

}  // namespace tidewell::platform
