#pragma once
// Reads a small file whole, for the readers of /proc, desktop entries, the
// desktop's settings and user folders, launch agents, application
// information lists and icon pictures. Only a regular file is read; FIFOs,
// devices and folders are refused without blocking. Callable from any
// thread.

#include <cstddef>
#include <optional>
#include <string>

namespace tidewell::platform {

enum class LinkAtPath { Follow, Refuse };

// The file's bytes; absent when it is not a regular file, cannot be read,
// or holds more than maxBytes. With LinkAtPath::Refuse a link at the path's
// own name is not followed (for files an untrusted application wrote).
std::optional<std::string> readSmallFile(const std::string& path, size_t maxBytes,
                                         LinkAtPath links = LinkAtPath::Follow);

// Why what sits at path (links followed) must not be handed to a reader
// that takes a file whole, such as Qt's own: "is a FIFO", "is a folder",
// "is 3221225472 bytes, more than 65536"... Absent when it is a regular
// file of at most maxBytes, or when nothing is there. Only looked at,
// never opened, so a FIFO or a device is left untouched. What it says may
// change before a reader opens the file: prefer readSmallFile wherever the
// bytes can be handed over instead of the path.
std::optional<std::string> smallFileProblem(const std::string& path, size_t maxBytes);

}  // namespace tidewell::platform
