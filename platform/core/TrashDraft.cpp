/*
 * Makes and recognizes Trash draft names: a dot, a 36-character UUID, then ".writing", 45
 * characters in all.
 */
#include "platform/core/TrashDraft.h"

#include "base/Uuid.h"

namespace tidewell::platform {

namespace {

constexpr std::string_view kDraftExtension = ".writing";
constexpr size_t kUuidLength = 36;

// Checks the 8-4-4-4-12 shape: dashes at indexes 8, 13, 18 and 23, a hex digit of either case
// everywhere else; the digits' values are not checked.
bool isUuid(std::string_view text) {
  if (text.size() != kUuidLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    if (dash ? c != '-' : !hex) return false;
  }
  return true;
}

}  // namespace

std::string newTrashDraftName() { return "." + base::randomUuid() + std::string(kDraftExtension); }

bool isTrashDraftName(std::string_view name) {
  if (name.size() != 1 + kUuidLength + kDraftExtension.size() || name[0] != '.' ||
      !name.ends_with(kDraftExtension))
    return false;
  return isUuid(name.substr(1, kUuidLength));
}

}  // namespace tidewell::platform
