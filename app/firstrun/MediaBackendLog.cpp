#include "app/firstrun/MediaBackendLog.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdarg>
#include <cstring>
#include <string>

namespace tidewell::app {

namespace {

// What ffmpeg's log calls carry, as far as read here: the object logging
// starts with a pointer to its class, whose first field is its name.
struct LogClass {
  const char* name;
};
using LogCallback = void (*)(void*, int, const char*, va_list);
using SetLogCallback = void (*)(LogCallback);

LogCallback printAsFfmpegDoes = nullptr;

void dropHardwareProbe(void* object, int level, const char* format, va_list args) {
  if (object) {
    const LogClass* logClass = *static_cast<const LogClass* const*>(object);
    if (logClass && logClass->name && std::strcmp(logClass->name, "AVHWDeviceContext") == 0) return;
  }
  printAsFfmpegDoes(object, level, format, args);
}

// The path of the loaded libavutil, whatever its version; empty when none.
std::string loadedLibavutil() {
  std::string found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/libavutil.so")) return 0;
        *static_cast<std::string*>(out) = info->dlpi_name;
        return 1;
      },
      &found);
  return found;
}

}  // namespace

void quietMediaHardwareProbe() {
  if (printAsFfmpegDoes) return;
  const std::string library = loadedLibavutil();
  // Already loaded by the backend: this only takes a handle on it.
  void* handle = library.empty() ? nullptr : dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!handle) return;
  auto setCallback = reinterpret_cast<SetLogCallback>(dlsym(handle, "av_log_set_callback"));
  auto defaultCallback = reinterpret_cast<LogCallback>(dlsym(handle, "av_log_default_callback"));
  if (!setCallback || !defaultCallback) return;
  printAsFfmpegDoes = defaultCallback;
  setCallback(&dropHardwareProbe);
}

}  // namespace tidewell::app
