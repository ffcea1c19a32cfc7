/*
 * Tests AIModelScanner::scan, which looks below the home for the model folders of known AI tools
 * and returns one store per tool, sized by the measure passed in. FakeSizes hands out fixed sizes
 * by path and records every path it measured, so the table cases can show which folder of a tool
 * is measured, which app or folder signs are needed and where the minimum size lies. Stores come
 * back largest first, and tools of equal size keep their own order. Single tests then check the
 * full Ollama record, measuring through a link with the real measure, and a home that cannot be
 * used.
 */
#include "engine/clean/AIModelScanner.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testkit/support/FixtureHome.h"
#include "testkit/support/FolderScanCase.h"
#include "tests/engine/walk/FakeSizes.h"

namespace tidewell::engine {
namespace {

using namespace testing;

// Decimal, not binary: 4 * GB is 4'000'000'000 bytes.
constexpr int64_t GB = 1'000'000'000;
const std::string drawThings = "Library/Containers/com.mirrel.draw-things";

struct Found {
  std::string tool;
  std::string id;  // home-relative
  int64_t sizeBytes;
};

using Case = FolderScanCase<Found>;

TEST(AIModelScanner, DetectsAndMeasuresTheFirstExistingFolder) {
  // Each case gives a name, entries below the home, entries below the fixture root, faked sizes by
  // home-relative path, and the expected stores in order; the minimum is 524'288'000 bytes, which
  // is 500 × 1'048'576, so one byte fewer finds nothing.
  const std::vector<Case> cases = {
      {"nothing installed", {}, {}, {}, {}},
      {"Ollama with its models",
       {folder(".ollama/models/blobs")},
       {folder("system/Applications/Ollama.app")},
       {{".ollama/models", 4 * GB}},
       {{"Ollama models", ".ollama/models", 4 * GB}}},
      {"LM Studio app without any model folder", {}, {folder("system/Applications/LM Studio.app")}, {}, {}},
      {"LM Studio: a small first folder hides a big later one",
       {folder(".lmstudio/models"), folder(".cache/lm-studio/models")},
       {},
       {{".lmstudio/models", 400'000'000}, {".cache/lm-studio/models", 8 * GB}},
       {}},
      {"LM Studio app with models only in the cache folder",
       {folder(".cache/lm-studio/models")},
       {folder("system/Applications/LM Studio.app")},
       {{".cache/lm-studio/models", 8 * GB}},
       {{"LM Studio models", ".cache/lm-studio/models", 8 * GB}}},
      {"a model folder alone is no sign the tool is installed",
       {folder(".cache/lm-studio/models")},
       {},
       {{".cache/lm-studio/models", 8 * GB}},
       {}},
      {"Draw Things installed without models", {folder(drawThings + "/Data")}, {}, {}, {}},
      {"Draw Things with models",
       {folder(drawThings + "/Data/Documents/Models")},
       {},
       {{drawThings + "/Data/Documents/Models", 2 * GB}},
       {{"Draw Things models", drawThings + "/Data/Documents/Models", 2 * GB}}},
      {"ComfyUI models without the app",
       {folder("ComfyUI/models")},
       {},
       {{"ComfyUI/models", GB}},
       {{"ComfyUI models", "ComfyUI/models", GB}}},
      {"Stability Matrix in the home measures its data folder",
       {folder("StabilityMatrix/Data/Models")},
       {},
       {{"StabilityMatrix/Data/Models", 3 * GB}},
       {{"Stability Matrix models", "StabilityMatrix/Data/Models", 3 * GB}}},
      {"one byte below the minimum",
       {folder("stable-diffusion-webui/models")},
       {},
       {{"stable-diffusion-webui/models", 524'287'999}},
       {}},
      {"exactly the minimum",
       {folder("stable-diffusion-webui/models")},
       {},
       {{"stable-diffusion-webui/models", 524'288'000}},
       {{"Stable Diffusion WebUI models", "stable-diffusion-webui/models", 524'288'000}}},
      {"largest first; equal sizes keep the tools' order",
       {folder(".ollama/models"), folder(".diffusionbee/downloads"), folder("ComfyUI/models")},
       {},
       {{".ollama/models", GB}, {".diffusionbee/downloads", GB}, {"ComfyUI/models", 9 * GB}},
       {{"ComfyUI models", "ComfyUI/models", 9 * GB},
        {"Ollama models", ".ollama/models", GB},
        {"DiffusionBee models", ".diffusionbee/downloads", GB}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureHome fx;
    fx.add(c.home);
    fx.addOutside(c.outside);
    // Sizes are given relative to the home; any path not listed has no faked size.
    FakeSizes fake = FakeSizes::belowHome(fx, c.sizes);

    std::vector<AIModelStore> stores = AIModelScanner::scan(fx.context(), fake.measure());
    ASSERT_EQ(stores.size(), c.expected.size());
    for (size_t i = 0; i < stores.size(); ++i) {
      EXPECT_EQ(stores[i].tool, c.expected[i].tool);
      // An id is the folder's full path below the fixture home.
      EXPECT_EQ(stores[i].id, fx.path(c.expected[i].id));
      // The folder to reveal is the measured folder itself.
      EXPECT_EQ(stores[i].revealURL, stores[i].id);
      EXPECT_EQ(stores[i].sizeBytes, c.expected[i].sizeBytes);
    }
  }
}

TEST(AIModelScanner, OllamaRecordAndWhatIsMeasured) {
  FixtureHome fx({folder(".ollama/models")});
  FakeSizes fake({{fx.path(".ollama/models"), 4 * GB}});
  const std::string models = fx.path(".ollama/models");
  // The full record: id, tool name, size, folder to reveal and the advice text shown with it.
  const AIModelStore want{models, "Ollama models", 4 * GB, models,
                          "Pulled models are re-downloadable, but this can also hold models you built. "
                          "Review and remove the ones you don't need."};
  EXPECT_EQ(AIModelScanner::scan(fx.context(), fake.measure()), std::vector<AIModelStore>{want});
  // Only the models folder is measured, and only once.
  EXPECT_EQ(fake.measured, std::vector<std::string>{models});
}

TEST(AIModelScanner, MeasuresThroughALinkAtItsOwnPath) {
  FixtureHome fx({symlink("ComfyUI", "{root}/victim/comfy")});
  fx.addOutside({folder("victim/comfy/models/checkpoints")});
  // Allocated but unwritten blocks: the real measure sees a big folder.
  const std::string weights = fx.outside("victim/comfy/models/checkpoints/base.safetensors");
  // Allocates exactly the minimum, so the folder passes the threshold only if allocated blocks are
  // counted; the test is skipped where allocation is not possible.
  if (!allocateFile(weights, AIModelScanner::minimumBytes)) GTEST_SKIP() << "fallocate is not supported here";

  // Without a measure argument the scanner measures with its own default.
  std::vector<AIModelStore> stores = AIModelScanner::scan(fx.context());
  ASSERT_EQ(stores.size(), 1u);
  // The id keeps the path through the ComfyUI link rather than the link's target.
  EXPECT_EQ(stores[0].id, fx.path("ComfyUI/models"));
  struct stat st {};
  ASSERT_EQ(stat(weights.c_str(), &st), 0);
  // The default measure counts allocated 512-byte blocks, not the file's written length.
  EXPECT_EQ(stores[0].sizeBytes, int64_t(st.st_blocks) * 512);
}

TEST(AIModelScanner, UnusableHomeFindsNothing) {
  FixtureHome fx({folder("ComfyUI/models")});
  FakeSizes fake({{fx.path("ComfyUI/models"), 5 * GB}});
  auto ctx = fx.context();
  // With "/" as the home nothing is found and nothing is measured.
  ctx.home = "/";
  EXPECT_TRUE(AIModelScanner::scan(ctx, fake.measure()).empty());
  EXPECT_TRUE(fake.measured.empty());
}

}  // namespace
}  // namespace tidewell::engine
