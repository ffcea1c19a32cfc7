#include "engine/clean/DiskScanner.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "base/Paths.h"
#include "engine/clean/TrashEmptier.h"
#include "engine/safety/PathSafety.h"
#include "engine/safety/SafeRemover.h"
#include "engine/walk/TreeWalker.h"
#include "platform/core/DirectoryListing.h"
#include "platform/core/PhysicalPath.h"
#include "platform/core/ReachedItem.h"
#include "platform/core/VolumeCapacity.h"

namespace tidewell::engine {

namespace {

using platform::FileIdentity;

// A part may be offered for cleaning only if it is not a link (removing a
// link frees nothing, and emptying through one would reach its target), not
// a mount point (emptying one empties another file system, or a folder that
// lives elsewhere), and it passes the gate where it physically lies.
bool offerable(const std::string& path, const platform::EngineContext& ctx, FileIdentity& identity) {
  return SafeRemover::identify(path, identity) && !ctx.isMountPoint(path) &&
         PathSafety::isSafeToTouchPhysically(path, ctx);
}

void addPart(CleanupItem& item, const std::string& path, const platform::EngineContext& ctx) {
  FileIdentity identity;
  if (!offerable(path, ctx, identity)) return;
  const int64_t size = DiskScanner::allocatedSize(path);
  if (size < 1) return;
  item.resolvedPaths.push_back(path);
  item.measuredParts.push_back({identity, size});
  item.sizeBytes += size;
}

// The root of the area a part is reached from: the temporary root it
// physically lies below, "/" when it is itself a temporary root (the
// "user-temp" row: its folder lies outside every area, and is reached from
// the top without a link), else the home.
std::string areaOf(const std::string& path, const PathSafety::PhysicalAreas& areas,
                   const platform::EngineContext& ctx) {
  const auto located = platform::physicalLocation(path);
  if (!located) return ctx.home;
  for (size_t i = 0; i < areas.temporaryRoots.size() && i < ctx.temporaryRoots.size(); ++i) {
    if (*located == areas.temporaryRoots[i]) return "/";
    if (base::isBelow(*located, areas.temporaryRoots[i])) return ctx.temporaryRoots[i];
  }
  return ctx.home;
}

// The gate for each entry below a part: it must pass both as the user
// spells it (below the part's path as written) and where it physically
// lies (below the folder reached), judged against the physical areas.
SafeRemover::Gate childGate(const platform::ReachedItem& part, const PathSafety::PhysicalAreas& areas,
                            const platform::EngineContext& ctx) {
  return [&part, &areas, &ctx](const std::string& below) -> std::optional<platform::FailureReason> {
    const std::string_view rest = std::string_view(below).substr(part.path().size());
    if (auto refused = PathSafety::refusal(part.written() + std::string(rest), ctx)) return refused;
    return PathSafety::refusal(below, areas.home, areas.temporaryRoots, ctx.extraUserFolders);
  };
}

}  // namespace

std::optional<CleanupItem> DiskScanner::scan(const CleanupTarget& target,
                                             const platform::EngineContext& ctx) {
  if (!ctx.homeUsable()) return std::nullopt;
  if (TrashEmptier::isTrashRow(target)) return TrashEmptier::scan(target, ctx);
  CleanupItem item;
  for (const std::string& written : target.paths) {
    const std::string path = base::standardize(base::expandTilde(written, ctx.home));
    if (path.empty() || path[0] != '/') continue;
    // addPart looks at the part itself, so a part that is not there adds nothing.
    if (!target.isSweep) {
      addPart(item, path, ctx);
      continue;
    }
    const std::vector<std::string> names = platform::directoryNames(path);
    if (names.empty()) continue;
    std::set<std::string> excluded = CleanupTarget::coveredChildNames(path, ctx);
    const auto& skipped = CleanupTarget::sweepSkipNames();
    excluded.insert(skipped.begin(), skipped.end());
    for (const std::string& name : names) {
      if (!excluded.count(name)) addPart(item, base::joinPath(path, name), ctx);
    }
  }
  if (item.resolvedPaths.empty() || item.sizeBytes < 1) return std::nullopt;
  item.target = target;
  item.isSelected = target.safety == SafetyLevel::safe;
  return item;
}

DiskScanner::CleanResult DiskScanner::clean(const CleanupItem& item, const platform::EngineContext& ctx) {
  if (TrashEmptier::isTrashRow(item.target)) return TrashEmptier::clean(item, ctx);
  using Kind = platform::FailureReason::Kind;
  bool failed = false;
  std::optional<platform::FailureReason> firstReason;
  // Only what this cleaning gave back counts. What was measured may have
  // gone since by another hand (the other section cleaning the same cache,
  // the tool itself), and a file unlinked here may still be held by a link
  // elsewhere.
  int64_t released = 0;
  const PathSafety::PhysicalAreas areas = PathSafety::physicalAreas(ctx);
  for (size_t i = 0; i < item.resolvedPaths.size(); ++i) {
    const std::string& path = item.resolvedPaths[i];
    const MeasuredPart* part = i < item.measuredParts.size() ? &item.measuredParts[i] : nullptr;
    const std::string area = areaOf(path, areas, ctx);
    std::optional<platform::ReachedItem> reached;
    std::optional<platform::FailureReason> refused;
    if (!part)
      refused = platform::FailureReason{Kind::notScanned};
    else if (ctx.isMountPoint(path))
      refused = platform::FailureReason{Kind::mountPoint};
    else
      refused = PathSafety::physicalRefusal(path, ctx);
    if (!refused) {
      reached = platform::ReachedItem::reach(area, path);
      // Judged again where the folder reached lies: a folder swapped for a
      // link since was refused on the way, never followed.
      refused = reached ? PathSafety::refusal(reached->path(), areas.home, areas.temporaryRoots,
                                              ctx.extraUserFolders)
                        : platform::FailureReason{Kind::unreachable};
    }
    SafeRemover::Cleared cleared;
    if (refused) {
      // A part that vanished is no failure, refused or not; a part whose
      // folder is a link now may well be there still.
      if (platform::ReachedItem::isGone(area, path)) continue;
      cleared.reason = refused;
    } else {
      cleared = SafeRemover::clear(*reached, part->identity, childGate(*reached, areas, ctx));
    }
    if (cleared.outcome == SafeRemover::Outcome::Refused ||
        cleared.outcome == SafeRemover::Outcome::Incomplete) {
      failed = true;
      if (!firstReason) firstReason = cleared.reason;
    }
    released += cleared.releasedBytes;
  }
  CleanResult result;
  result.freedBytes = std::max<int64_t>(0, released);
  if (failed) {
    result.failedTitle = item.target.title;
    result.reason = firstReason;
  }
  return result;
}

int64_t DiskScanner::allocatedSize(const std::string& path) { return TreeWalker::allocatedSize(path); }

int64_t DiskScanner::allocatedFileSize(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return int64_t(st.st_blocks) * 512;
}

std::optional<std::chrono::system_clock::time_point> DiskScanner::lastUsedDate(
    const std::string& path, const platform::EngineContext& ctx) {
  if (!ctx.lastUsedDate) return std::nullopt;
  return ctx.lastUsedDate(path);
}

int64_t DiskScanner::availableBytes(const platform::EngineContext& ctx) {
  if (!ctx.homeUsable()) return 0;
  auto capacity = platform::readVolumeCapacity(ctx.home);
  return capacity ? capacity->freeBytes : 0;
}

}  // namespace tidewell::engine
