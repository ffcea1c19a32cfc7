#include "design/type/FileNameText.h"

#include <gtest/gtest.h>

#include <string>

namespace tidewell::design {
namespace {

TEST(FileNameText, ShowsWhatMisleadsEscapedAndKeepsEverythingElse) {
  struct Case {
    QString name;
    QString shown;
  };
  const Case cases[] = {
      {u"evil\u202Evom.txt"_qs, u"evil\\u202Evom.txt"_qs},  // the override that makes it read "eviltxt.mov"
      {u"\u202A\u202B\u202C\u202D\u202E"_qs, u"\\u202A\\u202B\\u202C\\u202D\\u202E"_qs},
      {u"a\u2066b\u2067c\u2068d\u2069"_qs, u"a\\u2066b\\u2067c\\u2068d\\u2069"_qs},  // isolates
      {u"\u200E\u200F\u061C.mov"_qs, u"\\u200E\\u200F\\u061C.mov"_qs},               // marks
      {u"~/Downloads/\u202Egnp.exe/x"_qs, u"~/Downloads/\\u202Egnp.exe/x"_qs},       // in a path
      // Separators, format and invisible characters; their visible
      // neighbours stay.
      {u"\u2029\u202F\u2065\u206A\u200D\u200B\u061B"_qs,
       u"\\u2029\u202F\\u2065\\u206A\\u200D\\u200B\u061B"_qs},
      {u"x\ny\tz\u0085.bin"_qs, u"x\\u000Ay\\u0009z\\u0085.bin"_qs},
      // Past U+FFFF, as one escape and not two halves.
      {u"b\U000E0041\U000E007F.bin"_qs, u"b\\U000E0041\\U000E007F.bin"_qs},
      // Right-to-left letters and other scripts are names, not controls.
      {u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u65E5\u672C.txt"_qs,
       u"\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 \u65E5\u672C.txt"_qs},
      {u"back\\u202Eslash"_qs, u"back\\\\u202Eslash"_qs},  // spelled out: the backslash doubled
      {u"\U0001F4C1 Film.mov"_qs, u"\U0001F4C1 Film.mov"_qs},
      {QString(), QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fileNameText(c.name), c.shown) << c.shown.toStdString();
    EXPECT_EQ(fileNameText(c.name.toStdString()), c.shown) << "from UTF-8: " << c.shown.toStdString();
  }
  // A half of a surrogate pair on its own is no character: shown escaped.
  EXPECT_EQ(fileNameText(u"a"_qs + QChar(0xD800) + u"b"_qs), u"a\\uD800b"_qs);
  EXPECT_EQ(fileNameText(u"a"_qs + QChar(0xDC00)), u"a\\uDC00"_qs);
}

TEST(FileNameText, TextAndBytesShowEveryCodePointAlike) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const QString name = u"a"_qs + QString::fromUcs4(&c, 1) + u"b"_qs;
    ASSERT_EQ(fileNameText(name), fileNameText(name.toStdString())) << "U+" << std::hex << uint32_t(c);
  }
}

}  // namespace
}  // namespace tidewell::design
