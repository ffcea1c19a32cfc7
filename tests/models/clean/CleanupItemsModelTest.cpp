// What the Clean and Dev Mode models share, checked once over both: the
// scan -> review -> clean -> done phases, the four-wide measuring window,
// progress and ordering, refused calls while busy, the selection rules and
// the freed-total bookkeeping. Where the two differ by design, the model's
// traits say how.
#include "models/clean/CleanupItemsModel.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "models/ThreadPoolExecutor.h"
#include "testkit/fakes/ModelTesting.h"
#include "testkit/fakes/ScriptedCleanupEngine.h"
#include "testkit/support/EventWait.h"
#include "testkit/support/LogLines.h"
#include "tests/models/InFlightGate.h"
#include "tests/models/SignalLog.h"
#include "tests/models/clean/CleanModelTraits.h"
#include "tests/models/clean/CleanupTesting.h"
#include "tests/models/devmode/DevModeModelTraits.h"

namespace tidewell::models {
namespace {

using engine::CleanupCategory;
using engine::CleanupTarget;
using engine::SafetyLevel;
using testing::finished;
using testing::ids;
using testing::realCatalog;
using testing::row;
using testing::runToEnd;
using testing::ScriptedCleanupEngine;
using testing::selectedIds;
using testing::settle;

// 2026-12-10 12:00:00 UTC, the harness's clock.
constexpr double now = 1796904000.0;

// Typed fixture shared by every test below, built once per traits type: it inherits the executor,
// harness and model slot from ModelUnderTest, and each Traits supplies the model type, its
// expected published fields and flags saying how the two models differ.
template <typename Traits>
struct CleanupModels : ::testing::Test, testing::ModelUnderTest<typename Traits::Model> {
  using Model = typename Traits::Model;
  using Phase = typename Model::Phase;
  using Base = testing::ModelUnderTest<Model>;
  using Base::executor;
  using Base::harness;
  using Base::model;

  // Each test scripts this engine's rows, sizes, results and free-space reads before make(); the
  // looping tests replace it with a new engine so that measured(), cleaned() and the sizes start
  // empty each round.
  std::shared_ptr<ScriptedCleanupEngine> fake = std::make_shared<ScriptedCleanupEngine>();

