// The home fixture's hidden folders (package managers, tool caches, settings) and its Trash.
#include "bench/HomeLayout.h"

namespace tidewell::bench::layout {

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

}  // namespace tidewell::bench::layout
