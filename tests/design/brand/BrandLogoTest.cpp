/*
 * Tests how brand logo files are found under a root folder, decoded into artwork, and drawn by the
 * logo widget, or replaced by a bold text fallback when no artwork loads. The LogoFolder fixture
 * gives each test an empty temporary root and writes svg or png files into it, so each lookup sees
 * only the files that test placed. brandAssetFile, brandSvgFile and BrandArtwork::load are called
 * against that root, and the results are checked for the chosen path, the decoded proportions and
 * the drawn pixels. The last test puts unusual entries where a logo should be and loads each one
 * in a contained child run, checking that the load returns, stays within a memory budget and
 * leaves the entry as it was.
 */
#include "design/brand/BrandLogo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/ResourceRoot.h"
#include "design/type/InterFont.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/FixtureHome.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/TestEnvironment.h"

namespace tidewell::design {
namespace {

// A solid red 100 by 50 SVG, so any artwork decoded from it has a width-over-height of 2.0 and
// fills its box with red.
const char* kRedSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 50'><rect width='100' height='50' "
    "fill='#ff0000'/></svg>";

// Fixture that gives each test an empty temporary root. put and putPng create missing parent
// folders before writing, so relative paths such as "Logos/logo-mark.svg" work on the first call.
class LogoFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // QTemporaryDir replaces the trailing XXXXXX with a unique suffix, so tests never share files.
    // The directory is created under the testkit fixture parent and is removed when dir_ is
    // destroyed.
    dir_ =
        std::make_unique<QTemporaryDir>(QString::fromStdString(testing::fixtureParent()) + "/logos-XXXXXX");
    // Asserting in SetUp ends the test before any file is written into a directory that does not
    // exist.
    ASSERT_TRUE(dir_->isValid());
  }
  QString root() const { return dir_->path(); }
  // Writes the bytes as given, so they need not form a valid image. A failed open is recorded as a
  // test failure, but the path is still returned.
  QString put(const QString& relative, const QByteArray& bytes) {
    const QString path = root() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Writes a solid-colour PNG. The default size of 200 by 100 gives the same 2:1 proportion as
  // kRedSvg.
  QString putPng(const QString& relative, QColor colour, QSize size = {200, 100}) {
    const QString path = root() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  // Returns the lookup result relative to the root, so checks can compare it with short strings
  // such as "Logos/logo-wordmark.svg".
  QString found(BrandAsset asset) const {
    return QDir(root()).relativeFilePath(brandAssetFile(asset, root()));
  }

  std::unique_ptr<QTemporaryDir> dir_;
};

// The raw names must map exactly. "Logo-Mark", which differs only in case, and the empty string
// both give no asset.
TEST(BrandAsset, RawValuesRoundTrip) {
  EXPECT_EQ(rawValue(BrandAsset::Wordmark), QStringLiteral("logo-wordmark"));
  EXPECT_EQ(rawValue(BrandAsset::Mark), QStringLiteral("logo-mark"));
  EXPECT_EQ(brandAssetFromRawValue("logo-mark"), BrandAsset::Mark);
  EXPECT_EQ(brandAssetFromRawValue("logo-wordmark"), BrandAsset::Wordmark);
  EXPECT_FALSE(brandAssetFromRawValue("Logo-Mark"));
  EXPECT_FALSE(brandAssetFromRawValue(""));
}

// Files are added in rising precedence and each new one must win the lookup. A root png is found
// first. A Logos png then beats it. A root svg then beats the Logos png, so the format outranks
// the folder. Finally a Logos svg beats all of them.
TEST_F(LogoFolder, SvgBeforePngAndLogosFolderBeforeTheRoot) {
  EXPECT_TRUE(brandAssetFile(BrandAsset::Wordmark, root()).isEmpty());
  putPng("logo-wordmark.png", Qt::blue);
  EXPECT_EQ(found(BrandAsset::Wordmark), QStringLiteral("logo-wordmark.png"));
  putPng("Logos/logo-wordmark.png", Qt::green);
  EXPECT_EQ(found(BrandAsset::Wordmark), QStringLiteral("Logos/logo-wordmark.png"));
  put("logo-wordmark.svg", kRedSvg);
  EXPECT_EQ(found(BrandAsset::Wordmark), QStringLiteral("logo-wordmark.svg"));
  put("Logos/logo-wordmark.svg", kRedSvg);
  EXPECT_EQ(found(BrandAsset::Wordmark), QStringLiteral("Logos/logo-wordmark.svg"));
  // The other asset is looked up by its own name only.
  EXPECT_TRUE(brandAssetFile(BrandAsset::Mark, root()).isEmpty());
  // The tray looks for svg files only.
  putPng("logo-mark.png", Qt::blue);
  // brandAssetFile accepts the mark's png, but brandSvgFile returns empty because it considers svg
  // files only.
  EXPECT_EQ(found(BrandAsset::Mark), QStringLiteral("logo-mark.png"));
  EXPECT_TRUE(brandSvgFile(BrandAsset::Mark, root()).isEmpty());
}

// A png on its own loads as raster artwork, and its 200 by 100 pixels give a ratio of 2.0.
TEST_F(LogoFolder, OnlyAPngInLogosIsShown) {
  putPng("Logos/logo-wordmark.png", Qt::red);
  const auto artwork = BrandArtwork::load(BrandAsset::Wordmark, root());
  ASSERT_TRUE(artwork);
  EXPECT_FALSE(artwork->isSvg());
  EXPECT_DOUBLE_EQ(artwork->widthOverHeight(), 2.0);
}

// The Logos svg wins the lookup but cannot be decoded. load then returns nothing instead of moving
// on to the valid png beside it, and a logo built from that empty result shows text.
TEST_F(LogoFolder, AnUndecodableFirstMatchGivesTheTextFallback) {
  put("Logos/logo-wordmark.svg", "this is not svg");
  putPng("Logos/logo-wordmark.png", Qt::red);
  EXPECT_FALSE(BrandArtwork::load(BrandAsset::Wordmark, root()));
  BrandLogo logo(BrandArtwork::load(BrandAsset::Wordmark, root()), 40);
  EXPECT_FALSE(logo.showsArtwork());
}

// A 2:1 svg at height 40 asks for 80 by 40. When the widget is widened to 120, the artwork stays
// 80 wide and is centred, covering x 20 to 100. So x 25 and x 60 are red and x 15 keeps the black
// fill.
TEST_F(LogoFolder, ArtworkFillsTheHeightKeepingItsProportions) {
  put("logo-mark.svg", kRedSvg);
  BrandLogo logo(BrandArtwork::load(BrandAsset::Mark, root()), 40);
  ASSERT_TRUE(logo.showsArtwork());
  EXPECT_EQ(logo.sizeHint(), QSize(80, 40));
  // The accessible name stays the brand text even when artwork is shown.
  EXPECT_EQ(logo.accessibleName(), QStringLiteral("Tidewell Mac"));

  logo.resize(120, 40);
  QImage image(120, 40, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  // With an empty region, render paints the whole widget into the image starting at its top-left
  // corner.
  logo.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(image.pixelColor(60, 20), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(25, 20), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(15, 20), QColor(Qt::black));  // centred: 20 px free each side
}

// At height 40 the fallback font is 40 × 0.68 = 27.2 px. Its weight and family must match Inter
// Bold at that size.
TEST(BrandLogo, TextFallbackIsBoldInterAtPoint68OfTheHeight) {
  const QFont font = brandFallbackFont(40);
  EXPECT_NEAR(fontPixelSize(font), 27.2, 1e-9);
  EXPECT_EQ(font.weight(), inter(27.2, FontWeight::Bold).weight());
  EXPECT_EQ(font.family(), QStringLiteral("Inter"));

  // With no artwork, the height hint still follows the given 40. The text is detected by counting
  // pixels with lightness above 200 on the black fill, and more than 100 such pixels means light
  // text was drawn.
  BrandLogo logo(std::optional<BrandArtwork>{}, 40);
  EXPECT_FALSE(logo.showsArtwork());
  EXPECT_EQ(logo.accessibleName(), QStringLiteral("Tidewell Mac"));
  EXPECT_EQ(logo.sizeHint().height(), 40);
  logo.resize(logo.sizeHint());
  QImage image(logo.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  logo.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  int white = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) white += image.pixelColor(x, y).lightness() > 200;
  EXPECT_GT(white, 100);
}

// Uses the shipped resource root, not a fixture. Each asset must decode as svg, and its svg path
// must end in Logos/ followed by the asset's raw name.
TEST(BrandLogo, ShippedArtworkIsFoundAndDecodes) {
  for (BrandAsset asset : {BrandAsset::Wordmark, BrandAsset::Mark}) {
    const auto artwork = brandImage(asset);
    ASSERT_TRUE(artwork) << rawValue(asset).toStdString();
    EXPECT_TRUE(artwork->isSvg());
    EXPECT_TRUE(brandSvgFile(asset, resourceRoot()).endsWith("Logos/" + rawValue(asset) + ".svg"));
  }
}

// Builds one placing function per hostile kind, each asked for a size one byte over
// kMaxBrandArtworkBytes, plus a valid svg extended to 3 GiB with QFile::resize. Every kind must
// load as "none".
TEST_F(LogoFolder, ALogoFileThatIsNoSmallRegularFileIsNotRead) {
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> kinds;
  for (const testing::HostileFile kind : testing::kHostileFiles) {
    kinds.emplace_back(testing::nameOf(kind), [kind](const std::string& file) {
      testing::placeHostileFile(file, kind, kRedSvg, kMaxBrandArtworkBytes + 1);
    });
  }
  kinds.emplace_back("a logo padded to 3 GiB", [](const std::string& file) {
    testing::writeFile(file, kRedSvg);
    ASSERT_TRUE(QFile::resize(QString::fromStdString(file), qint64(3) << 30));
  });
  for (const auto& [what, make] : kinds) {
    SCOPED_TRACE(what);
    const std::string file = (root() + "/Logos/logo-mark.svg").toStdString();
    // The Logos folder is removed before each kind, so entries left by one kind cannot affect the
    // next.
    std::filesystem::remove_all(root().toStdString() + "/Logos");
    make(file);
    // Snapshot of the entry taken before the load, compared afterwards to check the load changed
    // nothing.
    const std::string before = testing::entryState(file);

    // In a child with a deadline and a memory cap: a reader that waits on
    // the file for good or takes it in whole fails instead of hanging.
    const testing::ContainedRun run = testing::runContained(
        [this] { return BrandArtwork::load(BrandAsset::Mark, root()) ? "artwork" : "none"; });
    EXPECT_TRUE(run.ended) << "the load blocked or ran out of memory";
    // The child's memory growth must stay under the shared hostile-file budget, whatever the
    // file's declared size.
    EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
    EXPECT_EQ(run.text, "none");
    EXPECT_EQ(testing::entryState(file), before) << "left as it was";
  }
}

}  // namespace
}  // namespace tidewell::design
