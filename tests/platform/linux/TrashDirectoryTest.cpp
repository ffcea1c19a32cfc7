/*
 * Tests TrashDirectory, which opens a user's home Trash and moves an item into it in two steps:
 * claim() reserves a free name by writing its info record, and moveIn() renames the item into
 * files under that name, removing the record again when the rename fails. The tests drive the
 * steps directly, cut a claim short in a contained child, replace the link call through ClaimSeams
 * to act as file systems without hard links, and spoil the Trash's folders so that openHome must
 * refuse a Trash that is not real folders or not private to the user. Files outside the home check
 * that nothing is written through a link.
 */
#include "platform/linux/TrashDirectory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Trash.h"
#include "platform/core/TrashDraft.h"
#include "platform/linux/TrashInfo.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/TrashChecks.h"

namespace tidewell::platform {
namespace {

using Kind = FailureReason::Kind;
using testing::exists;
using testing::FixtureHome;
using testing::moveToFixtureTrash;
using testing::namesIn;
using testing::readFile;
using testing::writeFile;

// A fixed, well-formed record; claims compare what was written against it byte for byte.
constexpr const char* kInfo = "[Trash Info]\nPath=/x\nDeletionDate=2024-01-01T00:00:00\n";

// Owns a read-only descriptor of a folder and closes it on scope exit; moveIn takes the item's
// folder as such a descriptor, and fd() is negative when opening failed.
class Folder {
 public:
  explicit Folder(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~Folder() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

TEST(TrashDirectory, AFailedMoveGivesTheClaimedNameBack) {
  FixtureHome fx({testing::folder("Documents")});
  const std::string trashPath = fx.context().trashHome;
  auto trash = TrashDirectory::openHome(trashPath, fx.context().uid);
  ASSERT_TRUE(trash);
  EXPECT_EQ(trash->path(), trashPath);

  // The claim writes the record at once, before any item is moved.
  ASSERT_EQ(trash->claim("gone.txt", kInfo), "gone.txt");
  EXPECT_EQ(readFile(trashPath + "/info/gone.txt.trashinfo"), kInfo);
  // The item vanished between the claim and the move.
  Folder documents(fx.path("Documents"));
  const bool moved = trash->moveIn(documents.fd(), "gone.txt", "gone.txt");
  // errno is saved right after moveIn, before anything else can overwrite it; it must be the
  // rename's ENOENT even though removing the record ran after the rename.
  const int error = errno;
  EXPECT_FALSE(moved);
  EXPECT_EQ(error, ENOENT) << "the rename's errno, not the cleanup's";
  EXPECT_TRUE(namesIn(trashPath + "/info").empty());
  // The record was removed, so the same name is free again rather than becoming gone.txt.2.
  EXPECT_EQ(trash->claim("gone.txt", kInfo), "gone.txt");
}

TEST(TrashDirectory, AMoveNeverReplacesWhatAppearedInFiles) {
  FixtureHome fx;
  writeFile(fx.path("Documents/a.txt"), "mine");
  auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
  ASSERT_TRUE(trash);
  const std::string name = trash->claim("a.txt", kInfo);
  ASSERT_EQ(name, "a.txt");
  // A client that ignores info files wrote the same name meanwhile.
  writeFile(trash->path() + "/files/a.txt", "theirs");
  Folder documents(fx.path("Documents"));
  const bool moved = trash->moveIn(documents.fd(), "a.txt", name);
  const int error = errno;
  EXPECT_FALSE(moved);
  // The move must not overwrite: it fails with EEXIST, leaves both files as they were, and gives
  // up the record it claimed.
  EXPECT_EQ(error, EEXIST);
  EXPECT_EQ(readFile(trash->path() + "/files/a.txt"), "theirs");
  EXPECT_EQ(readFile(fx.path("Documents/a.txt")), "mine");
  EXPECT_TRUE(namesIn(trash->path() + "/info").empty());
}

TEST(TrashDirectory, AClaimCutShortLeavesNoRecordWithoutItsText) {
  // The process dies part way through a claim, as a kill -9 would: a child
  // stops dead after one step, so nothing gets to clean up. A name claimed
  // by then holds the whole record; anything else left is a draft, which
  // no client lists.
  using Step = TrashDirectory::ClaimStep;
  struct Case {
    const char* what;
    Step step;
    std::vector<std::string> records;
    const char* next;  // what the same name claims afterwards
  };
  // At draftWritten only a draft exists, so the name stays free and the next claim gets notes.txt
  // again; once named, the record under the final name already holds the whole text, so the next
  // claim moves on to notes.txt.2.
  const Case cases[] = {
      {"after the draft is written", Step::draftWritten, {"kept.txt.trashinfo"}, "notes.txt"},
      {"once the name is claimed", Step::named, {"kept.txt.trashinfo", "notes.txt.trashinfo"}, "notes.txt.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureHome fx;
    auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
    ASSERT_TRUE(trash);
    ASSERT_EQ(trash->claim("kept.txt", kInfo), "kept.txt");
    TrashDirectory::ClaimSeams stop;
    stop.after = [&](Step step) {
      // _exit ends the child at once, with no destructors and no rest of claim, as a sudden kill
      // would.
      if (step == c.step) _exit(0);
    };
    const testing::ContainedRun cut = testing::runContained([&]() -> std::string {
      (void)trash->claim("notes.txt", kInfo, stop);
      // Reached only if claim returned without the chosen step firing.
      throw std::runtime_error("the step was never reached");
    });
    ASSERT_TRUE(cut.ended);

    std::vector<std::string> records;
    // A leftover name without .trashinfo must be a draft name; every record must hold exactly
    // kInfo, never a part of it.
    for (const std::string& name : namesIn(trash->path() + "/info")) {
      if (!name.ends_with(".trashinfo")) {
        EXPECT_TRUE(isTrashDraftName(name)) << name;
        continue;
      }
      records.push_back(name);
      EXPECT_EQ(readFile(trash->path() + "/info/" + name), kInfo) << name;
    }
    EXPECT_EQ(records, c.records);
    const std::string next = trash->claim("notes.txt", kInfo);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(readFile(trash->path() + "/info/" + next + ".trashinfo"), kInfo);
  }
}

// A file system that cannot link gets its record created exclusively in
// place; any other failure of the link refuses the move and leaves nothing.
TEST(TrashDirectory, OnlyAFileSystemThatCannotLinkGetsItsRecordInPlace) {
  struct Case {
    const char* what;
    int error;
    bool inPlace;
  };
  // inPlace is true for the errors meaning the file system cannot link at all: no link call, not
  // supported, no hard links, or a single link already at the most. Every other error is a real
  // failure, which must leave neither record nor draft.
  const Case cases[] = {
      {"ENOSYS: a FUSE file system without link", ENOSYS, true},
      {"EOPNOTSUPP, also spelled ENOTSUP", EOPNOTSUPP, true},
      {"EPERM: no hard links at all (FAT)", EPERM, true},
      {"EMLINK: a lone link is already the most", EMLINK, true},
      {"EXDEV: cannot be within one folder", EXDEV, false},
      {"ENOSPC", ENOSPC, false},
      {"EDQUOT", EDQUOT, false},
      {"EIO", EIO, false},
      {"EROFS", EROFS, false},
      {"EACCES", EACCES, false},
      {"ENOENT: the draft was taken away", ENOENT, false},
      {"EEXIST for every name", EEXIST, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureHome fx;
    fx.addOutside({testing::file("victim/sentinel", 1000)});
    writeFile(fx.path("Documents/notes.txt"), "mine");
    auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
    ASSERT_TRUE(trash);
    const std::string files = trash->path() + "/files";
    const std::string info = trash->path() + "/info";
    int links = 0;
    TrashDirectory::ClaimSeams seams;
    // Every link attempt fails with the case's errno, and links counts the attempts.
    seams.link = [&](int, const char*, const char*) {
      ++links;
      errno = c.error;
      return -1;
    };

    const std::string name =
        trash->claim("notes.txt", trashInfoText(fx.path("Documents/notes.txt"), std::time(nullptr)), seams);
    // errno is saved right after claim; for a refused case it must be the link's own error, not
    // one from the cleanup.
    const int error = errno;
    EXPECT_EQ(name, c.inPlace ? "notes.txt" : "") << "errno " << error;
    if (c.inPlace && name == "notes.txt") {
      // After one refusal that means the file system cannot link, claim does not try linking
      // again.
      EXPECT_EQ(links, 1) << "one refusal is enough";
      Folder documents(fx.path("Documents"));
      // The record made in place must still lead to a full move: one record naming the original
      // path, the item in files, and nothing left in Documents.
      EXPECT_TRUE(trash->moveIn(documents.fd(), "notes.txt", name));
      EXPECT_EQ(namesIn(info), std::vector<std::string>{"notes.txt.trashinfo"});
      const auto record = testing::readTrashInfo(info + "/notes.txt.trashinfo");
      ASSERT_TRUE(record);
      EXPECT_EQ(record->path, fx.path("Documents/notes.txt"));
      EXPECT_EQ(readFile(files + "/notes.txt"), "mine");
      EXPECT_FALSE(exists(fx.path("Documents/notes.txt")));
    } else if (!c.inPlace) {
      EXPECT_EQ(error, c.error);
      EXPECT_TRUE(namesIn(info).empty()) << "neither a record nor a draft";
      EXPECT_TRUE(namesIn(files).empty());
      EXPECT_EQ(readFile(fx.path("Documents/notes.txt")), "mine");
    }
    // The file outside the home keeps its 1000 bytes in every case.
    EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
  }
}

TEST(TrashDirectory, ClaimsNextNamesAndRefusesEmptyOnes) {
  FixtureHome fx;
  auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
  ASSERT_TRUE(trash);
  EXPECT_EQ(trash->claim("x", kInfo), "x");
  // A taken name gets .2, .3 and so on appended to the whole name, so claiming x.2 while it is
  // taken gives x.2.2, not x.3.
  EXPECT_EQ(trash->claim("x", kInfo), "x.2");
  EXPECT_EQ(trash->claim("x", kInfo), "x.3");
  EXPECT_EQ(trash->claim("x.2", kInfo), "x.2.2");
  // An empty record text, a slash and an embedded NUL are refused with an empty name, and the
  // listing below shows that they leave no record.
  EXPECT_EQ(trash->claim("y", ""), "");
  EXPECT_EQ(trash->claim("a/b", kInfo), "");
  EXPECT_EQ(trash->claim(std::string("a\0b", 3), kInfo), "");
  EXPECT_EQ(namesIn(trash->path() + "/info"),
            (std::vector<std::string>{"x.2.2.trashinfo", "x.2.trashinfo", "x.3.trashinfo", "x.trashinfo"}));
}

TEST(TrashDirectory, ANameIsNeverEmptyOrADotName) {
  // Another client would act on the whole "files" folder, or its parent.
  FixtureHome fx;
  auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
  ASSERT_TRUE(trash);
  std::vector<std::string> claimed;
  // Empty, ".", ".." and a second empty name each get a name starting with "item-"; the sort and
  // unique below check that all four differ.
  for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string()}) {
    const std::string got = trash->claim(name, kInfo);
    ASSERT_EQ(got.rfind("item-", 0), 0u) << "'" << name << "' became '" << got << "'";
    EXPECT_EQ(readFile(trash->path() + "/info/" + got + ".trashinfo"), kInfo);
    claimed.push_back(got);
  }
  std::sort(claimed.begin(), claimed.end());
  EXPECT_EQ(std::unique(claimed.begin(), claimed.end()), claimed.end()) << "each a name of its own";
  EXPECT_EQ(namesIn(trash->path() + "/info").size(), 4u);
}

TEST(TrashDirectory, LongNamesAreCutOnCharactersOnlyWhenTheyAreUtf8) {
  FixtureHome fx;
  auto trash = TrashDirectory::openHome(fx.context().trashHome, fx.context().uid);
  ASSERT_TRUE(trash);
  std::string japanese = "ab";  // 2 + 83 * 3 = 251 bytes: the cut at 238 falls inside a character
  for (int i = 0; i < 83; ++i) japanese += "\xE6\x97\xA5";
  std::string broken = japanese;
  broken[100] = '\xFF';  // no longer UTF-8: cut between bytes
  const std::string overlong = std::string(236, 'a') + "\xC0\xAF" + "tail";  // an overlong "/"
  struct Case {
    const char* what;
    std::string name;
    std::string expected;
  };
  // For valid UTF-8 the 238-byte limit falls back to the last whole character: 2 + 78 * 3 = 236
  // bytes. Input that is not UTF-8, including the overlong pair C0 AF, is cut at exactly 238
  // bytes, here right after that pair.
  const Case cases[] = {
      {"valid UTF-8", japanese, japanese.substr(0, 236)},
      {"not UTF-8", broken, broken.substr(0, 238)},
      {"an overlong form is not UTF-8", overlong, overlong.substr(0, 238)},
      {"short names stay whole", "caf\xC3\xA9", "caf\xC3\xA9"},
      {"so do short broken ones", "\x80", "\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(trash->claim(c.name, kInfo), c.expected) << c.what;
}

TEST(TrashDirectory, TheHomeTrashMustHoldRealFolders) {
  struct Case {
    const char* what;
    void (*prepare)(FixtureHome& fx);
  };
  const Case cases[] = {
      {"files is a link",
       [](FixtureHome& fx) {
         fx.add({testing::folder(".local/share/Trash/info"),
                 testing::symlink(".local/share/Trash/files", "{root}/victim")});
       }},
      {"info is a link",
       [](FixtureHome& fx) {
         fx.add({testing::folder(".local/share/Trash/files"),
                 testing::symlink(".local/share/Trash/info", "{root}/victim")});
       }},
      {"the trash is a file",
       [](FixtureHome& fx) { writeFile(fx.path(".local/share/Trash"), "not a folder"); }},
      {"a parent is a file", [](FixtureHome& fx) { writeFile(fx.path(".local/share"), "not a folder"); }},
  };
  for (const Case& c : cases) {
    FixtureHome fx;
    fx.addOutside({testing::folder("victim")});
    writeFile(fx.path("a.txt"), "a");
    c.prepare(fx);
    // Each time a folder on the way is not one.
    const FailureReason expected{Kind::noTrash, ENOTDIR};
    FailureReason why;
    // openHome reports through the optional FailureReason; a whole move attempt must give the same
    // reason, leave a.txt in place and write nothing into victim through the link.
    EXPECT_FALSE(TrashDirectory::openHome(fx.context().trashHome, fx.context().uid, &why)) << c.what;
    EXPECT_EQ(why, expected) << c.what;
    EXPECT_EQ(moveToFixtureTrash(fx.path("a.txt"), fx.context()), Attempt::failed(expected)) << c.what;
    EXPECT_EQ(readFile(fx.path("a.txt")), "a") << c.what;
    EXPECT_TRUE(namesIn(fx.outside("victim")).empty()) << c.what;
  }
}

TEST(TrashDirectory, TheHomeTrashMustBeTheUsersOwn) {
  // Another user could take away whatever is moved into a Trash that is
  // not private to this user, so nothing is moved there, nor copied.
  auto chmodIn = [](const std::string& path, mode_t mode) {
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
  };
  struct Case {
    const char* what;
    std::function<void(FixtureHome&, EngineContext&)> spoil;
    bool needsRoot = false;
  };
  const std::vector<Case> cases = {
      {"files is writable by others",
       [&](FixtureHome&, EngineContext& ctx) { chmodIn(ctx.trashHome + "/files", 0777); }},
      {"info is writable by the group",
       [&](FixtureHome&, EngineContext& ctx) { chmodIn(ctx.trashHome + "/info", 0770); }},
      {"the Trash is writable by others",
       [&](FixtureHome&, EngineContext& ctx) { chmodIn(ctx.trashHome, 0777); }},
      {"a shared data folder holds another user's Trash",
       [&](FixtureHome& fx, EngineContext& ctx) {
         fx.addOutside({testing::folder("shared/Trash/files"), testing::folder("shared/Trash/info")});
         chmodIn(fx.outside("shared/Trash/files"), 0777);
         ctx.trashHome = fx.outside("shared/Trash");
         ctx.uid += 4242;  // the folders belong to the process's user, not this one
       }},
      {"the Trash behind a link lies in a folder others may write",
       [&](FixtureHome& fx, EngineContext& ctx) {
         fx.addOutside({testing::folder("open/files"), testing::folder("open/info")});
         chmodIn(fx.outside("open"), 0777);
         // The real Trash is moved aside so that the link can take its place.
         ASSERT_EQ(rename(ctx.trashHome.c_str(), (ctx.trashHome + "-old").c_str()), 0);
         fx.add({testing::symlink(".local/share/Trash", "{root}/open")});
       }},
      {"the Trash belongs to someone else", [](FixtureHome&, EngineContext& ctx) { ctx.uid += 4242; }},
      {"files belongs to someone else",
       [](FixtureHome&, EngineContext& ctx) {
         ASSERT_EQ(chown((ctx.trashHome + "/files").c_str(), ctx.uid + 4242, getgid()), 0);
       },
       true},
  };
  for (const Case& c : cases) {
    if (c.needsRoot && geteuid() != 0) continue;  // only root may give a folder away
    SCOPED_TRACE(c.what);
    FixtureHome fx;
    fx.addOutside({testing::file("victim/sentinel", 1000)});
    EngineContext ctx = fx.context();
    // A sound Trash first, which then turns unfit.
    ASSERT_TRUE(TrashDirectory::openHome(ctx.trashHome, ctx.uid));
    writeFile(fx.path("Documents/a.txt"), "a");
    c.spoil(fx, ctx);
    FailureReason why;
    EXPECT_FALSE(TrashDirectory::openHome(ctx.trashHome, ctx.uid, &why));
    // Unlike the ENOTDIR cases above, a Trash of someone else or one others may write gives
    // notOwnTrash with no errno.
    EXPECT_EQ(why, FailureReason{Kind::notOwnTrash});
    EXPECT_EQ(moveToFixtureTrash(fx.path("Documents/a.txt"), ctx), Attempt::failed(Kind::notOwnTrash));
    EXPECT_EQ(readFile(fx.path("Documents/a.txt")), "a");
    // Neither files nor info may gain an entry, so the item is not copied there either.
    EXPECT_TRUE(namesIn(ctx.trashHome + "/files").empty());
    EXPECT_TRUE(namesIn(ctx.trashHome + "/info").empty());
    // The file outside the home keeps its 1000 bytes, whatever the spoiling pointed at.
    EXPECT_EQ(readFile(fx.outside("victim/sentinel")).size(), 1000u);
  }
}

TEST(TrashDirectory, TheHomeTrashMayLieBehindALink) {
  // A user who moved the data folder elsewhere on the same disk.
  FixtureHome fx(
      {testing::folder(".local/share"), testing::symlink(".local/share/Trash", "{root}/elsewhere")});
  fx.addOutside({testing::folder("elsewhere")});
  writeFile(fx.path("a.txt"), "a");
  std::string trashed;
  // Unlike a link to a folder others may write, this link is followed: the item and its record
  // land in the folder it names.
  ASSERT_TRUE(moveToFixtureTrash(fx.path("a.txt"), fx.context(), &trashed));
  EXPECT_EQ(readFile(fx.outside("elsewhere/files/a.txt")), "a");
  EXPECT_TRUE(exists(fx.outside("elsewhere/info/a.txt.trashinfo")));
}

}  // namespace
}  // namespace tidewell::platform
