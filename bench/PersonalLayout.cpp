// The home fixture's personal folders.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

// Adds the personal folders to the plan. Bulk trees and flat folders supply the counts, and single
// files placed by hand supply exact sizes and, where a third argument is given, an age in days.
void personal(FixturePlan& p) {
  p.tree(home("Documents"), 4300, documents, Sizes::log);
  p.flat(home("Documents/Scans"), 280, "Scan ", ".pdf", Sizes::media);
  const std::string thesis = home("Documents/Projects/thesis-code");
  p.file(thesis + "/requirements.txt", 400);
  p.tree(thesis + "/notebooks", 30, {".ipynb", ".py"}, Sizes::log);
  p.tree(thesis + "/venv/lib/python3.11/site-packages", 5500, py, Sizes::source);
  // The third argument to p.file is an age in days, as the Download table below shows; here it is
  // 400.
  p.file(thesis + "/data/measurements.parquet", 90 * MiB, 400);

  // Downloads: loose files, big archives, installers old and new.
  p.tree(home("Downloads"), 320, {".pdf", ".zip", ".png", ".csv", ".jpg", ".docx"}, Sizes::media);
  // Pairs a path under Downloads, which may include subfolders, with its size and its age in days,
  // the third argument p.file takes.
  struct Download {
    std::string_view path;
    int64_t bytes;
    int ageDays;
  };
  const Download downloads[] = {
      {"ubuntu-24.04-live-server-arm64.iso", 120 * MiB, 40},
      {"Xcode_15.4.xip", 90 * MiB, 75},
      {"dataset-2023.tar.gz", 100 * MiB, 210},
      {"Zoom.pkg", 12 * MiB, 3},
      {"Slack-4.41.97-macOS.dmg", 9 * MiB, 15},
      {"googlechrome.dmg", 7 * MiB, 400},
      {"old-printer-driver.pkg", 3 * MiB, 900},
      {"old/installers/VirtualBox-7.0.14-macOSArm64.dmg", 8 * MiB, 300},
      {"Install Blender.mpkg/Contents/Packages/blender.pkg", 6 * MiB, 60},
  };
  // Each path is joined onto "Downloads/", so entries that contain slashes, such as the one under
  // old/installers, land in subfolders.
  for (const Download& d : downloads) p.file(home("Downloads/") + std::string(d.path), d.bytes, d.ageDays);
  // The plist goes inside the same Install Blender.mpkg folder as the table's inner .pkg, so that
  // package bundle holds both files.
  p.text(home("Downloads/Install Blender.mpkg/Contents/Info.plist"), preferences("org.blender.installer"));
  p.tree(home("Desktop"), 55, {".png", ".txt", ".pdf", ".md"}, Sizes::media);
  p.file(home("Desktop/TeamViewer.dmg"), 6 * MiB, 20);

  p.tree(home("Movies/iMovie Library.imovielibrary"), 280, {".mov", ".plist", ".jpg"}, Sizes::media);
  p.flat(home("Movies"), 22, "Clip ", ".mp4", Sizes::media);
  p.file(home("Movies/Family Trip 2023.mov"), 220 * MiB, 330);
  p.file(home("Movies/Screen Recording 2024-05-02.mov"), 90 * MiB, 30);

  const std::string photos = home("Pictures/Photos Library.photoslibrary");
  p.sharded(photos + "/originals", 3200, 1, 32, ".heic", Sizes::media);
  p.sharded(photos + "/resources/derivatives", 3200, 1, 32, "_1_105_c.jpeg", Sizes::blob);
  p.file(photos + "/database/Photos.sqlite", 30 * MiB);
  p.tree(home("Pictures/Screenshots"), 180, {".png"}, Sizes::media);
  p.tree(home("Pictures/Wallpapers"), 60, images, Sizes::media);

  // Spreads the 140 albums over 60 artist folders by album % 60: artists 0 to 19 get three albums
  // and the rest get two. For example, albums 5, 65 and 125 all go to Artist 5.
  for (int album = 0; album < 140; ++album)
    p.flat(home("Music/Music/Media.localized/Music/Artist ") + std::to_string(album % 60) + "/Album " +
               std::to_string(album),
           12, "0", " Track.m4a", Sizes::media);
  p.file(home("Music/Music/Music Library.musiclibrary/Library.musicdb"), 4 * MiB);
  // Drop Box's only file is an empty .localized marker.
  p.text(home("Public/Drop Box/.localized"), "");
}

}  // namespace tidewell::bench::layout
