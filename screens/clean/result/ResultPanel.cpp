/*
 * Builds the result screen for one cleanup outcome and restarts its ring each time it is shown.
 * ringCentre fills the inside of the ProgressRing with either the counting byte figure and its
 * "reclaimed" word or the "All done" text. freeSpaceRow sets the free space before and after side
 * by side, and failuresCard wraps the failure sentence in a width-capped card. The constructor
 * stacks ring, headline, free-space row, optional card and Done button between two equal
 * stretches, and gives the ring gauge and the panel their accessible names from one figure text.
 * showEvent replays the sweep only on showings the application itself causes.
 */
#include "screens/clean/result/ResultPanel.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "design/accessibility/AccessibleTraits.h"
#include "design/components/CountUpBytes.h"
#include "design/components/GhostPillButton.h"
#include "design/components/GlowCard.h"
#include "design/components/RingGauge.h"
#include "screens/clean/ProgressRing.h"
#include "screens/common/Formatting.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/WidthCap.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"

namespace tidewell::screens {

using namespace design::literals;
using design::FontDesign;
using design::FontWeight;
using design::Color::secondaryText;

namespace {

// One span for both the count-up of the freed bytes and the ring's sweep, so the number and the
// ring finish together.
constexpr double kSweep = 1.8;
constexpr int kCounterWidth = 140;

// Used for the visible headline and for the panel's accessible name, so the two cannot drift
// apart.
QString headlineText() { return QStringLiteral("All clean!"); }
// Used for the ring centre's label and for the gauge's accessible figure when no counter is shown.
QString allDoneText() { return QStringLiteral("All done"); }

// Returns an unparented widget; the caller's addWidget on the ring's centre layout gives it its
// parent.
QWidget* ringCentre(const CleanedContent& content, int64_t freedBytes) {
  auto* centre = new QWidget;
  auto* column = new QVBoxLayout(centre);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // Without a counter the centre holds only the "All done" label, and freedBytes is not shown at
  // all.
  if (!content.showsCounter) {
    column->addWidget(
        named(new TextLabel(allDoneText(), textLook(28, FontWeight::Bold, Qt::white, FontDesign::Rounded)),
              "allDone"),
        0, Qt::AlignHCenter);
    return centre;
  }
  auto* count = named(
      new design::CountUpBytes(freedBytes, kSweep, design::inter(32, FontWeight::Bold, FontDesign::Rounded)),
      "reclaimedCount");
  // In the accent of wherever the panel is placed.
  count->setColor(std::nullopt);
  // With its width capped at kCounterWidth, the figure may shrink, but never below half its size.
  count->setMinimumScale(0.5);
  count->setMaximumWidth(kCounterWidth);
  column->addWidget(count, 0, Qt::AlignHCenter);
  column->addWidget(
      named(new TextLabel(QStringLiteral("reclaimed"), textLook(12, FontWeight::Regular, secondaryText())),
            "reclaimedWord"),
      0, Qt::AlignHCenter);
  return centre;
}

// Both figures use monospaced digits from the same look; only the before figure is dimmed to
// secondaryText, so the after figure reads as the result.
QWidget* freeSpaceRow(const CleanedContent& content) {
  auto* row = new QWidget;
  auto* line = new QHBoxLayout(row);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(7);
  const TextLook figure = textLook(12.5, FontWeight::Semibold).withMonospacedDigits();
  line->addWidget(named(new TextLabel(content.freeBefore, figure.coloured(secondaryText())), "freeBefore"), 0,
                  Qt::AlignVCenter);
  line->addWidget(new SymbolView("arrow.right"_symbol, 10, FontWeight::Bold), 0, Qt::AlignVCenter);
  line->addWidget(named(new TextLabel(content.freeAfter, figure), "freeAfter"), 0, Qt::AlignVCenter);
  return row;
}

// The symbol is aligned to the top so it stays beside the title when the sentence wraps onto more
// lines.
QWidget* failuresCard(const QString& sentence) {
  const QColor orange = design::Color::systemOrange();
  auto* card = named(new design::GlowCard({20, 16, orange, false, false}), "failuresCard");
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(10);
  row->addWidget(new SymbolView("exclamationmark.triangle.fill"_symbol, 13, FontWeight::Regular, orange), 0,
                 Qt::AlignTop);
  auto* words = new QVBoxLayout;
  words->setSpacing(3);
  words->addWidget(
      named(new TextLabel(QStringLiteral("A few items wouldn't budge"), textLook(12.5, FontWeight::Semibold)),
            "failuresTitle"));
  words->addWidget(
      named(new TextLabel(sentence, textLook(11.5, FontWeight::Regular, secondaryText()).lines(0)),
            "failuresSentence"));
  // Stretch 1 lets the text column take all the width the symbol leaves, inside the 440 cap of the
  // returned WidthCap.
  row->addLayout(words, 1);
  card->setContent(content);
  return new WidthCap(card, 440, Qt::AlignHCenter);
}

}  // namespace

// ring_ is made in the initializer so the body can fill its centre and hand its gauge to the
// accessibility calls.
ResultPanel::ResultPanel(const CleanedContent& content, int64_t freedBytes, QWidget* parent)
    : QWidget(parent), ring_(named(new ProgressRing(190, 11, kSweep), "resultRing")) {
  setObjectName(QStringLiteral("resultPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(28, 28, 28, 28);
  column->setSpacing(22);
  // Matched by the stretch after the Done button, so the whole group stays vertically centred in
  // the panel.
  column->addStretch(1);

  ring_->centre()->addWidget(ringCentre(content, freedBytes), 0, Qt::AlignCenter);
  column->addWidget(ring_, 0, Qt::AlignHCenter);
  // The ring shows what was won, not how far it has swept: it reads as
  // that figure, with no value. The screen is the news a reader hears as
  // it comes, named by the headline and what was won: a reader that cannot
  // read the texts below in time (a busy desktop) still tells the outcome,
  // and leaves out the texts the name already holds.
  const QString figure =
      content.showsCounter ? bytesText(freedBytes) + QStringLiteral(" reclaimed") : allDoneText();
  design::setAccessibleFigure(ring_->gauge());
  ring_->gauge()->setAccessibleName(figure);
  design::setAccessibleNotification(this);
  // The name is computed once and captured by value, since the panel never changes outcome.
  design::accessibleTraits(this).name = [news = headlineText() + u' ' + figure] { return news; };

  auto* headline = new QVBoxLayout;
  headline->setSpacing(6);
  headline->addWidget(
      named(new TextLabel(headlineText(), textLook(26, FontWeight::Bold, Qt::white, FontDesign::Rounded)),
            "resultHeadline"),
      0, Qt::AlignHCenter);
  headline->addWidget(named(new TextLabel(QStringLiteral("Your Mac just got lighter."),
                                          textLook(13, FontWeight::Regular, secondaryText())),
                            "resultSubline"),
                      0, Qt::AlignHCenter);
  column->addLayout(headline);
  column->addWidget(freeSpaceRow(content), 0, Qt::AlignHCenter);
  // The card is added only when the content carries a failure sentence.
  if (content.failureSentence) column->addWidget(failuresCard(*content.failureSentence));

  auto* doneButton = named(new design::GhostPillButton({QStringLiteral("Done"), std::nullopt}), "doneButton");
  // Added to the column's 22 of spacing, setting Done slightly further from what is above it.
  column->addSpacing(6);
  column->addWidget(doneButton, 0, Qt::AlignHCenter);
  column->addStretch(1);
  // Forwards the click directly as the panel's own signal.
  connect(doneButton, &QAbstractButton::clicked, this, &ResultPanel::doneClicked);
}

void ResultPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window coming back from the Dock is not a new showing.
  if (event->spontaneous()) return;
  // Jumping to empty first means every showing sweeps the full way; left at 1 from an earlier
  // showing, setProgress(1) alone would have nothing to animate.
  ring_->jumpTo(0);
  ring_->setProgress(1);
}

}  // namespace tidewell::screens
