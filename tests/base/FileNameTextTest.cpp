#include "base/FileNameText.h"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace tidewell::base {
namespace {

TEST(FileNameText, ShowsEveryByteThatIsNotUtf8EscapedSoNamesStayApart) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string shown;
  };
  const Case cases[] = {
      {"a byte no UTF-8 sequence starts with", "b\xff.bin", "b\\xFF.bin"},
      {"its neighbour", "b\xfe.bin", "b\\xFE.bin"},
      {"Latin-1 from an old archive", "caf\xe9.txt", "caf\\xE9.txt"},
      {"a continuation byte on its own", "a\x80z", "a\\x80z"},
      {"a sequence cut short by the end", "x\xe2\x82", "x\\xE2\\x82"},
      {"a sequence cut short by a letter", "\xe2\x82z", "\\xE2\\x82z"},
      {"a lead byte followed by a lead byte", "\xc3\xc3\xa9", "\\xC3\u00E9"},
      {"an overlong slash",
       "a\xc0\xaf"
       "b",
       "a\\xC0\\xAFb"},
      {"an overlong three-byte form", "\xe0\x80\xaf", "\\xE0\\x80\\xAF"},
      {"an overlong four-byte form", "\xf0\x8f\xbf\xbf", "\\xF0\\x8F\\xBF\\xBF"},
      {"a surrogate", "\xed\xa0\x80.mov", "\\xED\\xA0\\x80.mov"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"a lead byte that is never used", "\xf5\x80\x80\x80", "\\xF5\\x80\\x80\\x80"},
      // Well-formed sequences at the edges of the ranges stay as they are.
      {"two-, three- and four-byte letters", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x93\x81",
       "caf\u00E9 \u65E5 \U0001F4C1"},
      {"the last code points before and after the surrogates", "\xed\x9f\xbf\xee\x80\x80", "\uD7FF\uE000"},
      {"the highest code point", "\xf4\x8f\xbf\xbf", "\U0010FFFF"},
      // A bidi control given as UTF-8 is escaped as a character, right
      // beside a broken byte.
      {"an override next to a broken byte", "\xe2\x80\xae\xff", "\\u202E\\xFF"},
  };
  for (const Case& c : cases) {
    const std::string shown = fileNameText(c.bytes);
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(shown.find("\uFFFD"), std::string::npos) << c.what;
    // A name is UTF-8 exactly when no byte of it is shown escaped.
    EXPECT_EQ(isUtf8(c.bytes), shown.find("\\x") == std::string::npos) << c.what;
  }
  EXPECT_NE(fileNameText(std::string("b\xff.bin")), fileNameText(std::string("b\xfe.bin")));
}

std::string utf8(char32_t c) {
  uint8_t bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  U8_APPEND_UNSAFE(bytes, length, UChar32(c));
  return std::string(reinterpret_cast<const char*>(bytes), size_t(length));
}

