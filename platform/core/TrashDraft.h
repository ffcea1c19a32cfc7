#pragma once
// A .trashinfo record while it is being written: a hidden file in the
// Trash's "info" folder named "." + a UUID + ".writing". It does not end
// in .trashinfo, so no Trash client lists it; it stands for no item, so it
// is no Trash content. One left by a process that died goes with the next
// Empty Trash. Pure rules; callable from any thread.

#include <string>
#include <string_view>

namespace tidewell::platform {

// A fresh draft name, unlike any other.
std::string newTrashDraftName();

// Whether name is a draft's, as newTrashDraftName makes them (either case
// of hex digits).
bool isTrashDraftName(std::string_view name);

}  // namespace tidewell::platform
