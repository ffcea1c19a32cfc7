// What Qt's icon-theme lookup reads of the user's theme folders: a theme
// file that is no small regular file keeps its whole search folder out of
// the lookup, and themes in the other folders are still found.
#include "platform/qt/IconFile.h"
#include "platform/qt/IconThemeGuard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screens/common/services/DesktopAppIconProvider.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/EventWait.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/LogLines.h"

namespace tidewell::screens {
namespace {

std::string png(int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::green);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A theme "fixture" with one icon in the folder good, and the same theme at
// the folder odd (searched first), where the test puts something else;
// likewise a picture for the fallback search in good-pixmaps, and odd-pixmaps
// before it.
struct ThemeFolders {
  testing::FixtureHome fx;
  std::string odd = fx.path("odd-icons");
  std::string good = fx.path("good-icons");
  std::string oddPixmaps = fx.path("odd-pixmaps");
  std::string goodPixmaps = fx.path("good-pixmaps");

  ThemeFolders() {
    const std::string index =
        "[Icon Theme]\nName=Fixture\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n";
    testing::writeFile(good + "/fixture/index.theme", index);
    testing::writeFile(good + "/fixture/32x32/apps/tidewell-test-icon.png", png(32));
    testing::writeFile(odd + "/fixture/index.theme", index);
    testing::writeFile(goodPixmaps + "/tidewell-pixmap-icon.png", png(32));
    QDir().mkpath(QString::fromStdString(oddPixmaps));
  }
};

TEST(IconThemeGuard, AFileThatIsNoSmallFileKeepsItsFolderOutOfTheLookup) {
  struct Place {
    const char* what;
    std::string ThemeFolders::*folder;  // the folder left out
    const char* file;                   // below it
    size_t bound;
    const char* icon;  // the name looked up
  };
  const Place places[] = {
      {"index.theme", &ThemeFolders::odd, "/fixture/index.theme", platform::kMaxIconThemeIndexBytes,
       "tidewell-test-icon"},
      {"icon-theme.cache", &ThemeFolders::odd, "/fixture/icon-theme.cache", platform::kMaxIconThemeCacheBytes,
       "tidewell-test-icon"},
      {"the icon's picture", &ThemeFolders::odd, "/fixture/32x32/apps/tidewell-test-icon.png",
       platform::kMaxIconFileBytes, "tidewell-test-icon"},
      {"a picture of the fallback search", &ThemeFolders::oddPixmaps, "/tidewell-pixmap-icon.png",
       platform::kMaxIconFileBytes, "tidewell-pixmap-icon"},
  };
  std::vector<std::pair<std::string, std::function<void(const std::string&, size_t)>>> kinds;
  for (const testing::HostileFile kind : testing::kHostileFiles) {
    kinds.emplace_back(testing::nameOf(kind), [kind](const std::string& file, size_t bound) {
      testing::placeHostileFile(file, kind, "[Icon Theme]\nName=Odd\n", bound + 1);
    });
  }
  kinds.emplace_back("a 3 GiB file", [](const std::string& file, size_t) {
    testing::placeSparseFile(file, size_t(3) << 30);
  });
  for (const Place& place : places) {
    for (const auto& [what, make] : kinds) {
      SCOPED_TRACE(what + " at " + place.what);
      ThemeFolders folders;
      const std::string folder = folders.*place.folder;
      const std::string file = folder + place.file;
      std::filesystem::remove(file);
      make(file, place.bound);
      const std::string before = testing::entryState(file);

      // In a child with a deadline and a memory cap: a lookup that waits on
      // the file for good or takes it in whole fails instead of hanging.
      const testing::ContainedRun run = testing::runContained([&folders, &place] {
        testing::LogLines warnings("tidewell.platform", QtWarningMsg);
        QIcon::setThemeSearchPaths(
            {QString::fromStdString(folders.odd), QString::fromStdString(folders.good)});
        QIcon::setFallbackSearchPaths(
            {QString::fromStdString(folders.oddPixmaps), QString::fromStdString(folders.goodPixmaps)});
        QIcon::setThemeName(QStringLiteral("fixture"));
        const QImage icon = DesktopAppIconProvider::systemTheme()({QString::fromLatin1(place.icon)}, 32);
        std::string text = icon.isNull() ? "no icon\n" : "icon\n";
        for (const std::string& line : warnings.take()) text += line + "\n";
        return text;
      });
      EXPECT_TRUE(run.ended) << "the lookup blocked or ran out of memory";
      EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
      const std::string said = "icon themes: leaving " + folder + " out of the search (" + file + " ";
      EXPECT_TRUE(run.text.starts_with("icon\n" + said) &&
                  std::count(run.text.begin(), run.text.end(), '\n') == 2)
          << run.text;
      EXPECT_EQ(testing::entryState(file), before) << "left as it was";
    }
  }
}

TEST(IconThemeGuard, FoldersOfSmallRegularThemeFilesAreSearched) {
  ThemeFolders folders;
  testing::writeFile(folders.odd + "/fixture/index.theme", "[Icon Theme]\nName=Fixture\n");
  testing::writeFile(folders.odd + "/other/icon-theme.cache", std::string(1000, '\0'));
  EXPECT_EQ(platform::iconThemeFolderProblem(QString::fromStdString(folders.odd)), std::nullopt);
  EXPECT_EQ(platform::iconThemeFolderProblem(QString::fromStdString(folders.good)), std::nullopt);
  EXPECT_EQ(platform::iconThemeFolderProblem(QString::fromStdString(folders.fx.path("absent"))),
            std::nullopt);
  EXPECT_EQ(platform::iconThemeFolderProblem(QStringLiteral(":/icons")), std::nullopt);
}

// The provider looks through the theme folders on its own threads, since a
// user's folder may hold tens of thousands of pictures; a theme lookup
// still never runs before the odd folder is out of the search.
TEST(IconThemeGuard, TheProvidersLookupsWaitForTheFoldersToBeScreened) {
  ThemeFolders folders;
  // Enough pictures that looking through them takes longer than a search.
  for (int i = 0; i < 3000; ++i)
    testing::writeFile(folders.odd + "/fixture/32x32/apps/icon-" + std::to_string(i) + ".png", "");
  testing::placeHostileFile(folders.odd + "/fixture/32x32/apps/tidewell-test-icon.png",
                            testing::HostileFile::Fifo);
  QIcon::setThemeSearchPaths({QString::fromStdString(folders.odd), QString::fromStdString(folders.good)});
  QIcon::setFallbackSearchPaths({});
  std::vector<QStringList> searched;
  DesktopAppIconProvider provider(
      [&searched](const QStringList&, int) {
        searched.push_back(QIcon::themeSearchPaths());
        return QImage();
      },
      {});
  for (int i = 0; i < 4; ++i)
    (void)provider.icon(QString::fromStdString(folders.fx.path("file-" + std::to_string(i))));
  ASSERT_TRUE(testing::waitUntil([&searched] { return searched.size() == 4; }));
  for (const QStringList& paths : searched)
    EXPECT_EQ(paths, QStringList{QString::fromStdString(folders.good)});
}

}  // namespace
}  // namespace tidewell::screens