// What a reader cannot see or what moves the text around it: controls,
// line and paragraph separators, format characters and whatever Unicode
// asks renderers to leave unseen.
bool isUnseen(char32_t c) {
  const auto type = u_charType(UChar32(c));
  return type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_LINE_SEPARATOR ||
         type == U_PARAGRAPH_SEPARATOR || type == U_SURROGATE ||
         u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The first code point of shown that a reader would not see, if any.
std::optional<char32_t> unseenIn(const std::string& shown) {
  const auto* data = reinterpret_cast<const uint8_t*>(shown.data());
  const auto length = int32_t(shown.size());
  for (int32_t at = 0; at < length;) {
    UChar32 c;
    U8_NEXT(data, at, length, c);
    if (c < 0) return U'\uFFFD';  // not even UTF-8
    if (isUnseen(char32_t(c))) return char32_t(c);
  }
  return std::nullopt;
}

// Reads a shown text back into the bytes of the name, as a person reading
// the escapes would: every shown text that reads back to its own name
// belongs to no other name.
std::optional<std::string> readBack(const std::string& shown) {
  std::string name;
  for (size_t at = 0; at < shown.size();) {
    if (shown[at] != '\\') {
      name += shown[at++];
      continue;
    }
    if (at + 1 >= shown.size()) return std::nullopt;
    const char kind = shown[at + 1];
    if (kind == '\\') {
      name += '\\';
      at += 2;
      continue;
    }
    const size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
    if (digits == 0 || at + 2 + digits > shown.size()) return std::nullopt;
    const std::string hex = shown.substr(at + 2, digits);
    if (hex.find_first_not_of("0123456789ABCDEF") != std::string::npos) return std::nullopt;
    const auto value = char32_t(std::stoul(hex, nullptr, 16));
    if (kind == 'x')
      name += char(value);
    else
      name += utf8(value);
    at += 2 + digits;
  }
  return name;
}

TEST(FileNameText, NamesThatDifferInWhatNobodySeesReadApart) {
  struct Case {
    const char* what;
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "b.bin", "b.bin"},
      {"zero-width space", "b\u200B.bin", "b\\u200B.bin"},
      {"zero-width non-joiner", "b\u200C.bin", "b\\u200C.bin"},
      {"zero-width joiner", "b\u200D.bin", "b\\u200D.bin"},
      {"word joiner", "b\u2060.bin", "b\\u2060.bin"},
      {"invisible operator", "b\u2061.bin", "b\\u2061.bin"},
      {"byte order mark", "b\uFEFF.bin", "b\\uFEFF.bin"},
      {"soft hyphen", "b\u00AD.bin", "b\\u00AD.bin"},
      {"Mongolian vowel separator", "b\u180E.bin", "b\\u180E.bin"},
      {"interlinear annotation", "b\uFFF9.bin", "b\\uFFF9.bin"},
      {"tag letter", "b\U000E0041.bin", "b\\U000E0041.bin"},
      {"variation selector", "b\uFE0F.bin", "b\\uFE0F.bin"},
      {"supplementary variation selector", "b\U000E0100.bin", "b\\U000E0100.bin"},
      {"combining grapheme joiner", "b\u034F.bin", "b\\u034F.bin"},
      {"Hangul filler", "b\u3164.bin", "b\\u3164.bin"},
      {"unassigned but ignorable", "b\u2065.bin", "b\\u2065.bin"},
      {"tab", "x\ty.bin", "x\\u0009y.bin"},
      {"line feed", "x\ny.bin", "x\\u000Ay.bin"},
      {"carriage return", "x\ry.bin", "x\\u000Dy.bin"},
      {"escape", "x\x1By.bin", "x\\u001By.bin"},
      {"delete", "x\x7Fy.bin", "x\\u007Fy.bin"},
      {"next line", "x\u0085y.bin", "x\\u0085y.bin"},
      {"line separator", "x\u2028y.bin", "x\\u2028y.bin"},
      {"paragraph separator", "x\u2029y.bin", "x\\u2029y.bin"},
      {"right-to-left override", "evil\u202Evom.txt", "evil\\u202Evom.txt"},
      {"what the override would show", "eviltxt.mov", "eviltxt.mov"},
      // A backslash is doubled, so a name spelling an escape stays apart
      // from the name it spells.
      {"a spelled zero-width space", "b\\u200B.bin", "b\\\\u200B.bin"},
      {"a spelled byte", "b\\xFF.bin", "b\\\\xFF.bin"},
      {"the byte it spells", "b\xff.bin", "b\\xFF.bin"},
      {"a spelled tag letter", "b\\U000E0041.bin", "b\\\\U000E0041.bin"},
      {"a lone backslash", "b\\.bin", "b\\\\.bin"},
      {"two backslashes", "b\\\\.bin", "b\\\\\\\\.bin"},
      {"a backslash before a broken byte", "\\\xff", "\\\\\\xFF"},
      // Visible characters of every script stay themselves.
      {"letters of other scripts", "\u05E9\u05DC\u05D5\u05DD \u65E5\u672C \U0001F4C1.txt",
       "\u05E9\u05DC\u05D5\u05DD \u65E5\u672C \U0001F4C1.txt"},
      {"a combining accent", "e\u0301.txt", "e\u0301.txt"},
      {"a no-break space", "a\u00A0b", "a\u00A0b"},
  };
  std::set<std::string> seen;
  for (const Case& c : cases) {
    const std::string shown = fileNameText(c.name);
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_EQ(unseenIn(shown), std::nullopt) << c.what;
    EXPECT_EQ(readBack(shown), c.name) << c.what;
    EXPECT_TRUE(seen.insert(shown).second) << c.what << " reads like an earlier name: " << shown;
  }
}

TEST(FileNameText, NoCodePointIsShownUnseenAndEveryOneReadsBack) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no UTF-8 spells a surrogate
    const std::string name = "a" + utf8(c) + "b";
    const std::string shown = fileNameText(name);
    ASSERT_EQ(unseenIn(shown), std::nullopt) << "U+" << std::hex << uint32_t(c);
    ASSERT_EQ(readBack(shown), name) << "U+" << std::hex << uint32_t(c);
    ASSERT_EQ(shownCodePoint(c), shown.substr(1, shown.size() - 2)) << "U+" << std::hex << uint32_t(c);
  }
}

}  // namespace
}  // namespace tidewell::base
