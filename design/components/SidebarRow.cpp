/*
 * Measures and paints a sidebar row from a snapshot of its look, and wraps that in a button that
 * tracks active and hover state. The free functions take a SidebarRowSnapshot, so the look can be
 * drawn without a widget. The widget keeps its snapshot, adds the bounce effect's current icon
 * frame when painting, and leaves the active-only shadow to its ShadowLayer host when there is
 * one.
 */
#include "design/components/SidebarRow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "design/accessibility/AccessibleTraits.h"
#include "design/keyboard/KeyboardFocus.h"
#include "design/paint/ShadowLayer.h"
#include "design/paint/Shapes.h"
#include "design/symbols/SymbolEffect.h"
#include "design/theme/Color.h"
#include "design/theme/Gradients.h"
#include "design/theme/SectionAccent.h"
#include "design/type/InterFont.h"
#include "design/type/ShapedText.h"

namespace tidewell::design {

namespace {
constexpr double kPadX = 12, kPadY = 9, kIconFrame = 18, kSpacing = 10, kRadius = 11, kFontSize = 13;

QFont labelFont(bool active) { return inter(kFontSize, active ? FontWeight::Semibold : FontWeight::Medium); }
}  // namespace

// Always measured with the semibold label font, so a row's height does not change as it becomes
// active.
double sidebarRowHeight() { return 2 * kPadY + QFontMetricsF(labelFont(true)).height(); }

// The width does follow the weight, so an active row's natural width can differ from its inactive
// one.
double sidebarRowNaturalWidth(const SidebarRowSnapshot& look) {
  return 2 * kPadX + kIconFrame + kSpacing +
         QFontMetricsF(labelFont(look.isActive)).horizontalAdvance(look.label);
}

QColor sidebarRowForeground(const SidebarRowSnapshot& look) {
  // Dark ink on the active gradient; white at 0.9 opacity under the pointer, 0.55 at rest.
  if (look.isActive) return Color::rgb(0.03, 0.07, 0.05);
  return Color::white(look.hovering ? 0.9 : 0.55);
}

Shadow sidebarRowShadow(const SectionPalette& palette) {
  return {Color::withOpacity(palette.primary, 0.45), 12, QPointF(0, 3)};
}

void paintSidebarRowShadow(QPainter& painter, const QRectF& rect, const SidebarRowSnapshot& look) {
  if (!look.isActive) return;
  drawShadow(painter, continuousRoundedRect(rect, kRadius), sidebarRowShadow(look.palette));
}

void paintSidebarRowBody(QPainter& painter, const QRectF& rect, const SidebarRowSnapshot& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPainterPath shape = continuousRoundedRect(rect, kRadius);
  if (look.isActive) {
    painter.fillPath(shape, linearGradient(rect, UnitPoint::topLeading(), UnitPoint::bottomTrailing(),
                                           {{0.0, look.palette.soft}, {1.0, look.palette.primary}}));
  } else if (look.hovering) {
    painter.fillPath(shape, Color::white(0.06));
  }
  const QColor ink = sidebarRowForeground(look);
  const double midY = rect.center().y();
  const QRectF iconFrame(rect.left() + kPadX, rect.top(), kIconFrame, rect.height());
  drawSymbol(painter, look.symbol, symbolBox(QPointF(iconFrame.center().x(), midY), kFontSize),
             FontWeight::Semibold, ink, look.iconFrame);
  const QFont font = labelFont(look.isActive);
  // For example, in a row 150 wide the label starts 40 in and gets 98; the clamp keeps a narrow
  // row from giving a negative width.
  const double textLeft = iconFrame.right() + kSpacing;
  const double textWidth = std::max(0.0, rect.right() - kPadX - textLeft);
  painter.setFont(font);
  painter.setPen(ink);
  // The spacer gives way first; only then is the name elided.
  drawShapedText(painter, QRectF(textLeft, rect.top(), textWidth, rect.height()),
                 Qt::AlignLeft | Qt::AlignVCenter,
                 QFontMetricsF(font).elidedText(look.label, Qt::ElideRight, textWidth));
  painter.restore();
}

SidebarRow::SidebarRow(SymbolName symbol, QString label, SectionPalette palette, QWidget* parent)
    : QAbstractButton(parent),
      snapshot_{std::move(symbol), std::move(label), false, false, std::move(palette), {}},
      bounce_(new SymbolEffect(SymbolEffect::Kind::Bounce, this)) {
  setText(snapshot_.label);
  KeyboardFocus::makeFocusable(this, {11, {}});
  // The ring in the row's own colours.
  SectionAccent::set(this, snapshot_.palette);
  // A tab of the window's sections: selected while its section is shown.
  accessibleTraits(this).role = QAccessible::PageTab;
  // Read at each query, so it follows setActive, where accessibleCheckChanged tells listeners.
  accessibleTraits(this).checked = [this] { return snapshot_.isActive ? Qt::Checked : Qt::Unchecked; };
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAttribute(Qt::WA_Hover);
  ShadowLayer::track(this);
}

void SidebarRow::setActive(bool active) {
  if (snapshot_.isActive == active) return;
  snapshot_.isActive = active;
  update();
  // The shadow exists only while the row is active, so the shadow layer is refreshed.
  ShadowLayer::refresh(this);
  accessibleCheckChanged(this);
}

void SidebarRow::setHovering(bool hovering) {
  if (snapshot_.hovering == hovering) return;
  snapshot_.hovering = hovering;
  // The bounce runs on entering and on leaving alike.
  bounce_->trigger();
  update();
}

QSize SidebarRow::sizeHint() const {
  return {int(std::ceil(sidebarRowNaturalWidth(snapshot_))), int(std::ceil(sidebarRowHeight()))};
}

QSize SidebarRow::minimumSizeHint() const {
  // The icon column and padding only, 42 wide: the label may shrink away entirely.
  return {int(2 * kPadX + kIconFrame), int(std::ceil(sidebarRowHeight()))};
}

SidebarRowSnapshot SidebarRow::currentSnapshot() const {
  SidebarRowSnapshot snapshot = snapshot_;
  // Only the painted body needs the bounce frame; the shadow is drawn from snapshot_ as it is.
  snapshot.iconFrame = bounce_->frame();
  return snapshot;
}

void SidebarRow::paintShadows(QPainter& painter) const {
  paintSidebarRowShadow(painter, QRectF(rect()), snapshot_);
}

QRectF SidebarRow::shadowArea() const {
  return shadowBounds(QRectF(rect()), sidebarRowShadow(snapshot_.palette));
}

void SidebarRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // Without a shadow host the row draws its shadow itself, beneath the body.
  if (!ShadowLayer::hostOf(this)) paintShadows(painter);
  paintSidebarRowBody(painter, QRectF(rect()), currentSnapshot());
}

void SidebarRow::enterEvent(QEnterEvent* event) {
  setHovering(true);
  QAbstractButton::enterEvent(event);
}

void SidebarRow::leaveEvent(QEvent* event) {
  setHovering(false);
  QAbstractButton::leaveEvent(event);
}

}  // namespace tidewell::design
