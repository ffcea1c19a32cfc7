// What Qt's MIME database reads of the user's data folders when a plain
// file's icon is looked up: a database file that is no small regular file
// stops the lookup, and the file gets the generic icon.
#include "platform/qt/MimeIconNames.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/FileIcon.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/LogLines.h"

namespace tidewell::screens {
namespace {

// The theme names found for a plain text file in a child whose data home
// is dataHome, then each line logged.
testing::ContainedRun namesFor(const std::string& file, const std::string& dataHome) {
  return testing::runContained([&] {
    testing::LogLines warnings("tidewell.platform", QtWarningMsg);
    ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const platform::IconSearch found = platform::searchIcon(QString::fromStdString(file), 32, {});
    std::string text = found.themeNames.join(u' ').toStdString() + "\n";
    for (const std::string& line : warnings.take()) text += line + "\n";
    return text;
  });
}

TEST(MimeIconNames, ADatabaseFileThatIsNoSmallFileStopsTheLookup) {
  const char* places[] = {"mime/mime.cache", "mime/types", "mime/packages/odd.xml"};
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kinds;
  for (const testing::HostileFile kind : testing::kHostileFiles) {
    kinds.emplace_back(testing::nameOf(kind), [kind](const std::string& file) {
      testing::placeHostileFile(file, kind, "", platform::kMaxMimeDataBytes + 1);
    });
  }
  kinds.emplace_back("a 3 GiB file",
                     [](const std::string& file) { testing::placeSparseFile(file, size_t(3) << 30); });
  for (const char* place : places) {
    for (const auto& [what, make] : kinds) {
      SCOPED_TRACE(what + " at " + place);
      testing::FixtureHome fx;
      testing::writeFile(fx.path("notes.txt"), "hello\n");
      const std::string data = fx.path(".local/share");
      const std::string file = data + "/" + place;
      make(file);
      const std::string before = testing::entryState(file);

      // In a child with a deadline and a memory cap: a lookup that waits on
      // the file for good or takes it in whole fails instead of hanging.
      const testing::ContainedRun run = namesFor(fx.path("notes.txt"), data);
      EXPECT_TRUE(run.ended) << "the lookup blocked or ran out of memory";
      EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
      const std::string said = "file types: not looking them up (" + file + " ";
      EXPECT_TRUE(run.text.starts_with("application-x-executable\n" + said) &&
                  std::count(run.text.begin(), run.text.end(), '\n') == 2)
          << run.text;
      EXPECT_EQ(testing::entryState(file), before) << "left as it was";
    }
  }
}

}  // namespace
}  // namespace tidewell::screens
