#include "base/FileNameText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace tidewell::base {

namespace {

void appendHex(std::string& shown, const char* prefix, unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%s%0*X", prefix, digits, value);
  shown += text;
}

// The length of the well-formed UTF-8 sequence at bytes[at] and its code
// point; 0 when the byte there does not start one. ICU's strict reading
// rules out overlong forms, surrogates and values past U+10FFFF.
size_t sequenceAt(std::string_view bytes, size_t at, char32_t& decoded) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto length = static_cast<int64_t>(bytes.size());
  auto next = static_cast<int64_t>(at);
  UChar32 c;
  U8_NEXT(data, next, length, c);
  if (c < 0) return 0;
  decoded = char32_t(c);
  return size_t(next) - at;
}

void appendCodePoint(std::string& shown, char32_t c) {
  if (c == U'\\') {
    shown += "\\\\";
  } else if (!isShownEscaped(c)) {
    uint8_t text[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(text, length, UChar32(c));
    shown.append(reinterpret_cast<const char*>(text), size_t(length));
  } else if (c <= 0xFFFF) {
    appendHex(shown, "\\u", unsigned(c), 4);
  } else {
    appendHex(shown, "\\U", unsigned(c), 8);
  }
}

}  // namespace

bool isUtf8(std::string_view bytes) {
  char32_t c = 0;
  for (size_t at = 0; at < bytes.size();) {
    const size_t length = sequenceAt(bytes, at, c);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

bool isShownEscaped(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return true;
  const auto point = UChar32(c);
  switch (u_charType(point)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
      return true;
    default:
      return u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
  }
}

std::string shownCodePoint(char32_t c) {
  std::string shown;
  appendCodePoint(shown, c);
  return shown;
}

std::string fileNameText(const std::string& bytes) {
  std::string shown;
  shown.reserve(bytes.size());
  for (size_t at = 0; at < bytes.size();) {
    char32_t c = 0;
    if (const size_t length = sequenceAt(bytes, at, c)) {
      if (c == U'\\' || isShownEscaped(c))
        appendCodePoint(shown, c);
      else
        shown.append(bytes, at, length);
      at += length;
    } else {
      // Each byte on its own: how many bytes a broken sequence spans is
      // itself part of what tells two names apart.
      appendHex(shown, "\\x", static_cast<unsigned char>(bytes[at]), 2);
      ++at;
    }
  }
  return shown;
}

}  // namespace tidewell::base