  // Call after scripting the fake: the Clean model reads the free space at once.
  Model& make() { return Base::make(fake); }
  // The rows a scan of the fake measures, in order.
  std::vector<CleanupTarget> targets() const {
    // The Traits decide which catalog and artifact rows this model measures; the tests rely on
    // this order matching the order in which measuring jobs are queued.
    return Traits::targets(fake->catalogRows, fake->artifactRows);
  }
  // ASSERT inside a void helper only returns from the helper, so a caller keeps running after a
  // failed scan and later checks report the damage.
  void scanToReview() {
    ASSERT_TRUE(this->runScan());
    ASSERT_EQ(model->phase(), Phase::review);
  }
  // The shared fields are subscribed first and the model's own fields after them, so log.fields()
  // lists them in the order the Traits field lists are compared against.
  void watchAll(testing::SignalLog& log) {
    testing::watchSharedFields(log, model.get());
    Traits::watchOwnFields(log, model.get());
  }
  // Three safe rows a, b, c of 300, 200 and 100 bytes and a caution row d
  // of 50, developer caches, which both models take.
  void threeSafeAndOneCaution() {
    fake->catalogRows = {row("a"), row("b"), row("c"),
                         row("d", CleanupCategory::developerCaches, SafetyLevel::caution)};
    fake->sizes = {{"a", 300}, {"b", 200}, {"c", 100}, {"d", 50}};
  }
};

// Name generator for the typed suite, so each test is reported under Traits::name instead of a
// type index.
struct ModelName {
  template <typename Traits>
  static std::string GetName(int) {
    return Traits::name;
  }
};

using BothModels = ::testing::Types<testing::CleanModelTraits, testing::DevModeModelTraits>;
// Instantiates every TYPED_TEST below once for the Clean traits and once for the Dev Mode traits.
TYPED_TEST_SUITE(CleanupModels, BothModels, ModelName);

// Runs six seeded rounds, each finishing the measuring jobs in a different random order, to show
// that progress counts finishes and that the final order does not depend on which job finished
// first.
TYPED_TEST(CleanupModels, ProgressAndOrderFollowShuffledCompletions) {
  using Phase = typename TestFixture::Phase;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    this->fake = std::make_shared<ScriptedCleanupEngine>();
    this->fake->catalogRows = realCatalog();
    this->fake->artifactRows = {row("artifact:node_modules:/p/node_modules")};
    const std::vector<CleanupTarget> targets = this->targets();
    // The extra target is the single artifact row added above.
    ASSERT_EQ(targets.size(), TypeParam::realCatalogTargets + 1);
    const std::size_t n = targets.size();
    // Every third row finds nothing; the others fall into five sizes, so
    // ties are plenty.
    for (std::size_t i = 0; i < n; ++i)
      if (i % 3 != 0) this->fake->sizes[targets[i].id] = int64_t(1000 * (1 + i % 5));
    auto& model = this->make();

    auto task = model.scan();
    EXPECT_EQ(model.phase(), Phase::scanning);
    // Only the artifact walk is queued until it finishes; running it and settling lets the model
    // queue its first four measurements.
    ASSERT_EQ(this->executor().pending(), 1u);  // the artefact walk comes first
    this->executor().runJob(0);
    settle();
    EXPECT_EQ(this->executor().pending(), 4u);
    EXPECT_EQ(model.scanProgress(), 0.0);
    if constexpr (TypeParam::namesCurrentTarget) {
      EXPECT_FALSE(model.currentTarget());
    }

    std::mt19937 random(seed);
    for (std::size_t k = 1; k <= n; ++k) {
      // At most four jobs wait at a time: with n = 10, before the 8th finish 7 have finished and 3
      // remain, so min(4, 10 - 7) = 3.
      ASSERT_EQ(this->executor().pending(), std::min<std::size_t>(4, n - (k - 1)));
      // Picks any waiting job by index, so completions happen in an order the model did not
      // choose.
      this->executor().runJob(random() % this->executor().pending());
      settle();
      // Progress counts every finished row, including rows that found nothing, so it reaches
      // exactly 1 at the n-th finish.
      EXPECT_DOUBLE_EQ(model.scanProgress(), double(k) / double(n));
      if (k < n) {
        if constexpr (TypeParam::namesCurrentTarget) {
          // The row whose measuring began last: the fifth after the first
          // finish, and the last one once every row has started.
          const std::size_t started = std::min<std::size_t>(3 + k, n - 1);
          ASSERT_TRUE(model.currentTarget());
          EXPECT_EQ(*model.currentTarget(), targets[started].title);
        }
        EXPECT_EQ(model.phase(), Phase::scanning);
        EXPECT_TRUE(model.items().empty());
      }
    }
    // For the model that searches model folders, one more job follows the measurements, and the
    // phase stays scanning until it has run.
    if constexpr (TypeParam::searchesModelFolders) {
      // Still scanning at full progress until the model folders are known.
      EXPECT_FALSE(finished(task));
      EXPECT_EQ(model.phase(), Phase::scanning);
      EXPECT_TRUE(model.items().empty());
      EXPECT_EQ(this->executor().pending(), 1u);
      runToEnd(this->executor());
    }
    ASSERT_TRUE(finished(task));
    EXPECT_EQ(model.phase(), Phase::review);
    if constexpr (TypeParam::namesCurrentTarget) {
      EXPECT_FALSE(model.currentTarget());
    }

    // Each row measured once.
    std::vector<std::string> measured = this->fake->measured(), expectedRows = ids(targets);
    std::sort(measured.begin(), measured.end());
    std::sort(expectedRows.begin(), expectedRows.end());
    EXPECT_EQ(measured, expectedRows);
    // Largest first; equal sizes in the order their measurements finished.
    std::vector<std::string> expected;
    // Builds the expected order by walking the sizes from 5000 down to 1000 and, within each size,
    // taking rows in the order measured() reports them; rows without a size never become items.
    for (int64_t size = 5000; size >= 1000; size -= 1000)
      for (const auto& id : this->fake->measured())
        if (this->fake->sizes.count(id) && this->fake->sizes.at(id) == size) expected.push_back(id);
    EXPECT_EQ(ids(model.items()), expected) << "seed " << seed;
  }
}

TYPED_TEST(CleanupModels, EqualSizesKeepFinishingOrderAndEmptyRowsStillCount) {
  this->fake->catalogRows = {row("first"), row("second"), row("empty"), row("third"), row("big")};
  this->fake->sizes = {{"first", 10}, {"second", 10}, {"third", 10}, {"big", 99}};
  auto& model = this->make();
  // n counts the "empty" row too, so progress advances in fifths even though only four items
  // result.
  const double n = double(this->targets().size());
  auto task = model.scan();
  // Runs the artifact walk, which queues the first four measurements: first, second, empty and
  // third.
  this->executor().runJob(0);
  settle();
  // Finish "third", then "empty", then "second", then "first"; "big" starts
  // after the first of them.
  const std::size_t order[] = {3, 2, 1, 0};
  std::vector<double> progress;
  for (std::size_t pick : order) {
    this->executor().runJob(pick);
    settle();
    progress.push_back(model.scanProgress());
  }
  EXPECT_EQ(progress, (std::vector<double>{1 / n, 2 / n, 3 / n, 4 / n}));
  EXPECT_EQ(this->fake->measured(), (std::vector<std::string>{"third", "empty", "second", "first"}));
  runToEnd(this->executor());
  ASSERT_TRUE(finished(task));
  // "big" leads on size; the three ties of 10 follow in finish order: third, second, first.
  // "empty" has no item.
  EXPECT_EQ(ids(model.items()), (std::vector<std::string>{"big", "third", "second", "first"}));
  EXPECT_EQ(model.scanProgress(), 1.0);
}

TYPED_TEST(CleanupModels, AScanThatFindsNothingEndsInReviewWithNothingToClean) {
  using Phase = typename TestFixture::Phase;
  // No sizes are scripted, so every measurement finds nothing.
  this->fake->catalogRows = {row("a"), row("b")};
  auto& model = this->make();
  this->scanToReview();
  EXPECT_TRUE(model.items().empty());
  if constexpr (TypeParam::groupsByCategory) {
    EXPECT_TRUE(model.categories().empty());
  }
  EXPECT_EQ(model.scanProgress(), 1.0);
  EXPECT_EQ(model.totalBytes(), 0);
  // With nothing selected, clean() changes nothing.
  auto clean = model.clean();
  EXPECT_TRUE(finished(clean));
  EXPECT_EQ(model.phase(), Phase::review);
  EXPECT_EQ(this->executor().pending(), 0u);
}

TYPED_TEST(CleanupModels, EveryPublishedWriteIsFollowedByChanged) {
  this->threeSafeAndOneCaution();
  auto& model = this->make();
  testing::SignalLog log;
  this->watchAll(log);
  this->scanToReview();
  auto clean = model.clean();
  runToEnd(this->executor());
  ASSERT_TRUE(finished(clean));
  // Reset from done, so the log also covers the fields a reset publishes.
  model.reset();
  EXPECT_TRUE(log.eachFollowedByChanged());
  // The expected log is the scan fields, then the clean fields, then the reset fields, in that
  // order.
  std::vector<std::string> expected = TypeParam::scanFields();
  for (const auto& fields : {TypeParam::cleanFields(), TypeParam::resetFields()})
    expected.insert(expected.end(), fields.begin(), fields.end());
  EXPECT_EQ(log.fields(), expected);
}

TYPED_TEST(CleanupModels, BusyCallsAreRefusedAndChangeNothing) {
  using Phase = typename TestFixture::Phase;
  this->threeSafeAndOneCaution();
  auto& model = this->make();
  testing::SignalLog log;
  this->watchAll(log);

  // A second scan in the same event-loop turn.
  auto first = model.scan();
  const auto published = log.names().size();
  auto second = model.scan();
  EXPECT_TRUE(finished(second));
  EXPECT_FALSE(finished(first));
  EXPECT_EQ(log.names().size(), published);
  EXPECT_EQ(this->executor().pending(), 1u);

  // Neither clean() nor reset() touches a running scan.
  auto cleanWhileScanning = model.clean();
  EXPECT_TRUE(finished(cleanWhileScanning));
  model.reset();
  EXPECT_EQ(model.phase(), Phase::scanning);
  EXPECT_EQ(log.names().size(), published);

  // The first runJob finishes the artifact walk and the second finishes one measurement, so
  // progress is 1/n and the scan is still running when reset() is tried again.
  this->executor().runJob(0);
  settle();
  this->executor().runJob(0);
  settle();
  model.reset();
  EXPECT_EQ(model.phase(), Phase::scanning);
  EXPECT_DOUBLE_EQ(model.scanProgress(), 1.0 / double(this->targets().size()));
  runToEnd(this->executor());
  ASSERT_TRUE(finished(first));
  // The refused second scan did not measure any row a second time.
  EXPECT_EQ(this->fake->measured().size(), this->targets().size());  // each row once
  EXPECT_EQ(this->fake->modelScans(), TypeParam::searchesModelFolders ? 1 : 0);

  // While cleaning: no scan, no second clean, no reset.
  auto cleaning = model.clean();
  ASSERT_EQ(model.phase(), Phase::cleaning);
  log.clear();
  auto scanWhileCleaning = model.scan();
  auto cleanAgain = model.clean();
  model.reset();
  EXPECT_TRUE(finished(scanWhileCleaning) && finished(cleanAgain));
  EXPECT_TRUE(log.names().empty());
  EXPECT_EQ(this->executor().pending(), 1u);
  runToEnd(this->executor());
  ASSERT_TRUE(finished(cleaning));
  // The caution row d is not selected by default, so only a, b and c are cleaned, freeing 300 +
  // 200 + 100 = 600.
  EXPECT_EQ(this->fake->cleaned(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 600);
}

TYPED_TEST(CleanupModels, CleanOnlyFromReviewAndCountsEachCleaningOnce) {
  using Phase = typename TestFixture::Phase;
  this->threeSafeAndOneCaution();
  auto& model = this->make();
  this->scanToReview();
  auto once = model.clean();
  runToEnd(this->executor());
  ASSERT_TRUE(finished(once));
  ASSERT_EQ(model.phase(), Phase::done);
  ASSERT_EQ(this->harness.settings->totalFreedBytes(), 600);

  // A second clean from done is refused: nothing is queued, cleaned or added to the stored total.
  auto twice = model.clean();
  EXPECT_TRUE(finished(twice));
  EXPECT_EQ(this->executor().pending(), 0u);
  EXPECT_EQ(model.phase(), Phase::done);
  EXPECT_EQ(this->fake->cleaned().size(), 3u);
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 600);

  // Whether reset() keeps the items, still selected, or empties them, from
  // idle nothing is cleaned.
  model.reset();
  ASSERT_EQ(model.selectedItems().size(), TypeParam::resetKeepsItems ? 3u : 0u);
  auto fromIdle = model.clean();
  EXPECT_TRUE(finished(fromIdle));
  EXPECT_EQ(model.phase(), Phase::idle);
  EXPECT_EQ(this->executor().pending(), 0u);
  EXPECT_EQ(this->fake->cleaned().size(), 3u);
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 600);
}

