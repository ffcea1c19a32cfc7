// ~/Library/Caches of the home fixture: browsers, media and chat apps, developer tools.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

void caches(FixturePlan& p) {
  const std::string c = home("Library/Caches");
  // Browsers: flat cache folders of thousands of entries.
  const std::string chrome = c + "/Google/Chrome";
  p.flat(chrome + "/Default/Cache/Cache_Data", 10000, "f_", "", Sizes::blob, true);
  p.file(chrome + "/Default/Cache/Cache_Data/index", 48 * KiB);
  for (int i = 0; i < 4; ++i) p.file(chrome + "/Default/Cache/Cache_Data/data_" + std::to_string(i), MiB);
  p.flat(chrome + "/Default/Code Cache/js", 2400, "", "_0", Sizes::blob, true);
  p.flat(chrome + "/Default/Code Cache/wasm", 120, "", "_0", Sizes::blob, true);
  p.flat(chrome + "/Profile 1/Cache/Cache_Data", 1500, "f_", "", Sizes::blob, true);
  for (int i = 0; i < 1300; ++i) {
    const std::string record = c + "/com.apple.Safari/WebKitCache/Version 16/Records/" + p.hex(40);
    p.file(record + "/Resource/" + p.hex(40), p.sizeOf(Sizes::blob));
  }
  p.flat(c + "/com.apple.Safari/WebKitCache/Version 16/Blobs", 250, "", "", Sizes::blob, true);
  p.file(c + "/com.apple.Safari/Cache.db", 2 * MiB);
  p.flat(c + "/Firefox/Profiles/x7k2m9qd.default-release/cache2/entries", 5000, "", "", Sizes::blob, true);
  p.file(c + "/Firefox/Profiles/x7k2m9qd.default-release/cache2/index", 120 * KiB);
  p.flat(c + "/Microsoft Edge/Default/Cache/Cache_Data", 900, "f_", "", Sizes::blob, true);
  p.flat(c + "/BraveSoftware/Brave-Browser/Default/Cache/Cache_Data", 600, "f_", "", Sizes::blob, true);

  // Streaming and communication.
  p.sharded(c + "/com.spotify.client/Data", 2200, 2, 32, ".file", Sizes::blob);
  p.flat(c + "/com.apple.Music/SubscriptionPlayCache", 300, "", ".movpkg", Sizes::blob, true);
  p.flat(c + "/com.apple.podcasts/fsCachedData", 200, "", "", Sizes::blob, true);
  p.flat(c + "/us.zoom.xos/data", 150, "zm", ".dat", Sizes::blob);
  p.flat(c + "/com.microsoft.Word/Office", 120, "doc", ".tmp", Sizes::blob);
  p.flat(c + "/com.microsoft.Outlook/fsCachedData", 300, "", "", Sizes::blob, true);
  p.flat(c + "/com.figma.Desktop/fsCachedData", 100, "", "", Sizes::blob, true);
  p.flat(c + "/org.videolan.vlc/art", 60, "art", ".jpg", Sizes::blob);
  p.flat(c + "/Blender/thumbnails", 40, "thumb", ".png", Sizes::blob);
  p.flat(c + "/com.valvesoftware.steam/htmlcache", 300, "", "", Sizes::blob, true);

  // Developer tool caches.
  p.sharded(c + "/go-build", 8000, 1, 64, "-d", Sizes::blob);
  p.text(c + "/go-build/README", "This directory holds cached build artifacts from the Go build system.\n");
  p.file(c + "/go-build/trim.txt", 10);
  p.sharded(c + "/pip/http-v2", 2500, 3, 56, ".body", Sizes::blob);
  p.flat(c + "/pip/selfcheck", 3, "", ".json", Sizes::tiny, true);
  for (int i = 0; i < 60; ++i)
    p.file(c + "/Homebrew/downloads/" + p.hex(64) + "--formula" + std::to_string(i) + "-" + p.version() +
               ".arm64_sonoma.bottle.tar.gz",
           p.between(200 * KiB, 3 * MiB), int(p.between(1, 200)));
  p.file(c + "/Homebrew/api/formula.jws.json", 5 * MiB);
  p.file(c + "/Homebrew/api/cask.jws.json", 3 * MiB);
  for (int i = 0; i < 650; ++i) {
    const std::string name = "pkg" + std::to_string(i);
    p.tree(
        c + "/Yarn/v6/npm-" + name + "-" + p.version() + "-" + p.hex(40) + "-integrity/node_modules/" + name,
        9, js, Sizes::source);
  }
  for (int i = 0; i < 70; ++i)
    p.tree(c + "/CocoaPods/Pods/Release/Pod" + std::to_string(i) + "/" + p.version() + "-" + p.hex(5), 20,
           swift, Sizes::source);
  p.tree(c + "/ms-playwright/chromium-1117/chrome-mac/Chromium.app/Contents/Resources", 1300, resources,
         Sizes::blob);
  p.file(c + "/ms-playwright/chromium-1117/chrome-mac/Chromium.app/Contents/Frameworks/Chromium Framework",
         40 * MiB);
  p.tree(c + "/ms-playwright/firefox-1447/firefox/Nightly.app/Contents/Resources", 450, resources,
         Sizes::blob);
  p.tree(c + "/ms-playwright/webkit-2035/Playwright.app/Contents/Resources", 400, resources, Sizes::blob);
  p.flat(c + "/com.apple.dt.Xcode/fsCachedData", 380, "", "", Sizes::blob, true);
  p.file(c + "/com.apple.dt.Xcode/Cache.db", 1 * MiB);
  for (int i = 0; i < 18; ++i)
    p.tree(c + "/org.swift.swiftpm/repositories/package" + std::to_string(i) + "-" + p.hex(8) + "/objects",
           30, {""}, Sizes::blob);
  p.tree(c + "/node-gyp/20.11.1/include/node", 280, {".h", ".h", ".gypi"}, Sizes::source);
  p.tree(c + "/deno/deps/https/deno.land", 280, {".ts", ".metadata.json"}, Sizes::source);
  p.tree(c + "/uv/archive-v0", 1800, py, Sizes::source);
  p.sharded(c + "/uv/wheels-v1", 200, 1, 24, ".whl", Sizes::blob);

  // Everything else lands in the "other app caches" sweep.
  const std::pair<std::string_view, int> others[] = {
      {"com.apple.python", 380},
      {"com.apple.bird", 60},
      {"com.crashlytics.data", 30},
      {"com.getdropbox.dropbox", 260},
      {"com.skype.skype", 140},
      {"com.evernote.Evernote", 110},
      {"SentryCrash", 20},
      {"typescript", 560},
      {"JetBrains", 2200},
      {"com.apple.nsurlsessiond", 50},
      {"Jedi", 280},
      {"pypoetry", 850},
      {"GeoServices", 180},
      {"CloudKit", 90},
      {"com.apple.HomeKit", 20},
      {"FamilyCircle", 5},
      {"com.microsoft.autoupdate2", 30},
      {"com.operasoftware.Opera", 700},
      {"ru.keepcoder.Telegram", 380},
      {"com.openai.chat", 280},
      {"SiriTTS", 50},
      {"com.apple.textunderstandingd", 30},
      {"com.tinyspeck.slackmacgap", 80},
      {"com.hnc.Discord", 40},
      {"com.microsoft.VSCode.ShipIt", 10},
      {"com.docker.docker", 60},
      {"com.electron.ollama", 10},
      {"notion.id", 180},
      {"com.1password.1password", 30},
      {"com.googlecode.iterm2", 15},
      {"com.knollsoft.Rectangle", 5},
      {"com.google.Chrome", 20},
      {"org.mozilla.firefox", 10},
      {"com.google.SoftwareUpdate", 25},
      {"Mozilla", 15},
      {"electron", 6},
  };
  for (const auto& [name, count] : others) {
    if (count > 200) {
      p.tree(c + "/" + std::string(name), count, {"", ".db", ".json", ".cache", ".bin"}, Sizes::blob);
    } else {
      p.flat(c + "/" + std::string(name) + "/fsCachedData", count, "", "", Sizes::blob, true);
      p.file(c + "/" + std::string(name) + "/Cache.db", p.between(32 * KiB, 400 * KiB));
    }
  }
}

}  // namespace tidewell::bench::layout
