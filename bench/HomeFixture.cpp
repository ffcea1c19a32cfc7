#include "bench/HomeFixture.h"

#include "bench/FixturePlan.h"
#include "bench/HomeLayout.h"

namespace tidewell::bench {

namespace layout {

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

std::string preferences(std::string_view identifier) {
  return infoPlist(identifier, "preferences", "1") + std::string(200, ' ');
}

}  // namespace layout

namespace {

void temporary(FixturePlan& p) {
  p.tree("tmp/TemporaryItems", 300, {"", ".tmp", ".lock"}, FileSizes::blob);
  p.tree("tmp/com.apple.dt.Xcode", 250, {".o", ".swiftmodule", ""}, FileSizes::blob);
  p.flat("tmp/npm-58121-" + p.hex(8), 120, "tarball", ".tgz", FileSizes::blob);
  p.tree("tmp/go-build2741905", 400, {".a", ".o", ""}, FileSizes::blob);
  p.flat("tmp", 80, "tmp.", "", FileSizes::tiny, true);
}

}  // namespace

std::optional<HomeFixtureSummary> generateHomeFixture(const std::string& root, uint32_t seed) {
  FixturePlan plan(seed);
  plan.folder("home");
  plan.folder("system/Applications");
  layout::caches(plan);
  layout::library(plan);
  layout::applicationSupport(plan);
  layout::containers(plan);
  layout::developerLibrary(plan);
  layout::dotFolders(plan);
  layout::trash(plan);
  layout::projects(plan);
  layout::personal(plan);
  layout::aiModels(plan);
  layout::applications(plan);
  temporary(plan);
  HomeFixtureSummary summary;
  if (!plan.create(root, summary)) return std::nullopt;
  return summary;
}

}  // namespace tidewell::bench
