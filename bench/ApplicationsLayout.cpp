// The home fixture's application bundles.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

namespace {

// Chooses what lies in a bundle. shallow has no Contents folder, unnamed gets no Info.plist, and
// the others differ in the trees laid out below Contents.
enum class Shape { electron, native, xcode, shallow, unnamed };

struct Bundle {
  std::string_view folder;  // below the fixture root
  std::string_view file;    // "Slack.app"
  std::string_view name;
  std::string_view identifier;
  Shape shape;
  // Size of the main executable, in MiB.
  int binaryMiB;
};

void bundle(FixturePlan& p, const Bundle& b) {
  const std::string app = std::string(b.folder) + "/" + std::string(b.file);
  // One version string, shared by the bundle's Info.plist and its helpers' plists.
  const std::string version = p.version();
  // Only an Info.plist and a 120 KiB loader, directly in the .app, and a return before the
  // Contents layout below.
  if (b.shape == Shape::shallow) {
    p.text(app + "/Info.plist", infoPlist(b.identifier, b.name, version));
    p.file(app + "/MacOS/app_mode_loader", 120 * KiB);
    return;
  }
  const std::string contents = app + "/Contents";
  // An unnamed bundle still gets PkgInfo, a signature and its executable, but no Info.plist to
  // give it a name or identifier.
  if (b.shape != Shape::unnamed) p.text(contents + "/Info.plist", infoPlist(b.identifier, b.name, version));
  p.text(contents + "/PkgInfo", "APPL????");
  p.file(contents + "/_CodeSignature/CodeResources", p.between(20 * KiB, 200 * KiB));
  // The executable is named after b.name, not the .app file. The size is widened to int64_t before
  // multiplying.
  p.file(contents + "/MacOS/" + std::string(b.name), int64_t(b.binaryMiB) * MiB);
  switch (b.shape) {
    case Shape::electron: {
      const std::string framework = contents + "/Frameworks/Electron Framework.framework";
      p.file(framework + "/Versions/A/Electron Framework", 24 * MiB);
      p.flat(framework + "/Versions/A/Resources", 45, "locale", ".pak", Sizes::blob);
      p.flat(framework + "/Versions/A/Libraries", 3, "lib", ".dylib", Sizes::blob);
      // The usual framework layout: Versions/Current links to A, and the top-level name links
      // through Current.
      p.symlink(framework + "/Versions/Current", "A");
      p.symlink(framework + "/Electron Framework", "Versions/Current/Electron Framework");
      // Four helper apps: "<name> Helper", then with " (GPU)", " (Renderer)" and " (Plugin)". Each
      // has its own plist, with the identifier plus ".helper", and a 200 KiB executable.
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
      // 55 folders, lang0.lproj to lang54.lproj, each holding one locale.pak.
      for (int i = 0; i < 55; ++i)
        p.file(contents + "/Resources/lang" + std::to_string(i) + ".lproj/locale.pak", p.sizeOf(Sizes::blob));
      break;
    }
    case Shape::native:
    case Shape::unnamed:
      // The number of resource files is drawn between 80 and 300 for each bundle.
      p.tree(contents + "/Resources", int(p.between(80, 300)), resources, Sizes::blob);
      p.flat(contents + "/Frameworks", 3, "lib", ".dylib", Sizes::blob);
      break;
    case Shape::xcode:
      // The largest bundle: 4200 files under Platforms and 600 more under SharedFrameworks.
      p.tree(contents + "/Developer/Platforms", 4200, {"", ".dylib", ".h", ".swiftmodule", ".plist"},
             Sizes::blob);
      p.tree(contents + "/SharedFrameworks", 600, {"", ".dylib", ".plist"}, Sizes::blob);
      break;
    // Already handled by the early return; listed so the switch covers every enumerator.
    case Shape::shallow:
      break;
  }
}

}  // namespace

void applications(FixturePlan& p) {
  const std::string_view system = "system/Applications";
  const std::string_view utilities = "system/Applications/Utilities";
  // The home's own Applications folder; the shallow bundle goes in a subfolder of it.
  const std::string homeApps = home("Applications");
  const std::string chromeApps = homeApps + "/Chrome Apps.localized";
  // 23 bundles: 19 in system/Applications, 2 in Utilities, and 2 under the home. The empty
  // identifier of the unnamed one is never written, since that shape writes no plist.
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
  // Laid out in table order, all through the same plan.
  for (const Bundle& b : bundles) bundle(p, b);
}

}  // namespace tidewell::bench::layout
