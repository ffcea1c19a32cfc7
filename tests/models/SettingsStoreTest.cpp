/*
 * Tests SettingsStore over a file that holds a total of freed bytes, a last-cleanup time and an
 * onboarding flag, each write signalling its key through valueChanged. Values are checked by
 * reading them back through a second store on the same file, and unreadable stored values count as
 * absent. SettingsPathKind puts hostile entries at the settings path or its lock file, such as
 * FIFOs, sockets, huge sparse files and links. It runs a store's whole life in a contained child
 * or a detached thread. It checks that the store finishes within its memory budget, logs one line
 * naming the path, runs on defaults in memory and changes nothing on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "models/SettingsStore.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/LogLines.h"

namespace tidewell::models {
namespace {

// Each test gets its own temporary folder and a store on settings.ini there. Every key the store
// signals is appended to changes, in order.
struct StoreFixture : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("settings.ini");
  std::shared_ptr<SettingsStore> store = SettingsStore::atFile(path);
  QStringList changes;
  void SetUp() override {
    QObject::connect(store.get(), &SettingsStore::valueChanged, store.get(),
                     [this](const QString& key) { changes << key; });
  }
  // Writes straight through QSettings, bypassing the store, to plant values the store must then
  // parse.
  void writeRaw(const QString& key, const QVariant& value) {
    QSettings raw(path, QSettings::IniFormat);
    raw.setValue(key, value);
  }
};

TEST_F(StoreFixture, FreedBytesAccumulateAsA64BitTotalAndEveryWriteSignalsItsKey) {
  EXPECT_EQ(store->totalFreedBytes(), 0);
  // 5,000,000,000 does not fit in 32 bits. Adding 0 and -7 leaves it unchanged, yet each call
  // still signals, giving four signals from four calls.
  store->addFreedBytes(5'000'000'000);
  store->addFreedBytes(0);
  store->addFreedBytes(-7);
  EXPECT_EQ(store->totalFreedBytes(), 5'000'000'000);
  // 5,000,000,000 plus INT64_MAX would overflow; the total stops at INT64_MAX.
  store->addFreedBytes(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(store->totalFreedBytes(), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(changes, QStringList(4, "totalFreedBytes"));

  // Another store over the same file reads what was written.
  EXPECT_EQ(SettingsStore::atFile(path)->totalFreedBytes(), std::numeric_limits<int64_t>::max());
}

TEST_F(StoreFixture, UnreadableStoredValuesCountAsAbsent) {
  struct Case {
    QVariant stored;
    bool present;
  };
  // A double and a numeric string count as a time. Text, NaN, infinity and "-inf" count as absent.
  const Case cases[] = {
      {QVariant(1796904000.5), true},
      {QVariant("1796904000"), true},
      {QVariant("soon"), false},
      {QVariant(std::numeric_limits<double>::quiet_NaN()), false},
      {QVariant(std::numeric_limits<double>::infinity()), false},
      {QVariant("-inf"), false},
  };
  // A new store is opened for each row so the planted value is read fresh from the file.
  for (const auto& c : cases) {
    writeRaw("lastCleanupAt", c.stored);
    EXPECT_EQ(SettingsStore::atFile(path)->lastCleanupAt().has_value(), c.present)
        << c.stored.toString().toStdString();
  }
  // An unreadable total reads as 0, and a key never written reads as its default.
  writeRaw("totalFreedBytes", "lots");
  EXPECT_EQ(SettingsStore::atFile(path)->totalFreedBytes(), 0);
  EXPECT_FALSE(SettingsStore::atFile(path)->hasOnboarded());
}

TEST_F(StoreFixture, CleanupTimeAndOnboardingRoundTrip) {
  store->setLastCleanupAt(1796904000.25);
  store->setHasOnboarded(true);
  auto again = SettingsStore::atFile(path);
  EXPECT_DOUBLE_EQ(*again->lastCleanupAt(), 1796904000.25);
  EXPECT_TRUE(again->hasOnboarded());
  // Signals arrive in the order of the writes.
  EXPECT_EQ(changes, (QStringList{"lastCleanupAt", "hasOnboarded"}));
}

TEST(SettingsStorePath, IsWhereQSettingsKeepsTheApplicationsSettings) {
  // The decoy home's configuration folder; QSettings only looks there.
  const QString organisation = QCoreApplication::organizationName();
  const QString application = QCoreApplication::applicationName();
  QCoreApplication::setOrganizationName("Tidewell Test");
  QCoreApplication::setApplicationName("Store Path");
  EXPECT_EQ(SettingsStore::applicationSettingsPath(), QSettings().fileName());
  QCoreApplication::setOrganizationName(organisation);
  QCoreApplication::setApplicationName(application);
}

// What one store saw over its life: the defaults it read, what it read back
// after writing, and the keys it signalled.
struct Session {
  // Each field starts at the opposite of its expected value, so a step that never ran shows up in
  // the comparison.
  int64_t freedBefore = -1;
  bool onboardedBefore = true;
  bool cleanupBefore = true;
  int64_t freedAfter = -1;
  bool onboardedAfter = false;
  QStringList changes;
};

// Reads the defaults, writes 1234 freed bytes and the onboarded flag, then reads both back.
// Against an empty file this ends at 1234 and onboarded.
Session live(const QString& path) {
  Session s;
  auto store = SettingsStore::atFile(path);
  QObject::connect(store.get(), &SettingsStore::valueChanged, store.get(),
                   [&s](const QString& key) { s.changes << key; });
  s.freedBefore = store->totalFreedBytes();
  s.onboardedBefore = store->hasOnboarded();
  s.cleanupBefore = store->lastCleanupAt().has_value();
  store->addFreedBytes(1234);
  store->setHasOnboarded(true);
  s.freedAfter = store->totalFreedBytes();
  s.onboardedAfter = store->hasOnboarded();
  return s;
}

// Opens a FIFO for writing and closes it, so a reader blocked in open or
// read sees the end of it.
void release(const QString& path) {
  // With O_NONBLOCK, opening a FIFO for writing fails at once if it has no reader. If a reader is
  // blocked, the open lets it through and the close gives it end of file.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
  if (fd >= 0) ::close(fd);
}

// Runs a store's whole life on a worker thread, so a store that blocks on
// what sits at its path fails the test instead of hanging it. After a
// bounded wait the FIFOs are released; a worker stuck anyway is left behind.
std::optional<Session> liveWithoutBlocking(const QString& path) {
  // The promise is shared so the detached thread can outlive this call. A result counts only if it
  // is ready within 20 s; after that, 50 rounds of 100 ms release the FIFOs and nullopt is
  // returned regardless.
  auto promise = std::make_shared<std::promise<Session>>();
  std::future<Session> done = promise->get_future();
  std::thread([promise, path] { promise->set_value(live(path)); }).detach();
  if (done.wait_for(std::chrono::seconds(20)) == std::future_status::ready) return done.get();
  for (int attempt = 0; attempt < 50; ++attempt) {
    release(path);
    release(path + ".lock");
    if (done.wait_for(std::chrono::milliseconds(100)) == std::future_status::ready) break;
  }
  return std::nullopt;
}

struct SettingsPathKind : ::testing::Test {
  QTemporaryDir dir;
  QString path = dir.filePath("settings.ini");

  // The encoded path of the settings file, or of a name relative to the temporary folder.
  std::string at(const QString& relative = {}) const {
    return QFile::encodeName(relative.isEmpty() ? path : dir.filePath(relative)).toStdString();
  }
  // Every entry of the folder as it stands (type, mode, size, times, link
  // text) and a hash of the bytes of each regular file up to 1 MiB.
  std::map<std::string, std::string> snapshot() const {
    // Keyed by file name. Only regular files up to 1 MiB that are not links get a content hash, so
    // a large or special file is never read in full.
    std::map<std::string, std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
      const std::string file = entry.path().string();
      std::string state = testing::entryState(file);
      std::error_code ec;
      if (entry.is_regular_file(ec) && !entry.is_symlink(ec) && entry.file_size(ec) <= (size_t(1) << 20))
        state += " bytes " + std::to_string(std::hash<std::string>{}(testing::readFile(file)));
      out[entry.path().filename().string()] = state;
    }
    return out;
  }
  // Binding a Unix socket leaves a socket node at file. The length check keeps the path and its
  // terminating NUL within sun_path.
  void socketAt(const std::string& file) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(file.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, file.c_str(), file.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
  }
  // Opening write-only creates an empty regular file.
  void regularAt(const std::string& file) {
    QFile out(QString::fromStdString(file));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  }
};

// A store's whole life in a child with a deadline and a memory cap, so a
// store that blocks or takes in a huge file fails the test instead of
// hanging the run or exhausting the machine: what it saw, then each line
// it logged.
testing::ContainedRun containedLife(const QString& path) {
  // The child's text is one summary line from live followed by each logged line, which linesOf
  // splits apart again.
  return testing::runContained([&path] {
    testing::LogLines logged;
    const Session s = live(path);
    std::string text = "before " + std::to_string(s.freedBefore) +
                       (s.onboardedBefore ? " onboarded" : " new") + (s.cleanupBefore ? " cleaned" : "") +
                       ", after " + std::to_string(s.freedAfter) +
                       (s.onboardedAfter ? " onboarded" : " new") + ", signalled " +
                       s.changes.join(' ').toStdString() + "\n";
    for (const std::string& line : logged.take()) text += line + "\n";
    return text;
  });
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(SettingsPathKind, WhatIsNoSmallRegularFileIsLeftAloneAndTheStoreRunsOnDefaultsInMemory) {
  // Settings a reader would find if it took an oversized file whole.
  const std::string stored = "[General]\ntotalFreedBytes=999\nhasOnboarded=true\n";
  struct Place {
    const char* what;
    std::string path;
    size_t bound;
  };
  // Each hostile file is made one byte past its place's bound, just over the largest size allowed.
  const Place places[] = {
      {"the settings file", at(), SettingsFile::kMaxBytes},
      {"its lock file", at("settings.ini.lock"), SettingsFile::kMaxLockBytes},
  };
  // Every node lives in the temporary folder: a store that wrongly writes
  // through a link replaces what the link points at. The device is a copy
  // of the null device made here, which only root can make.
  struct Kind {
    std::string what;
    std::function<void(const std::string& path, size_t bound)> make;
    bool needsRoot = false;
  };
  std::vector<Kind> kinds;
  // One kind for each entry of kHostileFiles, plus the extra kinds added below.
  for (const testing::HostileFile kind : testing::kHostileFiles) {
    kinds.push_back({testing::nameOf(kind), [kind, &stored](const std::string& file, size_t bound) {
                       testing::placeHostileFile(file, kind, stored, bound + 1);
                     }});
  }
  kinds.push_back({"a 3 GiB file",
                   [](const std::string& file, size_t) { testing::placeSparseFile(file, size_t(3) << 30); }});
  kinds.push_back({"a socket", [&](const std::string& file, size_t) { socketAt(file); }});
  kinds.push_back({"a link to a FIFO", [&](const std::string& file, size_t) {
                     ASSERT_EQ(::mkfifo(at("elsewhere").c_str(), 0600), 0);
                     ASSERT_EQ(::symlink(at("elsewhere").c_str(), file.c_str()), 0);
                   }});
  kinds.push_back({"a link to a device",
                   [&](const std::string& file, size_t) {
                     ASSERT_EQ(::mknod(at("null").c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
                     ASSERT_EQ(::symlink(at("null").c_str(), file.c_str()), 0);
                   },
                   true});
  kinds.push_back({"a link to itself", [](const std::string& file, size_t) {
                     ASSERT_EQ(::symlink(file.c_str(), file.c_str()), 0);
                   }});

  for (const Place& place : places) {
    for (const Kind& kind : kinds) {
      // Making a device node needs root, so that kind is skipped for other users.
      if (kind.needsRoot && ::geteuid() != 0) continue;
      SCOPED_TRACE(kind.what + " at " + place.what);
      // The folder is wiped and remade so each place and kind pair starts clean.
      std::filesystem::remove_all(dir.path().toStdString());
      ASSERT_TRUE(QDir().mkpath(dir.path()));
      // Beside an odd lock, settings the store must neither read nor replace.
      if (place.path != at()) testing::writeFile(at(), stored);
      kind.make(place.path, place.bound);
      const auto before = snapshot();

      const testing::ContainedRun run = containedLife(path);
      EXPECT_TRUE(run.ended) << "the store blocked or ran out of memory";
      EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
      const std::vector<std::string> lines = linesOf(run.text);
      // Exactly two lines are expected: the session summary and one log line. If the count is
      // wrong, the second expected entry becomes a description so the failure reads clearly.
      EXPECT_EQ(lines, (std::vector<std::string>{
                           "before 0 new, after 1234 onboarded, signalled totalFreedBytes hasOnboarded",
                           lines.size() == 2 ? lines[1] : "one line naming " + place.path}));
      if (lines.size() == 2) {
        EXPECT_NE(lines[1].find(place.path), std::string::npos) << lines[1];
      }
      // Comparing snapshots catches any write, replacement or change of mode or time.
      EXPECT_EQ(snapshot(), before) << "nothing written, nothing replaced";
    }
  }
}

TEST_F(SettingsPathKind, AFileThatTurnsOddDuringTheRunIsLeftAloneFromThen) {
  // Read at the start, replaced before the next write: the write reads the
  // file again, within the bound.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"grown to 3 GiB", [&] { testing::placeSparseFile(at(), size_t(3) << 30); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(at().c_str(), 0600), 0); }},
      {"a folder", [&] { ASSERT_EQ(::mkdir(at().c_str(), 0700), 0); }},
  };
  for (const auto& [what, replace] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(dir.path().toStdString());
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    testing::writeFile(at(), "[General]\ntotalFreedBytes=10\n");

    // The store is opened on a file holding 10, and the file is then replaced before any write. 10
    // + 5 + 7 = 22 must be kept in memory, with one line logged and the replacement left
    // untouched.
    const testing::ContainedRun run = testing::runContained([&, replace = replace] {
      testing::LogLines logged;
      auto store = SettingsStore::atFile(path);
      std::filesystem::remove(at());
      replace();
      const auto before = snapshot();
      store->addFreedBytes(5);
      store->addFreedBytes(7);
      std::string text = std::to_string(store->totalFreedBytes()) + "\n";
      for (const std::string& line : logged.take()) text += line + "\n";
      text += snapshot() == before ? "untouched\n" : "changed\n";
      return text;
    });
    EXPECT_TRUE(run.ended) << "the store blocked or ran out of memory";
    EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
    const std::vector<std::string> lines = linesOf(run.text);
    // With a wrong line count, the indexed checks below would read past the end, so this row is
    // skipped after the failure.
    if (lines.size() != 3) {
      ADD_FAILURE() << "what it saw, one line logged and the file's state: " << run.text;
      continue;
    }
    EXPECT_EQ(lines[0], "22") << "kept in memory";
    EXPECT_NE(lines[1].find(path.toStdString()), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "untouched");
  }
}

TEST_F(SettingsPathKind, TheFirstWriteMakesTheSettingsFolderAndLaterOnesKeepTheFilesMode) {
  // The Tidewell subfolder does not exist yet. The first write must create it and log nothing.
  const QString first = dir.filePath("Tidewell/TidewellMac.conf");
  testing::LogLines logged;
  SettingsStore::atFile(first)->addFreedBytes(5);
  EXPECT_EQ(SettingsStore::atFile(first)->totalFreedBytes(), 5);
  EXPECT_EQ(logged.take(), std::vector<std::string>{});

  // The file is replaced whole on each write; a private one stays private.
  ASSERT_EQ(::chmod(QFile::encodeName(first).constData(), 0600), 0);
  SettingsStore::atFile(first)->addFreedBytes(5);
  struct stat written {};
  ASSERT_EQ(::stat(QFile::encodeName(first).constData(), &written), 0);
  EXPECT_EQ(written.st_mode & 07777, 0600u);
  EXPECT_EQ(SettingsStore::atFile(first)->totalFreedBytes(), 10);
}

TEST_F(SettingsPathKind, ARegularFileOrALinkToOneRoundTripsAndTheLinkStays) {
  const std::filesystem::path dotfiles = at("dotfiles");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"nothing there yet", [] {}},
      {"a regular file", [&] { regularAt(at()); }},
      {"a link to a regular file",
       [&] {
         regularAt(at("dotfiles/settings.ini"));
         // The link target is relative, so it resolves against the link's own folder.
         ASSERT_EQ(::symlink("dotfiles/settings.ini", at().c_str()), 0);
       }},
      {"a link to a file not made yet", [&] { ASSERT_EQ(::symlink("dotfiles/later.ini", at().c_str()), 0); }},
  };
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(dir.path().toStdString());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/dotfiles"));
    make();
    // The type is taken before the store runs, so the test can check afterwards that a link was
    // not replaced by a regular file.
    const auto kind = std::filesystem::symlink_status(at()).type();

    ::testing::internal::CaptureStderr();
    const std::optional<Session> first = liveWithoutBlocking(path);
    const std::optional<Session> second = liveWithoutBlocking(path);
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(first && second);

    EXPECT_EQ(first->freedBefore, 0);
    EXPECT_FALSE(first->onboardedBefore);
    // The second session reads the first's 1234 and adds its own, giving 2468.
    EXPECT_EQ(second->freedBefore, 1234) << "read back from the file";
    EXPECT_TRUE(second->onboardedBefore);
    EXPECT_EQ(second->freedAfter, 2468);
    EXPECT_EQ(said, "");
    // The link must still be a link and now lead to a regular file, even where its target did not
    // exist beforehand.
    if (kind == std::filesystem::file_type::symlink) {
      EXPECT_EQ(std::filesystem::symlink_status(at()).type(), std::filesystem::file_type::symlink);
      EXPECT_EQ(std::filesystem::status(at()).type(), std::filesystem::file_type::regular);
    } else {
      EXPECT_EQ(std::filesystem::symlink_status(at()).type(), std::filesystem::file_type::regular);
    }
  }
}

}  // namespace
}  // namespace tidewell::models
