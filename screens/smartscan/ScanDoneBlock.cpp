/*
 * Shows the end of a Smart Scan from one snapshot. setScan rebuilds the insights and hides their
 * width-capped panel when there are none. It also picks the review action, which sets both the
 * review button's label and whether the button shows. The block reaches assistive readers through
 * news_, which its accessible name returns. Both buttons become signals, and the review one
 * carries the tool of the last action set.
 */
#include "screens/smartscan/ScanDoneBlock.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/accessibility/AccessibleTraits.h"
#include "design/components/GhostPillButton.h"
#include "design/components/PillButton.h"
#include "design/theme/Color.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/WidthCap.h"
#include "screens/smartscan/InsightsPanel.h"

namespace tidewell::screens {

using namespace design::literals;

ScanDoneBlock::ScanDoneBlock(QWidget* parent)
    : QWidget(parent),
      insights_(new InsightsPanel),
      insightsCap_(new WidthCap(insights_, 480, Qt::AlignHCenter)),
      home_(
          named(new design::GhostPillButton({QStringLiteral("Home"), "chevron.left"_symbol}), "homeButton")),
      reviewButton_(named(
          new design::PillButton({QString(), std::nullopt, design::TrailingSymbol{"arrow.right"_symbol}},
                                 {std::nullopt, design::Color::pillText(), 13, 18, 11}),
          "reviewButton")) {
  setObjectName(QStringLiteral("doneBlock"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(14);
  column->addWidget(insightsCap_);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(10);
  // Stretches on both sides keep the buttons centred as a pair, whether one or both are shown.
  buttons->addStretch(1);
  buttons->addWidget(home_);
  buttons->addWidget(reviewButton_);
  buttons->addStretch(1);
  column->addLayout(buttons);
  design::setAccessibleNotification(this);
  design::accessibleTraits(this).name = [this] { return news_; };
  connect(home_, &QAbstractButton::clicked, this, &ScanDoneBlock::homeClicked);
  connect(reviewButton_, &QAbstractButton::clicked, this, [this] {
    // review_ is read when the click happens, so the button opens the tool of the latest snapshot.
    // With no review set, the click emits nothing.
    if (review_) Q_EMIT reviewClicked(review_->tool);
  });
}

void ScanDoneBlock::setScan(const SmartScanSnapshot& scan) {
  // The notification is raised only when the text differs, so a repeated snapshot is not announced
  // again.
  if (const QString news = doneNews(scan); news != news_) {
    news_ = news;
    design::accessibleNotificationChanged(this);
  }
  const std::vector<ScanInsight> insights = scanInsights(scan);
  insights_->setInsights(insights);
  insightsCap_->setVisible(!insights.empty());
  review_ = reviewAction(scan);
  reviewButton_->setVisible(review_.has_value());
  if (review_)
    reviewButton_->setLabel({review_->title, std::nullopt, design::TrailingSymbol{"arrow.right"_symbol}});
}

}  // namespace tidewell::screens
