// The home fixture's projects, and the AI tools' model folders.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

namespace {

// A project's version history: loose objects sharded by hash and a pack.
void git(FixturePlan& p, const std::string& project, int objects) {
  // Each project gets objects loose objects with no extension. The pack name and the pack and
  // index sizes are drawn from p, so each call takes further values from p.
  p.sharded(project + "/.git/objects", objects, 1, 38, "", Sizes::blob);
  p.file(project + "/.git/objects/pack/pack-" + p.hex(40) + ".pack", p.between(1 * MiB, 12 * MiB));
  p.file(project + "/.git/index", p.between(20 * KiB, 400 * KiB));
  // HEAD names main as the current branch.
  p.text(project + "/.git/HEAD", "ref: refs/heads/main\n");
  p.flat(project + "/.git/refs/heads", 6, "feature-", "", Sizes::tiny);
  p.flat(project + "/.git/hooks", 14, "", ".sample", Sizes::source, true);
}

// Packages as npm lays them out, a few with a node_modules of their own.
void nodeModules(FixturePlan& p, const std::string& folder, int packages, int filesEach,
                 bool nested = false) {
  for (int i = 0; i < packages; ++i) {
    // Every ninth package (i = 0, 9, 18, …) goes under a scope folder numbered i % 7. For example,
    // i = 9 gives @scope2/package-9, and i = 0 gives @scope0/package-0.
    const std::string package = folder + "/node_modules/" +
                                (i % 9 == 0 ? "@scope" + std::to_string(i % 7) + "/" : "") + "package-" +
                                std::to_string(i);
    // The manifest's name matches the folder's package-i, and its version is drawn from p for each
    // package.
    p.text(package + "/package.json",
           "{\"name\":\"package-" + std::to_string(i) + "\",\"version\":\"" + p.version() + "\"}");
    // The lib file count is drawn between filesEach/3 and filesEach*5/3 with integer division.
    // With 38 files each, that range is 12 to 63.
    p.tree(package + "/lib", int(p.between(filesEach / 3, filesEach * 5 / 3)), js, Sizes::source);
    // Only top-level packages whose index is a multiple of 25 get a nested node_modules of 6
    // packages with 12 files each. Passing nested = true stops the recursion after one level. For
    // 760 packages, that is 31 nested folders (0, 25, …, 750).
    if (!nested && i % 25 == 0) nodeModules(p, package, 6, 12, true);
  }
  // The .bin folder of 60 tools is added only at the top level, never inside a nested
  // node_modules.
  if (!nested) p.flat(folder + "/node_modules/.bin", 60, "tool", "", Sizes::tiny);
}

}  // namespace

// Builds each project under Developer from its manifest files, its sources, its tool caches and
// build output, and ends with a git history sized per project.
void projects(FixturePlan& p) {
  const std::string dev = home("Developer");

  const std::string web = dev + "/web-app";
  p.text(web + "/package.json", "{\"name\":\"web-app\",\"private\":true}");
  p.file(web + "/package-lock.json", 600 * KiB);
  p.file(web + "/tsconfig.json", 800);
  p.tree(web + "/src", 380, {".tsx", ".ts", ".css", ".test.ts"}, Sizes::source);
  p.flat(web + "/public", 60, "asset", ".svg", Sizes::source);
  // Adds the largest dependency tree in the plan: 760 packages of about 38 lib files each, plus
  // the nested folders.
  nodeModules(p, web, 760, 38);
  p.tree(web + "/.next/cache/webpack", 1300, {".pack", ".pack.gz", ""}, Sizes::blob);
  p.tree(web + "/.next/server", 280, js, Sizes::source);
  git(p, web, 1400);

  // pnpm: packages hard-linked from the shared store, reached by links.
  const std::string site = dev + "/marketing-site";
  p.text(site + "/package.json", "{\"name\":\"marketing-site\"}");
  p.file(site + "/pnpm-lock.yaml", 240 * KiB);
  p.tree(site + "/src", 140, {".astro", ".ts", ".md"}, Sizes::source);
  // For each of 160 dependencies, 28 files are written once into the shared pnpm store under the
  // home. Each is then hard-linked into the project's .pnpm folder, so the same data has two paths
  // but one set of blocks.
  for (int i = 0; i < 160; ++i) {
    const std::string name = "dep" + std::to_string(i);
    // The version is drawn once per dependency, so the .pnpm folder and the symlink target below
    // name the same pinned folder.
    const std::string pinned = name + "@" + p.version();
    const std::string real = site + "/node_modules/.pnpm/" + pinned + "/node_modules/" + name;
    for (int f = 0; f < 28; ++f) {
      // The store file name carries both i and f, so names stay distinct even when p.hex(2) gives
      // the same shard twice.
      const std::string stored = home("Library/pnpm/store/v3/files/") + p.hex(2) + "/linked" +
                                 std::to_string(i) + "-" + std::to_string(f);
      p.file(stored, p.sizeOf(Sizes::source));
      // The link must come after p.file, since it points at the stored file just added.
      p.hardlink(real + "/file" + std::to_string(f) + ".js", stored);
    }
    // Only the first 60 dependencies get a top-level symlink, so the other 100 are reachable only
    // through .pnpm. The target is relative, resolved from inside node_modules.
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
  // The project file is 4000 spaces, which give it a size with no content.
  p.text(ios + "/WeatherApp.xcodeproj/project.pbxproj", std::string(4000, ' '));
  p.flat(ios + "/WeatherApp.xcodeproj/xcshareddata/xcschemes", 2, "WeatherApp", ".xcscheme", Sizes::source);
  p.file(ios + "/Podfile", 400);
  p.file(ios + "/Podfile.lock", 3 * KiB);
  p.tree(ios + "/WeatherApp", 190, swift, Sizes::source);
  p.tree(ios + "/Pods", 2800, swift, Sizes::source);
  git(p, ios, 550);

  const std::string android = dev + "/android-app";
  // Each Gradle marker gets a size drawn from Sizes::source rather than a fixed byte count.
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

// Adds the AI tools' model folders. These hold one 600 MiB blob aged 50 days, five small blobs,
// three manifests, a single large GGUF file, and a ComfyUI checkout with its own venv, git history
// and safetensors models.
void aiModels(FixturePlan& p) {
  const std::string ollama = home(".ollama/models");
  p.file(ollama + "/blobs/sha256-" + p.hex(64), 600 * MiB, 50);
  // The small blobs take their names from p.hex(64) and their sizes from p.between, each drawn
  // separately.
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
  // The checkpoint is 550 MiB with an age of 120 days.
  p.file(comfy + "/models/checkpoints/sd_xl_base_1.0.safetensors", 550 * MiB, 120);
  p.flat(comfy + "/models/loras", 3, "style-lora-", ".safetensors", Sizes::media);
  p.file(comfy + "/models/vae/sdxl_vae.safetensors", 4 * MiB);
}

}  // namespace tidewell::bench::layout
