#include "bench/HomeFixture.h"

#include <string_view>
#include <vector>

#include "bench/FixturePlan.h"

namespace tidewell::bench {

namespace {

using Sizes = FileSizes;
using Extensions = std::vector<std::string_view>;

const Extensions js = {".js", ".js", ".js", ".d.ts", ".js.map", ".json", ".md", ".cjs", ".mjs"};
const Extensions py = {".py", ".py", ".py", ".pyi", ".so", ".txt", ".json"};
const Extensions rs = {".rs", ".rs", ".rs", ".toml", ".md"};
const Extensions swift = {".swift", ".swift", ".h", ".m", ".plist", ".strings", ".xib"};
const Extensions kotlin = {".kt", ".kt", ".java", ".xml", ".png", ".json"};
const Extensions dart = {".dart", ".dart", ".yaml", ".json"};
const Extensions go = {".go", ".go", ".go", ".mod", ".md"};
const Extensions documents = {".pdf",  ".docx", ".xlsx",    ".txt", ".md",
                              ".pptx", ".key",  ".numbers", ".csv", ".rtf"};
const Extensions images = {".jpg", ".jpg", ".heic", ".png", ".mov"};
const Extensions resources = {".png", ".nib", ".strings", ".icns", ".car", ".plist", ".js", ".css"};
const Extensions binaries = {".o", ".rlib", ".rmeta", ".d", ".a", ".dylib"};
const Extensions configs = {".json", ".toml", ".yaml", ".conf", ".ini", ""};

// The home, relative to the fixture root.
std::string home(std::string_view relative) { return "home/" + std::string(relative); }

std::string infoPlist(std::string_view identifier, std::string_view name, std::string_view version) {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  auto entry = [&text](std::string_view key, std::string_view value) {
    text += "\t<key>" + std::string(key) + "</key>\n\t<string>" + std::string(value) + "</string>\n";
  };
  entry("CFBundleIdentifier", identifier);
  entry("CFBundleName", name);
  entry("CFBundleExecutable", name);
  entry("CFBundlePackageType", "APPL");
  entry("CFBundleShortVersionString", version);
  entry("CFBundleVersion", version);
  entry("LSMinimumSystemVersion", "12.0");
  return text + "</dict>\n</plist>\n";
}

// A preferences file as applications write them.
std::string preferences(std::string_view identifier) {
  return infoPlist(identifier, "preferences", "1") + std::string(200, ' ');
}

// ---- ~/Library/Caches ----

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

// ---- The rest of ~/Library ----

void library(FixturePlan& p) {
  const std::string l = home("Library");
  // Logs.
  p.flat(l + "/Logs/DiagnosticReports", 280, "ExcUserFault_Xcode-2024-", ".ips", Sizes::log);
  p.tree(l + "/Logs/JetBrains/IntelliJIdea2024.1", 180, {".log", ".log.1", ".txt"}, Sizes::log);
  for (int i = 0; i < 90; ++i)
    p.flat(l + "/Logs/Homebrew/formula" + std::to_string(i), 3, "0", ".log", Sizes::log);
  p.flat(l + "/Logs/CoreSimulator", 260, "simctl", ".log", Sizes::log);
  p.flat(l + "/Logs/Slack", 20, "slack", ".log", Sizes::log);
  p.flat(l + "/Logs/zoom.us", 50, "zoom", ".log", Sizes::log);
  p.flat(l + "/Logs/com.apple.dt.xcodebuild", 90, "build", ".xcactivitylog", Sizes::log);
  p.flat(l + "/Logs/Docker Desktop", 40, "com.docker.backend", ".log", Sizes::log);

  // Saved window state and preferences of installed and removed apps.
  const std::string_view ids[] = {
      "com.tinyspeck.slackmacgap",
      "com.hnc.Discord",
      "com.microsoft.VSCode",
      "com.spotify.client",
      "com.google.Chrome",
      "org.mozilla.firefox",
      "us.zoom.xos",
      "com.docker.docker",
      "com.electron.ollama",
      "com.figma.Desktop",
      "notion.id",
      "com.1password.1password",
      "org.blenderfoundation.blender",
      "org.videolan.vlc",
      "com.knollsoft.Rectangle",
      "com.googlecode.iterm2",
      "com.microsoft.Word",
      "com.getdropbox.dropbox",
      "com.skype.skype",
      "com.evernote.Evernote",
      "com.apple.finder",
      "com.apple.Terminal",
      "com.apple.Preview",
      "com.apple.TextEdit",
      "com.apple.dt.Xcode",
      "com.apple.Safari",
      "com.apple.mail",
      "com.apple.Notes",
  };
  for (std::string_view id : ids) {
    const std::string state = l + "/Saved Application State/" + std::string(id) + ".savedState";
    p.file(state + "/data.data", p.between(4 * KiB, 300 * KiB));
    p.file(state + "/windows.plist", p.between(300, 3000));
    p.file(state + "/window_1.data", p.between(1 * KiB, 40 * KiB));
    p.text(l + "/Preferences/" + std::string(id) + ".plist", preferences(id));
    p.flat(l + "/HTTPStorages/" + std::string(id), 2, "httpstorages", ".sqlite", Sizes::blob);
  }
  p.flat(l + "/Preferences/ByHost", 120, "com.apple.preference", ".plist", Sizes::tiny);
  p.flat(l + "/Preferences", 150, "com.thirdparty.setting", ".plist", Sizes::tiny);
  p.text(l + "/LaunchAgents/com.getdropbox.dropbox.helper.plist",
         preferences("com.getdropbox.dropbox.helper"));
  p.text(l + "/LaunchAgents/com.google.keystone.agent.plist", preferences("com.google.keystone.agent"));
  p.text(l + "/LaunchAgents/homebrew.mxcl.postgresql@16.plist", preferences("homebrew.mxcl.postgresql@16"));
  for (std::string_view id : {"com.apple.Safari", "com.tinyspeck.slackmacgap", "com.figma.Desktop"})
    p.flat(l + "/WebKit/" + std::string(id) + "/WebsiteData", 30, "site", ".db", Sizes::blob);

  // Mail, iOS updates and the pnpm store.
  for (int box = 0; box < 12; ++box)
    p.flat(l + "/Mail/V10/" + p.hex(8) + "/INBOX.mbox/Messages", 80, "", ".emlx", Sizes::log);
  p.file(l + "/iTunes/iPhone Software Updates/iPhone15,2_17.4.1_21E236_Restore.ipsw", 60 * MiB, 120);
  p.sharded(l + "/pnpm/store/v3/files", 4500, 1, 126, "", Sizes::source);
}

void applicationSupport(FixturePlan& p) {
  const std::string a = home("Library/Application Support");
  // Electron apps: a Chromium cache beside their own data.
  struct Electron {
    std::string_view folder;
    int cache, codeCache, serviceWorker, data;
  };
  const Electron electronApps[] = {
      {"Slack", 2200, 300, 900, 300}, {"discord", 1400, 450, 0, 350},
      {"Code", 700, 450, 0, 900},     {"Claude", 380, 180, 0, 60},
      {"Signal", 280, 90, 0, 40},     {"Notion/Partitions/notion", 380, 100, 0, 40},
      {"Figma", 90, 30, 0, 20},       {"Cursor", 400, 200, 0, 300},
  };
  for (const Electron& app : electronApps) {
    const std::string base = a + "/" + std::string(app.folder);
    p.flat(base + "/Cache/Cache_Data", app.cache, "f_", "", Sizes::blob, true);
    p.flat(base + "/Code Cache/js", app.codeCache, "", "_0", Sizes::blob, true);
    p.flat(base + "/GPUCache", 4, "data_", "", Sizes::blob);
    if (app.serviceWorker)
      p.sharded(base + "/Service Worker/CacheStorage/" + p.hex(40), app.serviceWorker, 1, 16, "_0",
                Sizes::blob);
    p.tree(base + "/IndexedDB", app.data / 3, {".ldb", ".log", ""}, Sizes::blob);
    p.tree(base + "/Local Storage/leveldb", app.data / 3, {".ldb", ".log"}, Sizes::blob);
    p.tree(base + "/storage", app.data - 2 * (app.data / 3), configs, Sizes::source);
  }
  p.tree(a + "/Code/CachedData/" + p.hex(40), 1000, {".code", ""}, Sizes::blob);
  p.tree(a + "/Code/User/History", 700, {".ts", ".json", ".md", ".py"}, Sizes::source);
  p.flat(a + "/Code/User/workspaceStorage", 70, "", ".vscdb", Sizes::blob, true);
  p.tree(a + "/Code/logs", 260, {".log"}, Sizes::log);
  p.sparse(a + "/Claude/vm_bundles/claude-code-vm/rootfs.img", 8LL * 1024 * MiB, 90 * MiB);
  p.file(a + "/Claude/vm_bundles/claude-code-vm/kernel", 12 * MiB);
  p.sharded(a + "/Microsoft/Teams/Service Worker/CacheStorage", 450, 1, 16, "_0", Sizes::blob);

  // Chrome's profile: data the user keeps, caches that rebuild, and a model.
  const std::string chrome = a + "/Google/Chrome";
  p.sharded(chrome + "/Default/Service Worker/CacheStorage", 2600, 1, 16, "_0", Sizes::blob);
  p.flat(chrome + "/Default/Code Cache/js", 1700, "", "_0", Sizes::blob, true);
  p.flat(chrome + "/Default/GPUCache", 4, "data_", "", Sizes::blob);
  for (std::string_view name : {"History", "Cookies", "Favicons", "Login Data", "Web Data", "Top Sites"})
    p.file(chrome + "/Default/" + std::string(name), p.between(64 * KiB, 6 * MiB));
  p.text(chrome + "/Default/Preferences", "{\"profile\":{\"name\":\"Person 1\"}}");
  for (int i = 0; i < 24; ++i)
    p.tree(chrome + "/Default/Extensions/" + p.hex(32) + "/" + p.version() + "_0", 55, js, Sizes::source);
  p.tree(chrome + "/Default/IndexedDB", 260, {".ldb", ".log", ""}, Sizes::blob);
  p.file(chrome + "/OptGuideOnDeviceModel/2024.9.25.2033/weights.bin", 100 * MiB);
  p.file(chrome + "/OptGuideOnDeviceModel/2024.9.25.2033/manifest.json", 600);
  p.flat(chrome + "/component_crx_cache", 35, "", ".crx3", Sizes::blob, true);
  p.flat(chrome + "/optimization_guide_model_store", 25, "model", ".tflite", Sizes::blob);
  p.tree(chrome + "/Profile 1", 280, {"", ".ldb", ".json"}, Sizes::blob);

  // Device backups, sharded by hash like the real ones.
  const std::string backup = a + "/MobileSync/Backup/00008110-" + p.hex(16);
  p.sharded(backup, 2600, 1, 40, "", Sizes::blob);
  p.file(backup + "/Manifest.db", 8 * MiB);
  p.text(backup + "/Info.plist", preferences("com.apple.backup"));
  p.text(backup + "/Status.plist", preferences("com.apple.backup.status"));

  p.flat(a + "/com.apple.mobileAssetDesktop", 90, "asset", ".zip", Sizes::blob);
  p.flat(a + "/Adobe/Common/Media Cache Files", 280, "clip", ".cfa", Sizes::blob);
  p.flat(a + "/Adobe/Common/Peak Files", 180, "clip", ".pek", Sizes::blob);
  p.tree(a + "/Steam/appcache", 380, {".vdf", ".bin", ""}, Sizes::blob);
  p.tree(a + "/Steam/steamapps/shadercache/1145360", 280, {".foz", ""}, Sizes::blob);
  p.flat(a + "/Steam/config/htmlcache/Cache", 280, "f_", "", Sizes::blob, true);
  p.tree(a + "/Steam/steamapps/common/Hades", 700, resources, Sizes::blob);
  p.flat(a + "/Epic/EpicGamesLauncher/Data/webcache", 180, "f_", "", Sizes::blob, true);
  p.tree(a + "/Firefox/Profiles/x7k2m9qd.default-release", 220, {".sqlite", ".json", ".jsonlz4", ""},
         Sizes::blob);
  p.tree(a + "/JetBrains/IntelliJIdea2024.1/plugins", 2300, {".jar", ".xml", ".properties"}, Sizes::blob);
  p.flat(a + "/Docker Desktop", 20, "settings", ".json", Sizes::tiny);
  p.flat(a + "/CrashReporter", 30, "report", ".plist", Sizes::tiny);
  p.tree(a + "/AddressBook", 40, {".abcddb", ".abcdp", ""}, Sizes::blob);
  p.flat(a + "/Spotify/PersistentCache/Storage", 50, "", ".file", Sizes::blob, true);
  p.flat(a + "/Knowledge", 8, "knowledgeC", ".db", Sizes::blob);
  // Leftovers of applications that are gone.
  p.tree(a + "/Dropbox", 120, configs, Sizes::blob);
  p.tree(a + "/Skype", 90, configs, Sizes::blob);
  p.tree(a + "/Evernote", 160, {".enex", ".db", ""}, Sizes::blob);
  p.tree(a + "/com.getdropbox.dropbox", 20, configs, Sizes::tiny);
}

void containers(FixturePlan& p) {
  const std::string c = home("Library/Containers");
  // Sandboxed apps: a Library of their own, and links to the user's folders.
  for (int i = 0; i < 40; ++i) {
    const std::string id = "com.sandboxed.app" + std::to_string(i);
    const std::string data = c + "/" + id + "/Data";
    p.text(c + "/" + id + "/.com.apple.containermanagerd.metadata.plist", preferences(id));
    p.text(data + "/Library/Preferences/" + id + ".plist", preferences(id));
    p.flat(data + "/Library/Caches", int(p.between(5, 60)), "cache", ".db", Sizes::blob);
    p.tree(data + "/Library/Application Support", int(p.between(3, 30)), configs, Sizes::source);
    for (std::string_view linked : {"Desktop", "Downloads", "Movies", "Music", "Pictures"})
      p.symlink(data + "/" + std::string(linked), "../../../../" + std::string(linked));
  }
  p.tree(c + "/com.apple.mail/Data/Library/Mail Downloads", 180, documents, Sizes::blob);
  p.flat(c + "/com.apple.Safari/Data/Library/Caches/com.apple.Safari", 260, "", "", Sizes::blob, true);
  p.flat(c + "/com.apple.podcasts/Data/Library/Caches", 180, "", "", Sizes::blob, true);
  p.flat(c + "/com.microsoft.teams2/Data/Library/Caches", 260, "", "", Sizes::blob, true);
  p.flat(c + "/com.audible.application/Data/Library/Caches", 90, "", "", Sizes::blob, true);
  // Docker's disk is sparse: a large apparent length, part of it in use.
  const std::string docker = c + "/com.docker.docker/Data";
  p.sparse(docker + "/vms/0/data/Docker.raw", 64LL * 1024 * MiB, 300 * MiB);
  p.text(docker + "/vms/0/config.json", "{\"cpus\":4,\"memoryMiB\":8092}");
  p.flat(docker + "/vms/0", 3, "console", ".log", Sizes::log);
  p.flat(docker + "/log/host", 40, "com.docker.backend", ".log", Sizes::log);
  p.flat(c + "/com.mirrel.draw-things/Data/Documents/Models", 3, "model", ".ckpt", Sizes::blob);

  const std::string g = home("Library/Group Containers");
  for (std::string_view group :
       {"group.com.apple.notes", "UBF8T346G9.Office", "UBF8T346G9.ms", "6N38VWS5BX.ru.keepcoder.Telegram",
        "2BUA8C4S2C.com.1password", "group.com.docker", "group.com.apple.calendar",
        "group.com.apple.reminders", "BJ4HAAB9B3.ZoomClient3rd", "group.com.apple.stocks",
        "K36BKF7T3D.group.com.apple.configurator", "group.com.apple.AppleSpell",
        "243LU875E5.groups.com.apple.podcasts", "9K33E3U3T4.net.whatsapp", "group.com.apple.weather"})
    p.tree(g + "/" + std::string(group), 40, {".sqlite", ".plist", ".db-wal", ""}, Sizes::blob);
}

void developerLibrary(FixturePlan& p) {
  const std::string d = home("Library/Developer");
  for (std::string_view project : {"WeatherApp", "Budgeteer", "TrailMap"}) {
    const std::string derived = d + "/Xcode/DerivedData/" + std::string(project) + "-" + p.hex(28);
    const std::string build = derived + "/Build/Intermediates.noindex/" + std::string(project) + ".build";
    p.flat(build + "/Debug-iphonesimulator/" + std::string(project) + ".build/Objects-normal/arm64", 700,
           "File", ".o", Sizes::blob);
    p.tree(derived + "/Build/Products/Debug-iphonesimulator/" + std::string(project) + ".app", 180, resources,
           Sizes::blob);
    p.sharded(derived + "/Index.noindex/DataStore/v5/records", 2600, 1, 24, ".swift-record", Sizes::blob);
    p.flat(derived + "/Index.noindex/DataStore/v5/units", 1700, "unit", "", Sizes::tiny, true);
    p.sharded(derived + "/ModuleCache.noindex", 900, 1, 20, ".pcm", Sizes::blob);
    p.flat(derived + "/Logs/Build", 20, "", ".xcactivitylog", Sizes::log, true);
    p.text(derived + "/info.plist", preferences(project));
  }
  for (std::string_view device : {"iPhone15,2 17.4 (21E219)", "iPhone14,5 16.6 (20G75)"})
    p.tree(d + "/Xcode/iOS DeviceSupport/" + std::string(device) + "/Symbols/System/Library", 1300,
           {"", ".dylib", ".framework"}, Sizes::blob);
  for (std::string_view archive :
       {"2024-03-12/WeatherApp 3-12-24, 10.41", "2024-06-02/WeatherApp 6-2-24, 16.05"}) {
    const std::string path = d + "/Xcode/Archives/" + std::string(archive) + ".xcarchive";
    p.text(path + "/Info.plist", preferences("archive"));
    p.tree(path + "/Products/Applications/WeatherApp.app", 50, resources, Sizes::blob);
    p.file(path + "/dSYMs/WeatherApp.app.dSYM/Contents/Resources/DWARF/WeatherApp", 18 * MiB);
  }
  p.flat(d + "/Xcode/UserData/CodeSnippets", 20, "snippet", ".codesnippet", Sizes::tiny);
  p.sharded(d + "/CoreSimulator/Caches/dyld", 280, 1, 20, ".dylddata", Sizes::blob);
  for (int i = 0; i < 6; ++i)
    p.tree(d + "/CoreSimulator/Devices/" + p.hex(8) + "-" + p.hex(4) + "-" + p.hex(4) + "-" + p.hex(12) +
               "/data",
           550, {".plist", ".db", ".sqlite", ""}, Sizes::blob);
}

// ---- Hidden folders of the home ----

void dotFolders(FixturePlan& p) {
  p.sharded(home(".npm/_cacache/content-v2/sha512"), 8500, 2, 124, "", Sizes::blob);
  p.sharded(home(".npm/_cacache/index-v5"), 5500, 2, 64, "", Sizes::tiny);
  p.flat(home(".npm/_logs"), 10, "2024-05-0", "-debug-0.log", Sizes::log);
  p.tree(home(".npm/_npx"), 280, js, Sizes::source);

  const std::string registry = home(".cargo/registry");
  p.flat(registry + "/cache/index.crates.io-6f17d22bba15001f", 450, "crate", ".crate", Sizes::blob);
  p.sharded(registry + "/index/index.crates.io-6f17d22bba15001f/.cache", 2600, 2, 12, "", Sizes::tiny);
  for (int i = 0; i < 420; ++i)
    p.tree(registry + "/src/index.crates.io-6f17d22bba15001f/crate" + std::to_string(i) + "-" + p.version(),
           30, rs, Sizes::source);
  p.tree(home(".cargo/git/checkouts"), 700, rs, Sizes::source);
  p.sharded(home(".cargo/git/db"), 180, 1, 38, ".pack", Sizes::blob);
  for (std::string_view tool : {"cargo-watch", "ripgrep", "bat", "fd", "tokei", "just"})
    p.file(home(".cargo/bin/") + std::string(tool), 5 * MiB);
  p.tree(home(".rustup/toolchains/stable-aarch64-apple-darwin/lib/rustlib"), 3200, binaries, Sizes::blob);

  p.tree(home(".gradle/caches/modules-2/files-2.1"), 4500, {".jar", ".pom", ".module"}, Sizes::blob);
  p.tree(home(".gradle/caches/8.5/transforms"), 2600, {".jar", ".bin", ".class"}, Sizes::blob);
  p.flat(home(".gradle/caches/jars-9"), 180, "", ".jar", Sizes::blob, true);
  for (std::string_view dist : {"gradle-8.5-bin", "gradle-8.2-bin"})
    p.flat(home(".gradle/wrapper/dists/") + std::string(dist) + "/" + p.hex(25) + "/lib", 280, "lib", ".jar",
           Sizes::blob);
  p.flat(home(".gradle/daemon/8.5"), 18, "daemon-", ".out.log", Sizes::log);
  p.text(home(".gradle/gradle.properties"), "org.gradle.jvmargs=-Xmx4g\n");
  for (int i = 0; i < 1300; ++i) {
    const std::string artifact = home(".m2/repository/org/group") + std::to_string(i % 90) + "/artifact" +
                                 std::to_string(i) + "/" + p.version();
    for (std::string_view ext : {".jar", ".pom", ".jar.sha1", "_remote.repositories"})
      p.file(artifact + "/artifact" + std::to_string(i) + std::string(ext), p.sizeOf(Sizes::blob));
  }
  p.tree(home(".cocoapods/repos/trunk/Specs"), 3800, {".podspec.json"}, Sizes::source);
  p.tree(home(".bun/install/cache"), 1300, js, Sizes::source);
  p.flat(home(".yarn/cache"), 180, "pkg-npm-", ".zip", Sizes::blob);

  // ~/.cache: command-line tools, plus a model hub the sweep leaves alone.
  const std::string cache = home(".cache");
  p.sharded(cache + "/pip/http-v2", 700, 3, 56, ".body", Sizes::blob);
  p.tree(cache + "/pre-commit", 700, py, Sizes::source);
  p.tree(cache + "/node/corepack", 350, js, Sizes::source);
  p.tree(cache + "/typescript/5.4", 520, js, Sizes::source);
  p.tree(cache + "/puppeteer/chrome", 800, resources, Sizes::blob);
  p.flat(cache + "/prisma/master", 25, "engine", "", Sizes::blob);
  p.sharded(cache + "/mesa_shader_cache", 600, 1, 38, "", Sizes::blob);
  const std::string hub = cache + "/huggingface/hub/models--sentence-transformers--all-MiniLM-L6-v2";
  const std::string snapshot = hub + "/snapshots/" + p.hex(40);
  for (std::string_view name : {"config.json", "tokenizer.json", "model.safetensors", "vocab.txt"}) {
    const std::string blob = p.hex(64);
    p.file(hub + "/blobs/" + blob, name == "model.safetensors" ? 40 * MiB : p.sizeOf(Sizes::source));
    p.symlink(snapshot + "/" + std::string(name), "../../blobs/" + blob);
  }
  p.text(hub + "/refs/main", p.hex(40));
  p.text(cache + "/huggingface/token", "hf_" + p.hex(34));
  p.flat(cache + "/lm-studio/extensions", 30, "ext", ".js", Sizes::source);

  p.tree(home(".vscode/extensions"), 2000, js, Sizes::source);
  p.tree(home(".config"), 280, configs, Sizes::tiny);
  p.flat(home(".docker/contexts/meta"), 3, "", "", Sizes::tiny, true);
  p.text(home(".docker/config.json"), "{\"auths\":{}}");
  p.text(home(".ssh/config"), "Host *\n  AddKeysToAgent yes\n");
  p.text(home(".ssh/id_ed25519"), "-----BEGIN OPENSSH PRIVATE KEY-----\nnot a key\n");
  p.file(home(".ssh/known_hosts"), 3 * KiB);
  p.text(home(".aws/credentials"), "[default]\naws_access_key_id = NOTAKEY\n");
  for (std::string_view dotfile : {".zshrc", ".zsh_history", ".gitconfig", ".npmrc", ".viminfo", ".lesshst"})
    p.file(home(dotfile), p.sizeOf(Sizes::source));
  p.text(home(".CFUserTextEncoding"), "0x08000100:0x0:0x0");
}

void trash(FixturePlan& p) {
  const std::string t = home(".local/share/Trash");
  for (int i = 0; i < 140; ++i) {
    const std::string name = (i % 5 == 0 ? "Old Project " : "Screenshot ") + std::to_string(i);
    if (i % 5 == 0) {
      p.tree(t + "/files/" + name, 25, documents, Sizes::source);
    } else {
      p.file(t + "/files/" + name + ".png", p.sizeOf(Sizes::media));
    }
    p.text(t + "/info/" + name + (i % 5 == 0 ? "" : ".png") + ".trashinfo",
           "[Trash Info]\nPath=/home/user/Desktop/" + name + "\nDeletionDate=2024-05-01T10:00:00\n");
  }
}

// ---- Projects ----

// A project's version history: loose objects sharded by hash and a pack.
void git(FixturePlan& p, const std::string& project, int objects) {
  p.sharded(project + "/.git/objects", objects, 1, 38, "", Sizes::blob);
  p.file(project + "/.git/objects/pack/pack-" + p.hex(40) + ".pack", p.between(1 * MiB, 12 * MiB));
  p.file(project + "/.git/index", p.between(20 * KiB, 400 * KiB));
  p.text(project + "/.git/HEAD", "ref: refs/heads/main\n");
  p.flat(project + "/.git/refs/heads", 6, "feature-", "", Sizes::tiny);
  p.flat(project + "/.git/hooks", 14, "", ".sample", Sizes::source, true);
}

// Packages as npm lays them out, a few with a node_modules of their own.
void nodeModules(FixturePlan& p, const std::string& folder, int packages, int filesEach,
                 bool nested = false) {
  for (int i = 0; i < packages; ++i) {
    const std::string package = folder + "/node_modules/" +
                                (i % 9 == 0 ? "@scope" + std::to_string(i % 7) + "/" : "") + "package-" +
                                std::to_string(i);
    p.text(package + "/package.json",
           "{\"name\":\"package-" + std::to_string(i) + "\",\"version\":\"" + p.version() + "\"}");
    p.tree(package + "/lib", int(p.between(filesEach / 3, filesEach * 5 / 3)), js, Sizes::source);
    if (!nested && i % 25 == 0) nodeModules(p, package, 6, 12, true);
  }
  if (!nested) p.flat(folder + "/node_modules/.bin", 60, "tool", "", Sizes::tiny);
}

void projects(FixturePlan& p) {
  const std::string dev = home("Developer");

  const std::string web = dev + "/web-app";
  p.text(web + "/package.json", "{\"name\":\"web-app\",\"private\":true}");
  p.file(web + "/package-lock.json", 600 * KiB);
  p.file(web + "/tsconfig.json", 800);
  p.tree(web + "/src", 380, {".tsx", ".ts", ".css", ".test.ts"}, Sizes::source);
  p.flat(web + "/public", 60, "asset", ".svg", Sizes::source);
  nodeModules(p, web, 760, 38);
  p.tree(web + "/.next/cache/webpack", 1300, {".pack", ".pack.gz", ""}, Sizes::blob);
  p.tree(web + "/.next/server", 280, js, Sizes::source);
  git(p, web, 1400);

  // pnpm: packages hard-linked from the shared store, reached by links.
  const std::string site = dev + "/marketing-site";
  p.text(site + "/package.json", "{\"name\":\"marketing-site\"}");
  p.file(site + "/pnpm-lock.yaml", 240 * KiB);
  p.tree(site + "/src", 140, {".astro", ".ts", ".md"}, Sizes::source);
  for (int i = 0; i < 160; ++i) {
    const std::string name = "dep" + std::to_string(i);
    const std::string pinned = name + "@" + p.version();
    const std::string real = site + "/node_modules/.pnpm/" + pinned + "/node_modules/" + name;
    for (int f = 0; f < 28; ++f) {
      const std::string stored = home("Library/pnpm/store/v3/files/") + p.hex(2) + "/linked" +
                                 std::to_string(i) + "-" + std::to_string(f);
      p.file(stored, p.sizeOf(Sizes::source));
      p.hardlink(real + "/file" + std::to_string(f) + ".js", stored);
    }
    if (i < 60) p.symlink(site + "/node_modules/" + name, ".pnpm/" + pinned + "/node_modules/" + name);
  }
  git(p, site, 500);

  const std::string rust = dev + "/rust-cli";
  p.text(rust + "/Cargo.toml", "[package]\nname = \"rust-cli\"\nversion = \"0.3.1\"\n");
  p.file(rust + "/Cargo.lock", 60 * KiB);
  p.tree(rust + "/src", 40, rs, Sizes::source);
  p.flat(rust + "/target/debug/deps", 2300, "lib", ".rlib", Sizes::blob);
  p.tree(rust + "/target/debug/build", 1100, {".rs", ".o", ".d", ""}, Sizes::blob);
  p.sharded(rust + "/target/debug/incremental", 1600, 1, 20, ".o", Sizes::blob);
  p.tree(rust + "/target/debug/.fingerprint", 900, {".json", ""}, Sizes::tiny);
  p.flat(rust + "/target/release/deps", 1300, "lib", ".rlib", Sizes::blob);
  p.file(rust + "/target/release/rust-cli", 9 * MiB);
  git(p, rust, 700);

  const std::string python = dev + "/py-service";
  p.text(python + "/pyproject.toml", "[project]\nname = \"py-service\"\n");
  p.file(python + "/requirements.txt", 900);
  p.tree(python + "/app", 140, {".py"}, Sizes::source);
  for (std::string_view module : {"app", "app/api", "app/models", "app/services", "tests"})
    p.flat(python + "/" + std::string(module) + "/__pycache__", 12, "module", ".cpython-312.pyc",
           Sizes::source);
  p.tree(python + "/.venv/lib/python3.12/site-packages", 10500, py, Sizes::source);
  p.flat(python + "/.venv/bin", 40, "script", "", Sizes::source);
  p.text(python + "/.venv/pyvenv.cfg", "home = /opt/homebrew/bin\nversion = 3.12.3\n");
  p.tree(python + "/.mypy_cache/3.12", 750, {".json", ".data.json"}, Sizes::source);
  p.flat(python + "/.pytest_cache/v/cache", 3, "", "", Sizes::tiny, true);
  git(p, python, 600);

  const std::string ios = dev + "/WeatherApp";
  p.text(ios + "/WeatherApp.xcodeproj/project.pbxproj", std::string(4000, ' '));
  p.flat(ios + "/WeatherApp.xcodeproj/xcshareddata/xcschemes", 2, "WeatherApp", ".xcscheme", Sizes::source);
  p.file(ios + "/Podfile", 400);
  p.file(ios + "/Podfile.lock", 3 * KiB);
  p.tree(ios + "/WeatherApp", 190, swift, Sizes::source);
  p.tree(ios + "/Pods", 2800, swift, Sizes::source);
  git(p, ios, 550);

  const std::string android = dev + "/android-app";
  for (std::string_view marker : {"build.gradle", "settings.gradle", "gradlew", "gradle.properties"})
    p.file(android + "/" + std::string(marker), p.sizeOf(Sizes::source));
  p.file(android + "/app/build.gradle", 2 * KiB);
  p.tree(android + "/app/src", 280, kotlin, Sizes::source);
  p.tree(android + "/app/build/intermediates", 3600, {".dex", ".class", ".jar", ".xml", ".flat"},
         Sizes::blob);
  p.tree(android + "/app/build/outputs", 30, {".apk", ".json"}, Sizes::blob);
  p.tree(android + "/build/reports", 180, {".html", ".css", ".js"}, Sizes::source);
  p.tree(android + "/.gradle/8.5", 280, {".bin", ".lock", ""}, Sizes::blob);
  git(p, android, 480);

  const std::string goService = dev + "/go-service";
  p.file(goService + "/go.mod", 600);
  p.file(goService + "/go.sum", 20 * KiB);
  p.tree(goService + "/internal", 120, go, Sizes::source);
  git(p, goService, 280);

  const std::string flutter = dev + "/flutter_app";
  p.file(flutter + "/pubspec.yaml", 1 * KiB);
  p.tree(flutter + "/lib", 80, dart, Sizes::source);
  p.tree(flutter + "/.dart_tool", 1300, {".dill", ".json", ".dart", ""}, Sizes::blob);
  p.tree(flutter + "/build", 1300, {".dill", ".so", ".json", ".png"}, Sizes::blob);
  git(p, flutter, 250);

  const std::string dotfiles = dev + "/dotfiles";
  p.tree(dotfiles + "/config", 50, configs, Sizes::tiny);
  git(p, dotfiles, 180);
}

// ---- Personal folders ----

void personal(FixturePlan& p) {
  p.tree(home("Documents"), 4300, documents, Sizes::log);
  p.flat(home("Documents/Scans"), 280, "Scan ", ".pdf", Sizes::media);
  const std::string thesis = home("Documents/Projects/thesis-code");
  p.file(thesis + "/requirements.txt", 400);
  p.tree(thesis + "/notebooks", 30, {".ipynb", ".py"}, Sizes::log);
  p.tree(thesis + "/venv/lib/python3.11/site-packages", 5500, py, Sizes::source);
  p.file(thesis + "/data/measurements.parquet", 90 * MiB, 400);

  // Downloads: loose files, big archives, installers old and new.
  p.tree(home("Downloads"), 320, {".pdf", ".zip", ".png", ".csv", ".jpg", ".docx"}, Sizes::media);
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
  for (const Download& d : downloads) p.file(home("Downloads/") + std::string(d.path), d.bytes, d.ageDays);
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

  for (int album = 0; album < 140; ++album)
    p.flat(home("Music/Music/Media.localized/Music/Artist ") + std::to_string(album % 60) + "/Album " +
               std::to_string(album),
           12, "0", " Track.m4a", Sizes::media);
  p.file(home("Music/Music/Music Library.musiclibrary/Library.musicdb"), 4 * MiB);
  p.text(home("Public/Drop Box/.localized"), "");
}

// ---- AI model folders ----

void aiModels(FixturePlan& p) {
  const std::string ollama = home(".ollama/models");
  p.file(ollama + "/blobs/sha256-" + p.hex(64), 600 * MiB, 50);
  for (int i = 0; i < 5; ++i) p.file(ollama + "/blobs/sha256-" + p.hex(64), p.between(400, 12 * KiB));
  for (std::string_view model : {"llama3.2/latest", "qwen2.5-coder/7b", "nomic-embed-text/latest"})
    p.file(ollama + "/manifests/registry.ollama.ai/library/" + std::string(model), 900);
  p.file(home(".ollama/history"), 6 * KiB);
  p.file(home(".lmstudio/models/lmstudio-community/Qwen2.5-7B-Instruct-GGUF/Qwen2.5-7B-Instruct-Q4_K_M.gguf"),
         40 * MiB);

  const std::string comfy = home("ComfyUI");
  p.file(comfy + "/requirements.txt", 500);
  p.tree(comfy + "/comfy", 600, py, Sizes::source);
  p.tree(comfy + "/custom_nodes", 700, py, Sizes::source);
  p.tree(comfy + "/.venv/lib/python3.11/site-packages", 3000, py, Sizes::source);
  git(p, comfy, 400);
  p.file(comfy + "/models/checkpoints/sd_xl_base_1.0.safetensors", 550 * MiB, 120);
  p.flat(comfy + "/models/loras", 3, "style-lora-", ".safetensors", Sizes::media);
  p.file(comfy + "/models/vae/sdxl_vae.safetensors", 4 * MiB);
}

// ---- Applications ----

enum class Shape { electron, native, xcode, shallow, unnamed };

struct Bundle {
  std::string_view folder;  // below the fixture root
  std::string_view file;    // "Slack.app"
  std::string_view name;
  std::string_view identifier;
  Shape shape;
  int binaryMiB;
};

void bundle(FixturePlan& p, const Bundle& b) {
  const std::string app = std::string(b.folder) + "/" + std::string(b.file);
  const std::string version = p.version();
  if (b.shape == Shape::shallow) {
    p.text(app + "/Info.plist", infoPlist(b.identifier, b.name, version));
    p.file(app + "/MacOS/app_mode_loader", 120 * KiB);
    return;
  }
  const std::string contents = app + "/Contents";
  if (b.shape != Shape::unnamed) p.text(contents + "/Info.plist", infoPlist(b.identifier, b.name, version));
  p.text(contents + "/PkgInfo", "APPL????");
  p.file(contents + "/_CodeSignature/CodeResources", p.between(20 * KiB, 200 * KiB));
  p.file(contents + "/MacOS/" + std::string(b.name), int64_t(b.binaryMiB) * MiB);
  switch (b.shape) {
    case Shape::electron: {
      const std::string framework = contents + "/Frameworks/Electron Framework.framework";
      p.file(framework + "/Versions/A/Electron Framework", 24 * MiB);
      p.flat(framework + "/Versions/A/Resources", 45, "locale", ".pak", Sizes::blob);
      p.flat(framework + "/Versions/A/Libraries", 3, "lib", ".dylib", Sizes::blob);
      p.symlink(framework + "/Versions/Current", "A");
      p.symlink(framework + "/Electron Framework", "Versions/Current/Electron Framework");
      for (std::string_view helper : {"", " (GPU)", " (Renderer)", " (Plugin)"}) {
        const std::string name = std::string(b.name) + " Helper" + std::string(helper);
        p.text(contents + "/Frameworks/" + name + ".app/Contents/Info.plist",
               infoPlist(std::string(b.identifier) + ".helper", name, version));
        p.file(contents + "/Frameworks/" + name + ".app/Contents/MacOS/" + name, 200 * KiB);
      }
      for (std::string_view framework2 : {"Squirrel", "Mantle", "ReactiveObjC"})
        p.flat(contents + "/Frameworks/" + std::string(framework2) + ".framework/Versions/A", 5, "part", "",
               Sizes::blob);
      p.file(contents + "/Resources/app.asar", p.between(2 * MiB, 6 * MiB));
      p.tree(contents + "/Resources/app.asar.unpacked/node_modules", 100, js, Sizes::source);
      for (int i = 0; i < 55; ++i)
        p.file(contents + "/Resources/lang" + std::to_string(i) + ".lproj/locale.pak", p.sizeOf(Sizes::blob));
      break;
    }
    case Shape::native:
    case Shape::unnamed:
      p.tree(contents + "/Resources", int(p.between(80, 300)), resources, Sizes::blob);
      p.flat(contents + "/Frameworks", 3, "lib", ".dylib", Sizes::blob);
      break;
    case Shape::xcode:
      p.tree(contents + "/Developer/Platforms", 4200, {"", ".dylib", ".h", ".swiftmodule", ".plist"},
             Sizes::blob);
      p.tree(contents + "/SharedFrameworks", 600, {"", ".dylib", ".plist"}, Sizes::blob);
      break;
    case Shape::shallow:
      break;
  }
}

void applications(FixturePlan& p) {
  const std::string_view system = "system/Applications";
  const std::string_view utilities = "system/Applications/Utilities";
  const std::string homeApps = home("Applications");
  const std::string chromeApps = homeApps + "/Chrome Apps.localized";
  const Bundle bundles[] = {
      {system, "Slack.app", "Slack", "com.tinyspeck.slackmacgap", Shape::electron, 2},
      {system, "Discord.app", "Discord", "com.hnc.Discord", Shape::electron, 2},
      {system, "Visual Studio Code.app", "Code", "com.microsoft.VSCode", Shape::electron, 2},
      {system, "Spotify.app", "Spotify", "com.spotify.client", Shape::electron, 3},
      {system, "Docker.app", "Docker", "com.docker.docker", Shape::electron, 6},
      {system, "Ollama.app", "Ollama", "com.electron.ollama", Shape::electron, 4},
      {system, "Figma.app", "Figma", "com.figma.Desktop", Shape::electron, 2},
      {system, "Notion.app", "Notion", "notion.id", Shape::electron, 2},
      {system, "1Password.app", "1Password", "com.1password.1password", Shape::electron, 3},
      {system, "Google Chrome.app", "Google Chrome", "com.google.Chrome", Shape::native, 30},
      {system, "Firefox.app", "Firefox", "org.mozilla.firefox", Shape::native, 20},
      {system, "zoom.us.app", "zoom.us", "us.zoom.xos", Shape::native, 12},
      {system, "Blender.app", "Blender", "org.blenderfoundation.blender", Shape::native, 25},
      {system, "VLC.app", "VLC", "org.videolan.vlc", Shape::native, 4},
      {system, "Rectangle.app", "Rectangle", "com.knollsoft.Rectangle", Shape::native, 1},
      {system, "iTerm.app", "iTerm2", "com.googlecode.iterm2", Shape::native, 3},
      {system, "Microsoft Word.app", "Microsoft Word", "com.microsoft.Word", Shape::native, 40},
      {system, "Xcode.app", "Xcode", "com.apple.dt.Xcode", Shape::xcode, 8},
      {system, "Safari.app", "Safari", "com.apple.Safari", Shape::native, 2},
      {utilities, "Activity Monitor.app", "Activity Monitor", "com.apple.ActivityMonitor", Shape::native, 1},
      {utilities, "Android File Transfer.app", "Android File Transfer", "com.google.android.mtpviewer",
       Shape::native, 1},
      {chromeApps, "YouTube.app", "YouTube", "com.google.Chrome.app.agimnkijcaahngcdmfeangaknmldooml",
       Shape::shallow, 0},
      {homeApps, "Tidy Notes.app", "Tidy Notes", "", Shape::unnamed, 1},
  };
  for (const Bundle& b : bundles) bundle(p, b);
}

void temporary(FixturePlan& p) {
  p.tree("tmp/TemporaryItems", 300, {"", ".tmp", ".lock"}, Sizes::blob);
  p.tree("tmp/com.apple.dt.Xcode", 250, {".o", ".swiftmodule", ""}, Sizes::blob);
  p.flat("tmp/npm-58121-" + p.hex(8), 120, "tarball", ".tgz", Sizes::blob);
  p.tree("tmp/go-build2741905", 400, {".a", ".o", ""}, Sizes::blob);
  p.flat("tmp", 80, "tmp.", "", Sizes::tiny, true);
}

}  // namespace

std::optional<HomeFixtureSummary> generateHomeFixture(const std::string& root, uint32_t seed) {
  FixturePlan plan(seed);
  plan.folder("home");
  plan.folder("system/Applications");
  caches(plan);
  library(plan);
  applicationSupport(plan);
  containers(plan);
  developerLibrary(plan);
  dotFolders(plan);
  trash(plan);
  projects(plan);
  personal(plan);
  aiModels(plan);
  applications(plan);
  temporary(plan);
  HomeFixtureSummary summary;
  if (!plan.create(root, summary)) return std::nullopt;
  return summary;
}

}  // namespace tidewell::bench
