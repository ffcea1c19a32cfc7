/*
 * Builds and paints one card for a big item found by Deep Scan. The card has a header with a
 * tinted tile and a kind badge, then the name, location, size and note, then a row of action
 * buttons that cardActions chooses. Reveal and trash clicks emit signals that carry a copy of the
 * item. Copy command writes the item's reclaim command to the shared clipboard and relabels its
 * button until the injected delayed call resets it. The background is a raised rounded surface
 * with a tint glow, and its edge brightens while the card is hovered.
 */
#include "screens/deepscan/BigItemCard.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QRadialGradient>
#include <QTimer>
#include <QVBoxLayout>

#include "design/components/GhostPillButton.h"
#include "design/paint/Shapes.h"
#include "design/theme/Color.h"
#include "design/type/FileNameText.h"
#include "platform/qt/Clipboard.h"
#include "screens/common/Formatting.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/Badge.h"
#include "screens/common/views/TextLabel.h"
#include "screens/deepscan/BigItemCardRules.h"
#include "screens/deepscan/DeepScanLook.h"
#include "screens/deepscan/TintedTile.h"
#include "screens/deepscan/TrashPillButton.h"

namespace tidewell::screens {

using design::FontWeight;
using namespace design::literals;

namespace {
// The one corner radius used by the background fill, the glow and the inner stroke.
constexpr double kCorner = 16;

// Reveal and Copy command take the width the row leaves them, in equal
// shares, whatever their labels ask.
void stretchAcross(QWidget* button) {
  // The Ignored policy drops the label's own size hint from the row's sums, so buttons with equal
  // stretch split the leftover width evenly.
  button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  button->setMinimumWidth(1);
}
}  // namespace

// The app's delayed call uses QTimer::singleShot with owner as its context object, so Qt drops the
// callback if owner is destroyed before the delay passes.
DelayedCall timerDelayedCall() {
  return [](QObject* owner, std::chrono::milliseconds delay, std::function<void()> done) {
    QTimer::singleShot(delay, owner, std::move(done));
  };
}

BigItemCard::BigItemCard(engine::BigItem item, std::shared_ptr<platform::Clipboard> clipboard,
                         DelayedCall after, QWidget* parent)
    : Surface({}, parent),
      item_(std::move(item)),
      clipboard_(std::move(clipboard)),
      after_(std::move(after)) {
  named(this, "bigItemCard");
  setKey(this, QString::fromStdString(item_.id));
  // The Fixed vertical policy keeps the card as tall as its content asks, however tall its grid
  // row is.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  // One tint, chosen by the item's kind, colours the tile symbol and the badge text. The same
  // tint, faded to 16%, fills both the tile and the badge.
  const QColor tint = cardTint(item_.kind);
  auto* tile = named(new TintedTile({34, 10, DeepScanLook::faded(tint, 0.16), tileSymbol(item_.isDirectory),
                                     15, FontWeight::Semibold, tint},
                                    this),
                     "cardTile");
  BadgeLook badgeLook;
  badgeLook.fontSize = 10;
  badgeLook.text = tint;
  badgeLook.fill = DeepScanLook::faded(tint, 0.16);
  badgeLook.horizontalPadding = 7;
  badgeLook.verticalPadding = 3;
  auto* badge = named(new Badge(kindBadge(item_.kind), badgeLook, this), "cardBadge");

  // Eliding in the middle keeps both the start and the end of a long name visible when the card is
  // narrow.
  auto* name = named(new TextLabel(design::fileNameText(item_.name),
                                   textLook(13, FontWeight::Semibold).elided(Qt::ElideMiddle), this),
                     "cardName");
  auto* location =
      named(new TextLabel(design::fileNameText(item_.location),
                          textLook(10.5, FontWeight::Regular, design::Color::tertiaryText()), this),
            "cardLocation");
  auto* size =
      named(new TextLabel(
                bytesText(item_.sizeBytes),
                textLook(24, FontWeight::Bold, Qt::white, design::FontDesign::Rounded).withMonospacedDigits(),
                this),
            "cardSize");
  // The note wraps to at most three lines and reserves room for three.
  auto* note = named(
      new TextLabel(noteText(item_.note),
                    textLook(11, FontWeight::Regular, design::Color::secondaryText()).lines(3).reserving(3),
                    this),
      "cardNote");

  auto* reveal =
      named(new design::GhostPillButton({QStringLiteral("Reveal"), "magnifyingglass"_symbol}, this),
            "revealButton");
  reveal->setToolTip(revealHelp());
  stretchAcross(reveal);
  // Copies: a request may remove the card.
  connect(reveal, &QAbstractButton::clicked, this,
          [this] { Q_EMIT revealRequested(engine::BigItem(item_)); });

  auto* actions = new QHBoxLayout;
  actions->setContentsMargins(0, 0, 0, 0);
  actions->setSpacing(8);
  actions->addWidget(reveal, 1);
  // cardActions decides which optional buttons exist. The Copy command tooltip dereferences
  // reclaimCommand, so it depends on cardActions offering that button only for items that have a
  // command.
  const CardActions offered = cardActions(item_);
  if (offered.copyCommand) {
    // Only the copy button is kept in a field, because setCopied relabels it later. copy_ stays
    // null when the command is not offered, and setCopied checks for that.
    copy_ =
        named(new design::GhostPillButton({copyLabel(false), copySymbol(false)}, this), "copyCommandButton");
    copy_->setToolTip(copyHelp(*item_.reclaimCommand));
    stretchAcross(copy_);
    connect(copy_, &QAbstractButton::clicked, this, &BigItemCard::copyCommand);
    actions->addWidget(copy_, 1);
  }
  if (offered.trash) {
    auto* trash = named(new TrashPillButton(this), "trashButton");
    trash->setToolTip(trashHelp(item_.name));
    connect(trash, &QAbstractButton::clicked, this,
            [this] { Q_EMIT trashRequested(engine::BigItem(item_)); });
    // The trash button has stretch 0, so only Reveal and Copy command share the leftover width.
    actions->addWidget(trash, 0);
  }

  auto* header = new QHBoxLayout;
  header->setContentsMargins(0, 0, 0, 0);
  header->setSpacing(8);
  header->addWidget(tile, 0, Qt::AlignTop);
  header->addStretch(1);
  header->addWidget(badge, 0, Qt::AlignTop);

  auto* names = new QVBoxLayout;
  names->setContentsMargins(0, 0, 0, 0);
  names->setSpacing(2);
  names->addWidget(name);
  names->addWidget(location);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(10);
  column->addLayout(header);
  column->addLayout(names);
  column->addWidget(size);
  column->addWidget(note);
  // The flexible spacer keeps the stack's spacing on its far side too.
  column->addSpacing(10);
  column->addStretch(1);
  column->addLayout(actions);

  // Hovering changes only the edge alpha in paintBackground (0.5 instead of 0.18), so a repaint is
  // all it needs.
  connect(this, &Surface::hoverChanged, this, [this] { update(); });
}

// The background painting depends on the item's kind through the tint, so the kind goes into the
// paint key.
void BigItemCard::addBackgroundKey(design::PaintKey& key) const { key.add(item_.kind); }

void BigItemCard::paintBackground(QPainter& painter, const QRectF& rect) {
  const QColor tint = cardTint(item_.kind);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = design::continuousRoundedRect(rect, kCorner);
  painter.fillPath(shape, design::Color::raisedSurface());
  // The glow is centred on the rect's top-left corner with a radius of 200. It fades from a 7%
  // tint to transparent, so a large card glows only near that corner.
  QRadialGradient glow(rect.topLeft(), 200);
  glow.setColorAt(0, DeepScanLook::faded(tint, 0.07));
  glow.setColorAt(1, Qt::transparent);
  painter.fillPath(shape, glow);
  design::strokeInside(painter, rect, kCorner, 1, DeepScanLook::faded(tint, isHovering() ? 0.5 : 0.18));
  painter.restore();
}

void BigItemCard::copyCommand() {
  // Without a reclaim command nothing happens. Without a clipboard the button still switches to
  // Copied.
  if (!item_.reclaimCommand) return;
  if (clipboard_) clipboard_->setText(QString::fromStdString(*item_.reclaimCommand));
  setCopied(true);
  // Each press has its own reset, so the label returns two seconds after
  // the first of several presses.
  auto reset = [card = QPointer<BigItemCard>(this)] {
    if (card) card->setCopied(false);
  };
  // With no delayed call the label stays Copied. The QPointer guard stops the reset from touching
  // a card that was destroyed before the reset ran.
  if (after_) after_(this, kCopiedFor, reset);
}

void BigItemCard::setCopied(bool copied) {
  // The flag is recorded for isCopied, and the button's label and symbol are both chosen from it
  // through copyLabel and copySymbol.
  copied_ = copied;
  if (copy_) copy_->setLabel({copyLabel(copied), copySymbol(copied)});
}

}  // namespace tidewell::screens
