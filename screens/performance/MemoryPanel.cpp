/*
 * Builds the memory panel: a featured card with the used percentage and the used-of-total text on
 * one baseline, a gauge bar and a footnote. Below the card come a caption and a RowStack of
 * AppMemoryRow rows. setValues refreshes the figures and the gauge, stores the percentage reading
 * in shown_ for the gauge's accessible value, and then brings the rows into line with the apps.
 * Rows are matched by app id, so an app already listed keeps its row and only gets new values.
 * Each new row's quitRequested is forwarded as the panel's own.
 */
#include "screens/performance/MemoryPanel.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "design/components/GlowCard.h"
#include "design/components/GradientBar.h"
#include "design/theme/Color.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/RowStack.h"
#include "screens/common/views/TextLabel.h"
#include "screens/performance/AppMemoryRow.h"
#include "screens/performance/PerformanceRules.h"

namespace tidewell::screens {

using design::FontDesign;
using design::FontWeight;
using design::Color::secondaryText;

namespace {

// The card's first line aligned on the texts' baselines: the smaller text,
// aligned at the bottom, is lifted by the difference of the descents.
int baselineLift(const TextLook& large, const TextLook& small) {
  // For example, with descents of 4.6 for the large font and 2.9 for the small one, lround(1.7)
  // gives a lift of 2 pixels.
  return int(std::lround(QFontMetricsF(large.font).descent() - QFontMetricsF(small.font).descent()));
}

}  // namespace

MemoryPanel::MemoryPanel(std::shared_ptr<AppIconProvider> icons, QWidget* parent)
    : QWidget(parent), icons_(std::move(icons)), shown_(memoryPercentReading(0, 0)) {
  setObjectName(QStringLiteral("memoryPanel"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);

  auto* card =
      named(new design::GlowCard({20, 18, std::nullopt, /*featured=*/true, /*vivid=*/false}), "memoryGauge");
  auto* inside = new QWidget;
  auto* stack = new QVBoxLayout(inside);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(10);

  const TextLook percentLook =
      textLook(18, FontWeight::Bold, Qt::white, FontDesign::Rounded).withMonospacedDigits();
  const TextLook usedLook = textLook(12, FontWeight::Regular, secondaryText()).withMonospacedDigits();
  percent_ = named(new TextLabel({}, percentLook), "memoryPercent");
  usedOfTotal_ = named(new TextLabel({}, usedLook), "memoryUsedOfTotal");
  auto* figures = new QHBoxLayout;
  figures->setContentsMargins(0, 0, 0, 0);
  figures->addWidget(percent_, 0, Qt::AlignBottom);
  figures->addStretch(1);
  auto* lifted = new QVBoxLayout;
  // The lift becomes the bottom margin of the small text's box, raising it so its baseline meets
  // the large text's.
  lifted->setContentsMargins(0, 0, 0, baselineLift(percentLook, usedLook));
  lifted->addWidget(usedOfTotal_);
  figures->addLayout(lifted);
  figures->setAlignment(lifted, Qt::AlignBottom);
  stack->addLayout(figures);

  gauge_ = named(new design::GradientBar(0, 8), "memoryBar");
  // The bar reads as the percentage over it, named by the panel it sums
  // up and described by the figures beside it.
  design::AccessibleTraits& traits = design::accessibleTraits(gauge_);
  traits.name = [] { return performancePanelTitle(PerformancePanel::memory); };
  traits.description = [this] { return usedOfTotal_->text(); };
  // The reading is fetched when asked for, so it returns whatever shown_ holds at that moment.
  design::setAccessibleReading(gauge_, [this] { return shown_; });
  stack->addWidget(gauge_);
  stack->addWidget(
      named(new TextLabel(QStringLiteral("The honest way to free memory is to quit apps you're done "
                                         "with. macOS handles the rest."),
                          textLook(11.5, FontWeight::Regular, secondaryText()).lines(0)),
            "memoryFootnote"));
  card->setContent(inside);
  column->addWidget(card);

  auto* caption = named(new TextLabel(QStringLiteral("Using the most memory"),
                                      textLook(12, FontWeight::Semibold, secondaryText())),
                        "memoryCaption");
  auto* captionBox = new QHBoxLayout;
  captionBox->setContentsMargins(4, 0, 0, 0);
  captionBox->addWidget(caption);
  column->addLayout(captionBox);

  stack_ = named(new RowStack(8), "memoryRows");
  column->addWidget(stack_);
}

void MemoryPanel::setValues(const MemoryPanelValues& values) {
  // shown_ is set before accessibleValueChanged, so the notification reads the new value.
  shown_ = memoryPercentReading(values.memoryUsed, values.memoryTotal);
  percent_->setText(shown_.text);
  usedOfTotal_->setText(memoryUsedOfTotal(values.memoryUsed, values.memoryTotal));
  // The bar's fraction comes from values.memoryFraction, not from the used and total figures.
  gauge_->setFraction(values.memoryFraction);
  design::accessibleValueChanged(gauge_);

  // maxBytes is computed once per call, so every row's bar is measured against the same maximum.
  const int64_t maxBytes = memoryBarMaximum(values.apps);
  // Rows are matched by app.id. The first lambda makes a row for an app and wires its quit
  // request, and the second refreshes an existing row with the new values.
  const QList<AppMemoryRow*> rows = rows_.sync(
      values.apps, [](const engine::RunningApp& app) { return app.id; },
      [&](const engine::RunningApp& app) {
        // A row is busy when its app's id equals values.busyPID.
        auto* row = new AppMemoryRow(app, maxBytes, isQuitting(values.busyPID, app.id), icons_);
        connect(row, &AppMemoryRow::quitRequested, this, &MemoryPanel::quitRequested);
        return row;
      },
      [&](AppMemoryRow* row, const engine::RunningApp& app) {
        row->update(app, maxBytes, isQuitting(values.busyPID, app.id));
      });
  // The stack is handed the rows in the order sync returns them.
  stack_->setRows(rows);
}

QList<AppMemoryRow*> MemoryPanel::rows() const { return stack_->rows<AppMemoryRow>(); }

}  // namespace tidewell::screens
