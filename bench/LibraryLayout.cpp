// The rest of ~/Library in the home fixture.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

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

}  // namespace tidewell::bench::layout
