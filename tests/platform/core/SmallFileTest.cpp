/*
 * Tests readSmallFile, which returns a file's bytes only for a regular file within a byte limit,
 * and smallFileProblem, which says in words why a path fails that test, or gives nullopt. Each
 * test runs a table of path and limit cases against one FixtureHome, where links are followed to
 * their target while folders, FIFOs and devices are refused.
 */
#include "platform/core/SmallFile.h"

#include <gtest/gtest.h>

#include "testkit/support/FixtureHome.h"

namespace tidewell::platform {
namespace {

using namespace testing;

TEST(SmallFile, ReadsRegularFilesWithinTheLimitOnly) {
  FixtureHome fx({file("ten", 10), file("empty"), folder("folder"), fifo("pipe"),
                  symlink("link", "{home}/ten"), symlink("dangling", "{home}/nothing"),
                  symlink("zero", "/dev/zero")});
  struct Case {
    const char* path;
    size_t limit;
    std::optional<size_t> size;
  };
  // The limit is inclusive: the ten-byte file passes at 10 and 100 but not at 9, and the empty
  // file passes at 0.
  const Case cases[] = {
      {"ten", 10, 10},
      {"ten", 100, 10},
      {"ten", 9, std::nullopt},
      {"empty", 0, 0},
      {"link", 10, 10},
      {"dangling", 10, std::nullopt},
      {"folder", 10, std::nullopt},
      {"pipe", 10, std::nullopt},  // refused without waiting for a writer
      {"zero", 10, std::nullopt},  // a device, however much it would give
      {"missing", 10, std::nullopt},
  };
  for (const Case& c : cases) {
    auto data = readSmallFile(fx.path(c.path), c.limit);
    // Only the size is compared, so one table covers both the reads that succeed and those
    // refused.
    EXPECT_EQ(data ? std::optional<size_t>(data->size()) : std::nullopt, c.size) << c.path << " " << c.limit;
  }
  // Checks the content as well as the size; the fixture fills file("ten", 10) with 'x' bytes.
  EXPECT_EQ(readSmallFile(fx.path("ten"), 10), std::string(10, 'x'));
}

TEST(SmallFile, SaysWhyAPathIsNoSmallRegularFileWithoutOpeningIt) {
  FixtureHome fx({file("ten", 10), folder("folder"), fifo("pipe"), symlink("link", "{home}/ten"),
                  symlink("dangling", "{home}/nothing"), symlink("zero", "/dev/zero"),
                  symlink("loop", "{home}/loop")});
  struct Case {
    const char* path;
    size_t limit;
    const char* problem;  // nullptr: none
  };
  // A missing path, a dangling link and a path through a file all give nullopt: a problem is named
  // only for an item that is there and unfit, and the loop case reports the lookup's own error
  // text.
  const Case cases[] = {
      {"ten", 10, nullptr},          {"ten", 9, "is 10 bytes, more than 9"},
      {"link", 10, nullptr},         {"missing", 10, nullptr},
      {"dangling", 10, nullptr},     {"ten/below", 10, nullptr},  // a file on the way: nothing there
      {"folder", 10, "is a folder"}, {"pipe", 10, "is a FIFO"},   // a writer waiting on it is not let through
      {"zero", 10, "is a device"},   {"loop", 10, "cannot be looked at (Too many levels of symbolic links)"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> problem = smallFileProblem(fx.path(c.path), c.limit);
    EXPECT_EQ(problem, c.problem ? std::optional<std::string>(c.problem) : std::nullopt) << c.path;
  }
}

}  // namespace
}  // namespace tidewell::platform