TYPED_TEST(CleanupModels, ACleanWhoseSecondItemFailsRecordsItAndGoesOn) {
  using Phase = typename TestFixture::Phase;
  this->threeSafeAndOneCaution();
  // Row b frees 40 bytes and reports a credential failure under its title; row d frees 20 bytes
  // without failure. Row a has no scripted result and is counted at its measured 300.
  this->fake->results = {
      {"b", {40, "b title", platform::FailureReason{platform::FailureReason::Kind::credential}}},
      {"d", {20, std::nullopt}}};
  // The Clean model reads it at creation, scan, cleaning start and end.
  this->fake->freeSpace = {1'000, 2'000, 9'000, 9'500};
  // The existing stamp and the stored total show whether the clean replaces the stamp and how it
  // adds to the total.
  this->harness.settings->setLastCleanupAt(1700000000.0);
  this->harness.settings->addFreedBytes(5'000'000'000);
  auto& model = this->make();
  if constexpr (TypeParam::readsFreeSpace) {
    EXPECT_EQ(model.freeSpaceBefore(), 1'000);
  }
  this->scanToReview();
  if constexpr (TypeParam::readsFreeSpace) {
    EXPECT_EQ(model.freeSpaceBefore(), 2'000);
  }
  // The user takes the caution row d and leaves the safe row c.
  model.setSelected("d", true);
  model.setSelected("c", false);

  // Captures warnings in this logging category so the failure line for b can be compared exactly.
  testing::LogLines log("tidewell.models", QtWarningMsg);
  auto task = model.clean();
  EXPECT_EQ(model.phase(), Phase::cleaning);
  EXPECT_EQ(model.cleanProgress(), 0.0);
  if constexpr (TypeParam::readsFreeSpace) {
    EXPECT_EQ(model.freeSpaceBefore(), 9'000);
  }
  // Three selected items, so each completed step advances progress by a third.
  const std::vector<double> progress = testing::cleanStepByStep(this->executor(), model);
  ASSERT_TRUE(finished(task));
  EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
  // The row c, not selected, was never touched.
  EXPECT_EQ(this->fake->cleaned(), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(model.failedTitles(), std::vector<std::string>{"b title"});
  EXPECT_EQ(log.take(), std::vector<std::string>{std::string(TypeParam::logSection) +
                                                 ": b title not cleaned fully: a credential"});
  // 300 for a at its measured size, plus 40 for b, plus 20 for d, gives 360; the failure of b
  // still counts the bytes it freed.
  EXPECT_EQ(model.freedBytes(), 300 + 40 + 20);
  EXPECT_EQ(model.phase(), Phase::done);
  // The freed bytes are added to the stored total rather than replacing it.
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 5'000'000'000 + 360);
  EXPECT_DOUBLE_EQ(this->harness.settings->lastCleanupAt().value_or(-1),
                   TypeParam::stampsCleanupTime ? now : 1700000000.0);
  if constexpr (TypeParam::readsFreeSpace) {
    EXPECT_EQ(model.freeSpaceAfter(), 9'500);
  } else {
    EXPECT_EQ(this->fake->freeSpaceReads(), 0u);
  }
  // The cleaned items stay, with their old sizes, until the next reset.
  EXPECT_EQ(ids(model.items()), (std::vector<std::string>{"a", "b", "c", "d"}));
  // totalBytes still sums the measured sizes, 300 + 200 + 100 + 50 = 650, not the freed amounts.
  EXPECT_EQ(model.totalBytes(), 650);
}

TYPED_TEST(CleanupModels, AZeroByteCleanStillWritesTheFreedTotal) {
  this->fake->catalogRows = {row("a")};
  this->fake->sizes = {{"a", 10}};
  this->fake->results = {{"a", {0, "a title"}}};
  auto& model = this->make();
  this->scanToReview();
  QStringList keys;
  // Records each settings key written, in order, to show that a zero total is still written.
  QObject::connect(this->harness.settings.get(), &SettingsStore::valueChanged, this->harness.settings.get(),
                   [&](const QString& key) { keys << key; });
  auto task = model.clean();
  runToEnd(this->executor());
  ASSERT_TRUE(finished(task));
  EXPECT_EQ(keys, (TypeParam::stampsCleanupTime ? QStringList{"totalFreedBytes", "lastCleanupAt"}
                                                : QStringList{"totalFreedBytes"}));
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 0);
  // The key exists after the clean even though its value is 0.
  EXPECT_TRUE(this->harness.settings->value("totalFreedBytes").isValid());
  if constexpr (TypeParam::stampsCleanupTime) {
    EXPECT_DOUBLE_EQ(this->harness.settings->lastCleanupAt().value_or(-1), now);
  } else {
    EXPECT_FALSE(this->harness.settings->lastCleanupAt());
    EXPECT_EQ(model.freedBytes(), 0);
  }
}

TYPED_TEST(CleanupModels, AStoredTimeThatIsNotFiniteReadsAsNoCleanupUntilOneIsDone) {
  // Infinity, the text "nan" and text that is not a number must each read back as no last cleanup.
  for (QVariant stored :
       {QVariant(std::numeric_limits<double>::infinity()), QVariant("nan"), QVariant("soon")}) {
    const std::string what = stored.toString().toStdString();
    {
      // The raw write sits in its own block so QSettings flushes the file on destruction before
      // SettingsStore reopens it.
      QSettings raw(this->harness.dir.filePath("settings.ini"), QSettings::IniFormat);
      raw.setValue("lastCleanupAt", stored);
    }
    // A new store over the same file and a new engine give each round a fresh start.
    this->harness.settings = SettingsStore::atFile(this->harness.dir.filePath("settings.ini"));
    this->fake = std::make_shared<ScriptedCleanupEngine>();
    this->fake->catalogRows = {row("a")};
    this->fake->sizes = {{"a", 10}};
    auto& model = this->make();
    // The bad stored value already reads as no cleanup before any clean has run.
    EXPECT_FALSE(this->harness.settings->lastCleanupAt()) << what;
    this->scanToReview();
    auto task = model.clean();
    runToEnd(this->executor());
    ASSERT_TRUE(finished(task));
    // Dev Mode leaves the stored value alone, so it still reads as none.
    if constexpr (TypeParam::stampsCleanupTime) {
      EXPECT_DOUBLE_EQ(this->harness.settings->lastCleanupAt().value_or(-1), now) << what;
    } else {
      EXPECT_FALSE(this->harness.settings->lastCleanupAt()) << what;
    }
  }
}

TYPED_TEST(CleanupModels, ResetAfterACleaningZeroesTheOutcomeAndAllowsANewScan) {
  using Phase = typename TestFixture::Phase;
  this->threeSafeAndOneCaution();
  this->fake->results = {{"b", {0, "b title"}}};
  // Five free-space reads: creation, scan, clean start and clean end use the first four, and the
  // fifth is taken by reset, which is why freeSpaceBefore becomes 5 while freeSpaceAfter stays 4.
  this->fake->freeSpace = {1, 2, 3, 4, 5};
  // One model store of 20 GB, which the model that searches model folders should still report
  // after reset.
  this->fake->stores = {testing::store("Ollama models", 20'000'000'000)};
  auto& model = this->make();
  this->scanToReview();
  auto task = model.clean();
  runToEnd(this->executor());
  ASSERT_TRUE(finished(task));
  // Kept to compare against the items after reset, for the model that keeps its items.
  const auto items = model.items();
  testing::SignalLog log;
  // The log starts only now, so it holds nothing but what reset publishes.
  this->watchAll(log);
  model.reset();
  EXPECT_EQ(log.fields(), TypeParam::resetFields());
  EXPECT_TRUE(log.eachFollowedByChanged());
  EXPECT_EQ(model.phase(), Phase::idle);
  EXPECT_TRUE(model.failedTitles().empty());
  EXPECT_EQ(model.scanProgress(), 0.0);
  EXPECT_EQ(model.cleanProgress(), 0.0);
  EXPECT_EQ(model.freedBytes(), 0);
  if constexpr (TypeParam::resetKeepsItems) {
    EXPECT_EQ(model.items(), items);
  } else {
    EXPECT_TRUE(model.items().empty());
  }
  if constexpr (TypeParam::searchesModelFolders) {
    EXPECT_EQ(model.models(), this->fake->stores);
  } else {
    EXPECT_EQ(this->fake->modelScans(), 0);
  }
  if constexpr (TypeParam::readsFreeSpace) {
    EXPECT_EQ(model.freeSpaceAfter(), 4);
    EXPECT_EQ(model.freeSpaceBefore(), 5);
  }
  if constexpr (TypeParam::namesCurrentTarget) {
    EXPECT_FALSE(model.currentTarget());
  }
  // A scan may start again from idle.
  this->scanToReview();
  EXPECT_EQ(model.items().size(), 4u);
}

TYPED_TEST(CleanupModels, SelectionOperations) {
  using Model = typename TestFixture::Model;
  this->fake->catalogRows = {
      row("safe-a"),
      row("caution-a", CleanupCategory::developerCaches, SafetyLevel::caution),
      row("safe-b"),
      row("caution-b", CleanupCategory::developerCaches, SafetyLevel::caution),
      row("caution-c", CleanupCategory::developerCaches, SafetyLevel::caution),
  };
  this->fake->sizes = {
      {"safe-a", 50}, {"caution-a", 40}, {"safe-b", 30}, {"caution-b", 20}, {"caution-c", 10}};
  auto& model = this->make();
  this->scanToReview();

  using Operation = std::function<void(Model&)>;
  // Each case applies one operation to the baseline selection and lists the ids that should be
  // selected afterwards.
  struct Case {
    const char* name;
    Operation operation;
    std::set<std::string> selected;
  };
  const std::set<std::string> all = {"safe-a", "caution-a", "safe-b", "caution-b", "caution-c"};
  const Case cases[] = {
      {"as measured: safe rows", [](Model&) {}, {"safe-a", "safe-b"}},
      {"select all", [](Model& m) { m.selectAll(true); }, all},
      {"select none", [](Model& m) { m.selectAll(false); }, {}},
      {"safe only after all",
       [](Model& m) {
         m.selectAll(true);
         m.selectSafeOnly();
       },
       {"safe-a", "safe-b"}},
      {"one item by id",
       [](Model& m) { m.setSelected("caution-c", true); },
       {"safe-a", "safe-b", "caution-c"}},
      {"one item off by id", [](Model& m) { m.setSelected("safe-a", false); }, {"safe-b"}},
      {"unknown id ignored", [](Model& m) { m.setSelected("no-such-row", true); }, {"safe-a", "safe-b"}},
  };
  for (const Case& c : cases) {
    // Clearing everything and then selecting safe rows restores the baseline of safe-a and safe-b
    // before each case.
    model.selectAll(false);
    model.selectSafeOnly();
    c.operation(model);
    EXPECT_EQ(selectedIds(model), c.selected) << c.name;
    for (const auto& id : all)
      EXPECT_EQ(model.isSelected(id), c.selected.count(id) > 0) << c.name << " " << id;
  }

  // Derived values, in items order.
  model.selectSafeOnly();
  model.setSelected("caution-b", true);
  // The total covers all five rows: 50 + 40 + 30 + 20 + 10 = 150. The selection is safe-a, safe-b
  // and caution-b: 50 + 30 + 20 = 100.
  EXPECT_EQ(model.totalBytes(), 150);
  EXPECT_EQ(model.selectedBytes(), 100);
  EXPECT_EQ(ids(model.selectedItems()), (std::vector<std::string>{"safe-a", "safe-b", "caution-b"}));
  EXPECT_FALSE(model.isSelected("no-such-row"));

  // A write publishes items; a write that finds nothing publishes nothing.
  testing::SignalLog log;
  this->watchAll(log);
  // Only the first write changes anything, so exactly one items change and one changed are
  // published.
  model.setSelected("safe-a", false);
  model.setSelected("no-such-row", false);
  EXPECT_EQ(log.names(), (std::vector<std::string>{"items", "changed"}));
}

TYPED_TEST(CleanupModels, ASelectionForAnItemALaterScanDroppedReadsFalse) {
  this->fake->catalogRows = {row("a"), row("b")};
  this->fake->sizes = {{"a", 10}, {"b", 20}};
  auto& model = this->make();
  this->scanToReview();
  EXPECT_TRUE(model.isSelected("a"));
  // With no size for a, the second scan drops it from the items.
  this->fake->sizes.erase("a");
  this->scanToReview();
  EXPECT_FALSE(model.isSelected("a"));
  // Selecting an id that is not among the items has no effect, so it still reads as false.
  model.setSelected("a", true);
  EXPECT_FALSE(model.isSelected("a"));
  EXPECT_EQ(ids(model.items()), std::vector<std::string>{"b"});
}

TYPED_TEST(CleanupModels, ACleanRunsToItsEndAfterTheWindowLetsGoOfTheModel) {
  this->threeSafeAndOneCaution();
  this->make();
  this->scanToReview();
  // The weak pointer watches the model's lifetime without keeping it alive.
  std::weak_ptr<typename TestFixture::Model> weak = this->model;
  auto task = this->model->clean();
  // Drops the fixture's shared_ptr, not the model's reset(); the running clean must keep the model
  // alive on its own.
  this->model.reset();
  ASSERT_FALSE(weak.expired());
  runToEnd(this->executor());
  ASSERT_TRUE(finished(task));
  EXPECT_EQ(this->harness.settings->totalFreedBytes(), 600);
  EXPECT_EQ(this->harness.settings->lastCleanupAt().has_value(), TypeParam::stampsCleanupTime);
  // The model is released once the clean has finished and nothing holds it any more.
  EXPECT_TRUE(weak.expired());
}

// Real threads and a pool far wider than four: never more than four
// measurements run at once.
TYPED_TEST(CleanupModels, NeverMoreThanFourMeasurementsRunAtOnce) {
  using Phase = typename TestFixture::Phase;
  for (int i = 0; i < 14; ++i) this->fake->catalogRows.push_back(row("row-" + std::to_string(i)));
  const int rows = int(this->targets().size());
  // The gate is entered from every measurement callback, and it records the highest number of
  // measurements inside it at the same time.
  testing::InFlightGate gate;
  this->fake->whileMeasuring = [&](const CleanupTarget&) { gate.pass(); };
  auto services = this->harness.services();
  // Sixteen worker threads, so the pool itself never holds concurrency below four; any limit of
  // four must come from the model.
  services.executor = std::make_shared<ThreadPoolExecutor>(16);
  // Built directly on the services that use the thread pool, instead of through the fixture's
  // make().
  auto model = TypeParam::make(services, this->fake);
  auto task = model->scan();
  // Polled until the scan finishes; each poll lets the gate release the waiting measurements once
  // four are inside or all rows have been seen.
  ASSERT_TRUE(testing::waitUntil([&] {
    gate.releaseWhenFull(4, rows);
    return finished(task);
  }));
  // The peak is exactly four, so the window filled but never grew past four.
  EXPECT_EQ(gate.peak(), 4);
  EXPECT_EQ(model->phase(), Phase::review);
  EXPECT_EQ(model->scanProgress(), 1.0);
  EXPECT_EQ(this->fake->measured().size(), std::size_t(rows));
}

}  // namespace
}  // namespace tidewell::models
