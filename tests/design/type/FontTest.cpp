/*
 * Checks the typography layer: how each FontWeight maps to an Inter face and a Qt weight, that
 * fonts keep exact fractional pixel sizes, and that the monospaced design resolves to a
 * fixed-pitch family with equal digit advances. It also covers how font files are found and
 * registered under a resource root, how the resource root is chosen, and how monospaced digits and
 * fitted text are measured and drawn. The FontFolder fixture gives each registration test a fresh
 * temporary root filled with copies of a real Inter face, and reports results relative to that
 * root. The hostile-file test runs registration in a contained child process, so a hang or a huge
 * read shows up as a failed run instead of a stuck suite.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/ResourceRoot.h"
#include "design/type/BundledFonts.h"
#include "design/type/FittedText.h"
#include "design/type/InterFont.h"
#include "design/type/MonospacedDigits.h"
#include "testkit/support/ContainedRun.h"
#include "testkit/support/HostileFile.h"
#include "testkit/support/LogLines.h"
#include "testkit/support/TestEnvironment.h"

namespace tidewell::design {
namespace {

TEST(InterFontName, FaceForEveryWeight) {
  const std::pair<FontWeight, const char*> table[] = {
      {FontWeight::UltraLight, "Inter18pt-Light"}, {FontWeight::Thin, "Inter18pt-Light"},
      {FontWeight::Light, "Inter18pt-Light"},      {FontWeight::Regular, "Inter18pt-Regular"},
      {FontWeight::Medium, "Inter18pt-Medium"},    {FontWeight::Semibold, "Inter18pt-SemiBold"},
      {FontWeight::Bold, "Inter18pt-Bold"},        {FontWeight::Heavy, "Inter18pt-Black"},
      {FontWeight::Black, "Inter18pt-Black"},
  };
  // Several weights share a face: UltraLight, Thin and Light all give the Light face, and Heavy
  // and Black both give the Black face.
  for (const auto& [weight, face] : table) EXPECT_EQ(interFontName(weight), QString::fromLatin1(face));
}

TEST(InterFont, InterAtTheFaceWeightAndExactSize) {
  // Registering the build tree's fonts first lets QFontInfo below resolve the real Inter family
  // rather than a substitute.
  registerBundledFonts(buildTreeResourceRoot());
  // Pairs each weight with the QFont weight it must produce; Thin lands on QFont::Light and Heavy
  // on QFont::Black, in line with the shared faces above.
  const std::pair<FontWeight, int> table[] = {
      {FontWeight::Thin, QFont::Light},    {FontWeight::Regular, QFont::Normal},
      {FontWeight::Medium, QFont::Medium}, {FontWeight::Semibold, QFont::DemiBold},
      {FontWeight::Bold, QFont::Bold},     {FontWeight::Heavy, QFont::Black},
  };
  for (const auto& [weight, qtWeight] : table) {
    // Rounded and Serif are passed too, and the checks below expect the Inter family for all three
    // designs.
    for (FontDesign design : {FontDesign::Default, FontDesign::Rounded, FontDesign::Serif}) {
      const QFont font = inter(12.5, weight, design);
      EXPECT_EQ(font.family(), QStringLiteral("Inter"));
      EXPECT_EQ(font.weight(), qtWeight) << interFontName(weight).toStdString();
      // 12.5 is fractional so that rounding the pixel size would show.
      EXPECT_DOUBLE_EQ(fontPixelSize(font), 12.5);
      EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Inter"));
    }
  }
  // The size is in device-independent pixels on an image as on a screen.
  QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
  const QFont big = inter(100);
  // A 100 px font must measure about twice as tall as a 50 px one on an image paint device, within
  // 2 px, so the size does not depend on the image's resolution.
  EXPECT_NEAR(QFontMetricsF(big, &image).height(), QFontMetricsF(inter(50), &image).height() * 2, 2.0);
  EXPECT_NEAR(QFontInfo(big).pixelSize(), 100, 1);
}

// What the monospaced design promises is that every digit and the space
// take the same advance, whatever fontconfig's "monospace" happens to be.
TEST(InterFont, MonospacedDesignIsTheNamedFixedPitchFace) {
  // Regular and Bold at 11, 14 and 30 px; the label string names each failing case, e.g.
  // "14.000000 bold".
  for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
    for (const double size : {11.0, 14.0, 30.0}) {
      const QFont font = inter(size, weight, FontDesign::Monospaced);
      const std::string what = std::to_string(size) + (weight == FontWeight::Bold ? " bold" : " regular");
      EXPECT_NE(font.family(), QStringLiteral("Inter"));
      EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(kMonospacedFamily))
          << "scripts/setup installs it; " << what;
      EXPECT_EQ(font.weight(), weight == FontWeight::Bold ? QFont::Bold : QFont::Normal);
      EXPECT_DOUBLE_EQ(fontPixelSize(font), size);
      const QFontMetricsF metrics(font);
      const double space = metrics.horizontalAdvance(QChar(u' '));
      EXPECT_GT(space, 0) << what;
      // Every digit from '0' to '9' must have exactly the space's advance: if the space is 8.4 px
      // wide, so is each digit.
      for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QChar(digit)), space) << what << " digit " << char(digit);
    }
  }
}

TEST(InterFont, AMissingFixedPitchFamilyFallsBackToTheSystemFixedFont) {
  const QFont installed = fixedPitchFont(QString::fromLatin1(kMonospacedFamily));
  EXPECT_EQ(QFontInfo(installed).family(), QString::fromLatin1(kMonospacedFamily));
  // An unknown family resolves to the same family as the system's fixed font, not to some other
  // substitute.
  const QFont missing = fixedPitchFont(QStringLiteral("No Such Family Anywhere"));
  EXPECT_EQ(QFontInfo(missing).family(),
            QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
}

// Each test gets its own temporary folder under the fixture parent; put copies the bundled
// Inter-Regular.otf, so every placed file is a loadable face whatever its name.
class FontFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::make_unique<QTemporaryDir>(QString::fromStdString(testing::fixtureParent()) + "/fonts-XXXXXX");
    ASSERT_TRUE(dir_->isValid());
    source_ = buildTreeResourceRoot() + "/Fonts/Inter-Regular.otf";
    ASSERT_TRUE(QFile::exists(source_)) << "fonts are copied at build time";
  }
  void put(const QString& relative) {
    const QString path = root() + "/" + relative;
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::copy(source_, path));
  }
  QString root() const { return dir_->path(); }
  // Turns absolute paths into paths relative to the temporary root, so expectations do not depend
  // on the random folder name.
  QStringList relative(const QStringList& files) const {
    QStringList out;
    for (const QString& f : files) out << QDir(root()).relativeFilePath(f);
    return out;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  QString source_;
};

// Kept: Inter-named .ttf and .otf files in Fonts and at the root. Dropped: lower-case "inter",
// another family, a .txt file, the upper-case .TTF extension, and a name that only contains Inter
// further in. Files in Fonts come before the root file.
TEST_F(FontFolder, FontsFolderFirstThenRootOnlyNamesBeginningWithInter) {
  put("Fonts/Inter-Bold.ttf");
  put("Fonts/Inter-Light.otf");
  put("Fonts/inter-lower.ttf");
  put("Fonts/Roboto.ttf");
  put("Fonts/Inter-Notes.txt");
  put("Fonts/Inter-Shout.TTF");
  put("Inter-Root.ttf");
  put("Other-Inter.otf");
  const QStringList expected{"Fonts/Inter-Bold.ttf", "Fonts/Inter-Light.otf", "Inter-Root.ttf"};
  EXPECT_EQ(relative(bundledFontFiles(root())), expected);
  // Registration returns the same list in the same order as discovery.
  EXPECT_EQ(relative(registerBundledFonts(root())), expected);
}

TEST_F(FontFolder, MissingFoldersCountAsEmpty) {
  EXPECT_TRUE(bundledFontFiles(root()).isEmpty());
  EXPECT_TRUE(bundledFontFiles(root() + "/nothing-here").isEmpty());
  EXPECT_TRUE(bundledFontFiles(QString()).isEmpty());
  put("Inter-Only.otf");
  // A root with no Fonts folder still yields its own Inter files.
  EXPECT_EQ(relative(bundledFontFiles(root())), QStringList{"Inter-Only.otf"});
}

TEST_F(FontFolder, AFileThatCannotRegisterIsSkipped) {
  QFile broken(root() + "/Inter-Broken.ttf");
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("not a font");
  broken.close();
  put("Inter-Good.otf");
  // The unloadable file still appears in the returned list, and the good file after it is still
  // reached.
  EXPECT_EQ(relative(registerBundledFonts(root())), (QStringList{"Inter-Broken.ttf", "Inter-Good.otf"}));
}

// Each hostile kind from the test kit, plus a real face padded to 3 GiB, is placed as
// Fonts/Inter-Odd.otf beside a good face. Listed is true only for the oversized kinds and the
// padded face, which must give exactly one warning line each; the others must give none.
TEST_F(FontFolder, AFontFileThatIsNoSmallRegularFileIsNotHandedOver) {
  struct Kind {
    std::string what;
    std::function<void(const QString& file)> make;
    bool listed;  // among the font files at all (not a FIFO or a folder)
  };
  std::vector<Kind> kinds;
  for (const testing::HostileFile kind : testing::kHostileFiles) {
    kinds.push_back({testing::nameOf(kind),
                     [kind](const QString& file) {
                       // The size is one byte past kMaxFontFileBytes, so the size-based kinds
                       // exceed the limit by the smallest amount.
                       testing::placeHostileFile(file.toStdString(), kind, "", kMaxFontFileBytes + 1);
                     },
                     kind == testing::HostileFile::Oversized || kind == testing::HostileFile::EndlessDevice});
  }
  kinds.push_back({"a face padded to 3 GiB",
                   [this](const QString& file) {
                     ASSERT_TRUE(QFile::copy(source_, file));
                     // qint64(3) << 30 is 3,221,225,472 bytes.
                     ASSERT_TRUE(QFile::resize(file, qint64(3) << 30));
                   },
                   true});
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    // Clearing Fonts each round keeps the previous kind's odd entry from affecting this one.
    std::filesystem::remove_all((root() + "/Fonts").toStdString());
    put("Fonts/Inter-Good.otf");
    const QString file = root() + "/Fonts/Inter-Odd.otf";
    kind.make(file);
    // Snapshot of the odd entry, so the test can check that registration left it unchanged.
    const std::string before = testing::entryState(file.toStdString());

    // In a child with a deadline and a memory cap: a registration that waits
    // on the file for good or takes it in whole fails instead of hanging.
    const testing::ContainedRun run = testing::runContained([this] {
      testing::LogLines warnings("tidewell.design", QtWarningMsg);
      // The first output line is the space-separated relative list, e.g. "Fonts/Inter-Good.otf";
      // captured warning lines follow it.
      std::string text = relative(registerBundledFonts(root())).join(u' ').toStdString() + "\n";
      for (const std::string& line : warnings.take()) text += line + "\n";
      return text;
    });
    EXPECT_TRUE(run.ended) << "the registration blocked or ran out of memory";
    EXPECT_LT(run.peakGrowthBytes, testing::kHostileFileMemoryBudget);
    const std::string said = "fonts: " + file.toStdString() + " is ";
    // For a listed kind the text is "Fonts/Inter-Good.otf\nfonts: <path> is ...\n" with two
    // newlines; otherwise it is just the list line with one newline.
    EXPECT_TRUE(run.text.starts_with("Fonts/Inter-Good.otf\n" + (kind.listed ? said : std::string())) &&
                std::count(run.text.begin(), run.text.end(), '\n') == (kind.listed ? 2 : 1))
        << run.text;
    EXPECT_EQ(testing::entryState(file.toStdString()), before) << "left as it was";
  }
}

TEST(ResourceRoot, EnvironmentOverrideWins) {
  qputenv("TIDEWELL_RESOURCES", "/somewhere/resources/");
  // The trailing slash of the variable's value is dropped.
  EXPECT_EQ(resourceRoot(), QStringLiteral("/somewhere/resources"));
  // Unsetting restores the default so later tests see the build tree root.
  qunsetenv("TIDEWELL_RESOURCES");
  EXPECT_EQ(resourceRoot(), buildTreeResourceRoot());
}

TEST(MonospacedDigits, EveryDigitTakesTheSameCell) {
  const QFont font = inter(30, FontWeight::Bold);
  // Digits take one cell width, so "111" and "888" measure the same, though "888" is wider when
  // measured normally.
  EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, "111"), monospacedDigitsWidth(font, "888"));
  EXPECT_GT(QFontMetricsF(font).horizontalAdvance("888"), QFontMetricsF(font).horizontalAdvance("111"));
  // Text after the digits keeps its natural advance: "1.1 GB" minus "1.1" equals the plain width
  // of " GB".
  EXPECT_DOUBLE_EQ(monospacedDigitsWidth(font, "1.1 GB") - monospacedDigitsWidth(font, "1.1"),
                   QFontMetricsF(font).horizontalAdvance(" GB"));

  // Drawn right-aligned, "11" and "88" end at the same pixel column.
  auto rightmostInk = [&](const QString& text) {
    QImage image(200, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::white);
    // A 150 px box in a 200 px image leaves margin on the right; the "%" gives both strings the
    // same last glyph.
    drawMonospacedDigits(p, QRectF(0, 0, 150, 50), Qt::AlignRight | Qt::AlignVCenter, text + "%");
    p.end();
    // The scan returns the smallest x whose red value is above 128, the first column of white ink;
    // 200 means nothing was drawn.
    int leftmost = 200;
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < 50; ++y)
        if (qRed(image.pixel(x, y)) > 128) leftmost = std::min(leftmost, x);
    return leftmost;
  };
  // Right-aligned with equal cell widths, both strings start within 3 px of each other.
  EXPECT_NEAR(rightmostInk("11"), rightmostInk("88"), 3);
}

TEST(FittedText, ShrinksToTheMinimumThenElides) {
  const QFont font = inter(20, FontWeight::Semibold);
  const QString word = "Developer caches";
  const double natural = QFontMetricsF(font).horizontalAdvance(word);

  // fitText takes the font, the text, the available width and the smallest allowed scale; with 5
  // px to spare, nothing changes.
  const FittedText roomy = fitText(font, word, natural + 5, 0.5);
  EXPECT_EQ(roomy.text, word);
  EXPECT_DOUBLE_EQ(roomy.scale, 1.0);

  // At 75% of the natural width the text shrinks to a scale below 0.8 but not under the 0.5 floor,
  // and keeps every character.
  const FittedText shrunk = fitText(font, word, natural * 0.75, 0.5);
  EXPECT_EQ(shrunk.text, word);
  EXPECT_LT(shrunk.scale, 0.8);
  EXPECT_GE(shrunk.scale, 0.5);
  EXPECT_LE(QFontMetricsF(shrunk.font).horizontalAdvance(shrunk.text), natural * 0.75);

  // 30% of the width is below the 0.6 floor, so the scale stops at exactly 0.6 and the text is cut
  // to end in an ellipsis (U+2026) that still fits.
  const FittedText elided = fitText(font, word, natural * 0.3, 0.6);
  EXPECT_DOUBLE_EQ(elided.scale, 0.6);
  EXPECT_NE(elided.text, word);
  EXPECT_TRUE(elided.text.endsWith(QChar(0x2026)));
  EXPECT_LE(QFontMetricsF(elided.font).horizontalAdvance(elided.text), natural * 0.3);
}

}  // namespace
}  // namespace tidewell::design
