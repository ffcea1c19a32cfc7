#pragma once
// One opened Trash folder (the home trash or a top-directory trash) with its
// "files" and "info" folders held by descriptor, so that a name is claimed
// and an item moved in relative to the folders that were checked, even if
// their paths change meanwhile. Any thread may use one; claiming a name
// is safe against other threads and other Trash clients.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FailureReason.h"
#include "platform/core/FileDescriptor.h"

namespace tidewell::platform {

class TrashDirectory {
 public:
  // The home trash at path, made (with missing parents) mode 0700 when
  // absent. It may lie behind a link; its "files" and "info" folders must
  // not be links. Absent when any of the three cannot be made or is not a
  // private folder of uid (platform::isPrivateFolder): another user could
  // take away what is put in a Trash that is not the user's own. why, when
  // given, learns the reason it is absent.
  static std::optional<TrashDirectory> openHome(const std::string& path, uid_t uid,
                                                FailureReason* why = nullptr);

  // The trash of topDirectory for uid: topDirectory/.Trash/uid when
  // topDirectory/.Trash is a real folder (not a link) with the sticky bit,
  // else topDirectory/.Trash-uid. The per-user folder is made mode 0700 when
  // absent and must be a real folder owned by uid. Absent when neither can
  // be used; why, when given, learns the reason.
  static std::optional<TrashDirectory> openTop(const std::string& topDirectory, uid_t uid,
                                               FailureReason* why = nullptr);

  // The folder holding "files" and "info".
  const std::string& path() const { return path_; }

  // The points of a claim a test may stop it at: the draft is written
  // whole (no name claimed yet); the claimed info/NAME.trashinfo exists
  // (linked from the whole draft, or, on a file system without hard links,
  // created and not yet written).
  enum class ClaimStep { draftWritten, named };

  // What tests put in a claim's way. link stands in for
  // linkat(infoFd, from, infoFd, to, 0): 0, or -1 with errno set. after is
  // called after each step; tests stop the process there.
  struct ClaimSeams {
    std::function<int(int infoFd, const char* from, const char* to)> link;
    std::function<void(ClaimStep)> after;
  };

  // Claims a name for an item called itemName: writes infoText whole and
  // synced into a draft in "info" (platform/core/TrashDraft.h: no client
  // lists it), then links the draft to info/NAME.trashinfo, which
  // succeeds only while that name is free, and removes the draft; so a
  // record under a claimed name always holds its whole text. (A file
  // system that cannot link, answering ENOSYS, EOPNOTSUPP, EPERM or
  // EMLINK, gets the record created exclusively in place; any other
  // failure of the link refuses.) NAME is itemName, shortened when it
  // leaves no room for the extension (between characters when it is valid
  // UTF-8, else between bytes), replaced by a generated "item-UUID" when it
  // is empty, "." or "..", then NAME.2, NAME.3 and so on while a name is
  // taken in "info" or "files"; so it is never empty, "." or "..". Empty,
  // with errno saying why, when itemName holds "/" or NUL (EINVAL), or no
  // record could be written or named; nothing is then left in "info".
  [[nodiscard]] std::string claim(std::string_view itemName, std::string_view infoText,
                                  const ClaimSeams& seams = {}) const;

  // Renames the entry `name` of the folder parentFd into files/trashName,
  // never replacing anything there. When that fails the claimed info file
  // is removed and the result is false, with errno as the rename left it.
  [[nodiscard]] bool moveIn(int parentFd, const std::string& name, const std::string& trashName) const;

 private:
  TrashDirectory(std::string path, FileDescriptor files, FileDescriptor info);
  static std::optional<TrashDirectory> openInside(int trashFd, std::string path);
  // Writes infoText whole into the new file `fileName` of "info" and syncs
  // it, calling created once the file exists; 0, or the errno of the
  // failure (the file is then removed).
  int writeRecord(const std::string& fileName, std::string_view infoText,
                  const std::function<void()>& created = {}) const;
  // Gives the written draft the name infoName, only when that is free; with
  // no draft, writes the record in place. 0, or the errno of the failure.
  int takeName(const std::string& draft, const std::string& infoName, std::string_view infoText,
               const ClaimSeams& seams) const;

  std::string path_;
  FileDescriptor files_;
  FileDescriptor info_;
};

}  // namespace tidewell::platform
