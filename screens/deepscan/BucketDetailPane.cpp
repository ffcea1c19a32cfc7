/*
 * Shows the selected Deep Scan bucket: a heading with a tint dot, a title and a count line, the
 * bucket's description, an optional trash-result banner, and a scrolling adaptive grid of item
 * cards. setBucket refreshes everything. The heading texts are rebuilt only when the bucket
 * changes, while the count, the banner and the cards update on every call. Cards are matched to
 * items by id, share the pane's clipboard and copy delay, and forward their reveal and trash
 * requests as the pane's own signals.
 */
#include "screens/deepscan/BucketDetailPane.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/theme/Color.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/AdaptiveGrid.h"
#include "screens/common/layout/ScrollColumn.h"
#include "screens/common/views/MessageBanner.h"
#include "screens/common/views/TextLabel.h"
#include "screens/deepscan/DeepScanRules.h"
#include "screens/deepscan/RiskBucketContents.h"
#include "screens/deepscan/TintedTile.h"

namespace tidewell::screens {

using design::FontWeight;

namespace {
// An 8-pixel square with corner radius 4, which makes a circle filled with the bucket's tint.
TintedTileLook dotLook(RiskBucket bucket) {
  TintedTileLook look;
  look.side = 8;
  look.cornerRadius = 4;
  look.fill = tint(bucket);
  return look;
}

// The card glow and the symbol both take the outcome's colour, green on success and orange on
// failure, as trashBannerContent gives them.
BannerLook bannerLook(const TrashBannerContent& content) {
  BannerLook look;
  look.card = {16, 14, content.glow, false, false};
  look.spacing = 10;
  look.symbol = content.symbol;
  look.symbolColour = content.glow;
  look.message = textLook(12).lines(2);
  return look;
}
}  // namespace

BucketDetailPane::BucketDetailPane(std::shared_ptr<platform::Clipboard> clipboard, DelayedCall copyDelay,
                                   QWidget* parent)
    : QWidget(parent), clipboard_(std::move(clipboard)), copyDelay_(std::move(copyDelay)) {
  named(this, "detailPane");

  // The dot starts in the safe bucket's look until setBucket sets the real bucket.
  dot_ = named(new TintedTile(dotLook(RiskBucket::safe), this), "detailDot");
  title_ = named(new TextLabel({}, textLook(14, FontWeight::Semibold), this), "detailTitle");
  count_ =
      named(new TextLabel(
                {}, textLook(11.5, FontWeight::Regular, design::Color::tertiaryText()).withMonospacedDigits(),
                this),
            "detailCount");
  description_ = named(
      new TextLabel({}, textLook(11.5, FontWeight::Regular, design::Color::secondaryText()).lines(0), this),
      "detailDescription");

  auto* heading = new QHBoxLayout;
  heading->setContentsMargins(22, 18, 22, 0);
  heading->setSpacing(8);
  heading->addWidget(dot_, 0, Qt::AlignVCenter);
  heading->addWidget(title_, 0, Qt::AlignVCenter);
  heading->addWidget(count_, 0, Qt::AlignVCenter);
  heading->addStretch(1);

  auto* descriptionRow = new QHBoxLayout;
  descriptionRow->setContentsMargins(22, 3, 22, 0);
  descriptionRow->addWidget(description_);

  // No banner, no gap: the top margin belongs to the banner.
  banner_ = new MessageBanner(BannerLook{}, {22, 10, 22, 0}, this);
  connect(banner_, &MessageBanner::dismissed, this, &BucketDetailPane::resultDismissed);

  auto* scroll = named(new ScrollColumn(this), "bucketScroll");
  scroll->column()->setContentsMargins(22, 14, 22, 16);
  grid_ = named(new AdaptiveGrid({240, 12, 12, Qt::AlignVCenter}, scroll->content()), "bucketGrid");
  scroll->column()->addWidget(grid_);
  scroll->column()->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(heading);
  column->addLayout(descriptionRow);
  // The banner has no stretch, so the scroll column below it takes all the remaining height.
  column->addWidget(banner_);
  column->addWidget(scroll, 1);
}

void BucketDetailPane::setBucket(RiskBucket bucket, const std::vector<engine::BigItem>& items,
                                 const std::optional<engine::TrashOutcome>& lastResult) {
  // bucket_ starts empty and never equals a bucket, so the first call always fills the dot, the
  // title and the description.
  if (bucket_ != bucket) {
    bucket_ = bucket;
    dot_->setLook(dotLook(bucket));
    title_->setText(title(bucket));
    description_->setText(description(bucket));
  }
  // The summary is recounted from the items on every call, so the count line follows removals even
  // while the bucket stays the same.
  const BucketSummary summary = summaryOf(items);
  count_->setText(countAndSizeLine(summary.count, summary.bytes));
  showBanner(lastResult);

  const QList<BigItemCard*> cards = cards_.sync(
      items, [](const engine::BigItem& item) { return item.id; },
      [&](const engine::BigItem& item) {
        auto* card = new BigItemCard(item, clipboard_, copyDelay_, grid_);
        connect(card, &BigItemCard::revealRequested, this, &BucketDetailPane::revealRequested);
        connect(card, &BigItemCard::trashRequested, this, &BucketDetailPane::trashRequested);
        return card;
      },
      [](BigItemCard*, const engine::BigItem&) {});
  // The grid is handed the full synced list each time, so the cell order follows the order of
  // items.
  grid_->setCells(QList<QWidget*>(cards.begin(), cards.end()));
}

void BucketDetailPane::showBanner(const std::optional<engine::TrashOutcome>& lastResult) {
  // An empty outcome clears the banner's message. Per the constructor's note, the banner's top
  // margin then goes too.
  if (!lastResult) {
    banner_->setMessage(std::nullopt);
    return;
  }
  const TrashBannerContent content = trashBannerContent(*lastResult);
  // A new look is built for each outcome because the colour and symbol differ between success and
  // failure. No title is passed, so the banner shows the message alone.
  banner_->setMessage(bannerLook(content), std::nullopt, content.message);
}

}  // namespace tidewell::screens
