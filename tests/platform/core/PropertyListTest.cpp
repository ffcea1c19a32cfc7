/*
 * Checks that PropertyList::readFile gives the same string lookups for an XML list and a binary
 * list, and that it refuses anything that is not a regular, readable file holding a dictionary.
 * Each test builds its files in a FixtureHome and then runs one loop of assertions over the file
 * names, tagging every failure with the name.
 */
#include <gtest/gtest.h>

#include "platform/core/PropertyList.h"
#include "testkit/support/FixtureHome.h"
#include "tests/platform/core/InfoPlistFixture.h"

namespace tidewell::platform {
namespace {

using namespace testing;

TEST(PropertyList, ReadsStringValuesOfXmlAndBinaryLists) {
  // The XML text escapes the ampersand as &amp; while the binary list holds the plain character,
  // so both readers must give back the decoded "Ex & Co".
  const PlistKeys keys = {{"CFBundleIdentifier", "com.example.app"}, {"CFBundleName", "Ex & Co"}};
  FixtureHome fx;
  writeFile(fx.path("xml.plist"),
            xmlPlist({{"CFBundleIdentifier", "com.example.app"}, {"CFBundleName", "Ex &amp; Co"}},
                     "  <key>CFBundleVersion</key>\n  <integer>12</integer>\n"));
  writeFile(fx.path("bin.plist"), binaryPlist(keys, {"CFBundleVersion"}));

  for (const char* name : {"xml.plist", "bin.plist"}) {
    auto list = PropertyList::readFile(fx.path(name));
    ASSERT_TRUE(list) << name;
    EXPECT_EQ(list->string("CFBundleIdentifier"), "com.example.app") << name;
    EXPECT_EQ(list->string("CFBundleName"), "Ex & Co") << name;
    EXPECT_EQ(list->string("CFBundleVersion"), std::nullopt) << name << ": a number is not a string";
    EXPECT_EQ(list->string("Missing"), std::nullopt) << name;
  }
}

TEST(PropertyList, RefusesWhatIsNotAReadableDictionaryFile) {
  // The sparse file is one byte over maxBytes, so the size limit is tested without writing that
  // much data; the link points at a list that reads well.
  FixtureHome fx({fifo("pipe.plist"), folder("folder.plist"), symlink("link.plist", "{home}/good.plist"),
                  sparse("huge.plist", int64_t(PropertyList::maxBytes) + 1)});
  writeFile(fx.path("good.plist"), xmlPlist({{"A", "b"}}));
  // The explicit length keeps the leading control bytes; the text holds "<dict" without forming a
  // list.
  writeFile(fx.path("garbage.plist"), std::string("\x01\x02 not a list <dict", 19));
  writeFile(fx.path("empty.plist"), "");
  // A well-formed list whose top element is an array rather than a dictionary.
  writeFile(fx.path("array.plist"),
            "<?xml version=\"1.0\"?><plist><array><string>a</string></array></plist>");
  // Only the first 20 bytes of a valid binary list, so the reader must notice the cut.
  writeFile(fx.path("truncated.plist"), binaryPlist({{"A", "b"}}).substr(0, 20));
  // Proves the link's target reads, so the refusal of link.plist below comes from its being a
  // link, not from what it points to.
  ASSERT_TRUE(PropertyList::readFile(fx.path("good.plist")));

  for (const char* name : {"pipe.plist", "folder.plist", "link.plist", "huge.plist", "garbage.plist",
                           "empty.plist", "array.plist", "truncated.plist", "missing.plist"}) {
    EXPECT_FALSE(PropertyList::readFile(fx.path(name))) << name;
  }
}

}  // namespace
}  // namespace tidewell::platform
