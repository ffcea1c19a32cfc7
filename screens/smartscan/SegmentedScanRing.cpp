/*
 * Turns a list of coloured fill fractions into ring arcs and paints them in two passes: glows for
 * fill marks, then tracks and marks. The painting is done by free functions, so a shadow host can
 * call them too. The widget keeps the target segments, one Transition per segment that eases the
 * shown fill toward its target, and a frame timer that runs only while some transition is
 * unsettled. paintShadows gives the host the glows and the stroke parts outside the widget, and
 * paintEvent draws the rest. Without a host, the widget draws its own glows.
 */
#include "screens/smartscan/SegmentedScanRing.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

#include "design/accessibility/AccessibleTraits.h"
#include "design/motion/AnimationClock.h"
#include "design/motion/FrameTimer.h"
#include "design/motion/MotionPreference.h"
#include "design/paint/ShadowLayer.h"
#include "design/theme/Color.h"

namespace tidewell::screens {

namespace {

// The circle from fraction start to end, clockwise from twelve o'clock.
QPainterPath arcPath(const QRectF& ringRect, const ArcSpan& arc) {
  QPainterPath path;
  // Qt counts degrees from three o'clock, anticlockwise. So 90 − 360·start begins at twelve, and a
  // negative sweep runs clockwise. For example, start 0.25 with length 0.25 gives from = 0 (three
  // o'clock) and a −90 sweep down to six.
  const double from = 90.0 - 360.0 * arc.start;
  path.arcMoveTo(ringRect, from);
  path.arcTo(ringRect, from, -360.0 * arc.length());
  return path;
}

QPen arcPen(const QColor& colour, double lineWidth) {
  QPen pen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
  pen.setMiterLimit(10);
  return pen;
}

QPainterPath strokedArc(const QRectF& ringRect, const ArcSpan& arc, double lineWidth) {
  QPainterPathStroker stroker;
  stroker.setWidth(lineWidth);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::MiterJoin);
  stroker.setMiterLimit(10);
  // The glow needs the stroke's outline as a filled shape. It uses the same width, caps, join and
  // miter limit as arcPen, so the glow matches the drawn arc.
  return stroker.createStroke(arcPath(ringRect, arc));
}

// A fill as the ring animates it: the drawing rule's range, NaN as nothing.
double drawnFill(double fill) { return std::isnan(fill) ? 0.0 : std::clamp(fill, 0.0, 1.0); }

}  // namespace

std::vector<SegmentArcs> scanRingArcs(const std::vector<ScanRingSegment>& segments) {
  std::vector<SegmentArcs> arcs;
  const int count = int(segments.size());
  arcs.reserve(segments.size());
  // segmentArcs takes the segment count as well as the index, so each segment's arcs depend on how
  // many there are.
  for (int i = 0; i < count; ++i)
    arcs.push_back(segmentArcs(count, i, segments[i].fill, segments[i].warming));
  return arcs;
}

design::Shadow scanRingFillShadow(const QColor& color) {
  return {design::Color::withOpacity(color, 0.45), 8, QPointF()};
}

void paintScanRingShadows(QPainter& painter, const QRectF& ringRect,
                          const std::vector<ScanRingSegment>& segments, double lineWidth) {
  const std::vector<SegmentArcs> arcs = scanRingArcs(segments);
  for (size_t i = 0; i < arcs.size(); ++i) {
    // Only marks of kind fill cast a glow. Warming tints and segments with no mark cast nothing.
    if (arcs[i].mark != SegmentMark::fill) continue;
    design::drawShadow(painter, strokedArc(ringRect, arcs[i].markArc, lineWidth),
                       scanRingFillShadow(segments[i].color));
  }
}

void paintScanRingBody(QPainter& painter, const QRectF& ringRect,
                       const std::vector<ScanRingSegment>& segments, double lineWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  const std::vector<SegmentArcs> arcs = scanRingArcs(segments);
  for (size_t i = 0; i < arcs.size(); ++i) {
    const SegmentArcs& arc = arcs[i];
    if (arc.track.length() > 0) {
      painter.setPen(arcPen(design::Color::white(0.07), lineWidth));
      painter.drawPath(arcPath(ringRect, arc.track));
    }
    if (arc.mark == SegmentMark::none) continue;
    // A warming segment is drawn in its colour at 0.3 opacity, and a fill mark at full opacity.
    const QColor colour = arc.mark == SegmentMark::warming
                              ? design::Color::withOpacity(segments[i].color, 0.3)
                              : design::Color::withOpacity(segments[i].color, 1.0);
    painter.setPen(arcPen(colour, lineWidth));
    painter.drawPath(arcPath(ringRect, arc.markArc));
  }
  painter.restore();
}

void paintScanRing(QPainter& painter, const QRectF& ringRect, const std::vector<ScanRingSegment>& segments,
                   double lineWidth) {
  // Glows are painted first so the strokes sit on top of them.
  paintScanRingShadows(painter, ringRect, segments, lineWidth);
  paintScanRingBody(painter, ringRect, segments, lineWidth);
}

SegmentedScanRing::SegmentedScanRing(double diameter, double lineWidth, QWidget* parent)
    : QWidget(parent),
      diameter_(diameter),
      lineWidth_(lineWidth),
      frames_(new design::FrameTimer(this, design::kTransitionFrameMs, [this] { onFrame(); })) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  design::ShadowLayer::track(this);
  // Read as the share of the whole scan done: the mean of the fills.
  design::setAccessibleReading(this, [this] {
    double sum = 0;
    // Fills are clamped so that a value above 1 or below 0 cannot push the mean outside 0–1. For
    // example, fills of 1, 1, 0.5 and 0 read as 0.625.
    for (const ScanRingSegment& segment : segments_) sum += std::clamp(segment.fill, 0.0, 1.0);
    return design::percentReading(segments_.empty() ? 0.0 : sum / double(segments_.size()));
  });
}

std::vector<ScanRingSegment> SegmentedScanRing::shownSegments() const {
  std::vector<ScanRingSegment> shown = segments_;
  const double now = design::AnimationClock::shared().now();
  // Only an unsettled transition replaces the given fill; a settled one leaves the value from
  // segments_. The bound on fills_ keeps the index in range if the two lists differ in length.
  for (size_t i = 0; i < shown.size() && i < fills_.size(); ++i)
    if (!fills_[i].isSettled(now)) shown[i].fill = fills_[i].value(now);
  return shown;
}

void SegmentedScanRing::setSegments(std::vector<ScanRingSegment> segments, bool animated) {
  const double now = design::AnimationClock::shared().now();
  // Fills move only when the call asks for it, motion is not reduced, and the count is unchanged.
  // Otherwise the transitions are rebuilt for the new count and jump straight to their targets.
  // For example, four segments replaced by four, animated, retarget each fill from wherever it now
  // stands.
  const bool move = animated && !design::reduceMotion() && segments.size() == fills_.size();
  if (!move) fills_.assign(segments.size(), design::Transition::easeOut(kScanRingFillSeconds));
  for (size_t i = 0; i < segments.size(); ++i) {
    // Targets are clamped to 0–1, with NaN as 0, so a transition never eases toward a value
    // outside the drawn range.
    const double target = drawnFill(segments[i].fill);
    if (move)
      fills_[i].retarget(target, now);
    else
      fills_[i].jump(target);
  }
  segments_ = std::move(segments);
  // onFrame repaints at once and starts the frame timer if any fill is now moving.
  onFrame();
  design::accessibleValueChanged(this);
}

bool SegmentedScanRing::isAnimating() const { return frames_->isActive(); }

void SegmentedScanRing::setCenter(QWidget* center) {
  // deleteLater removes the old centre once control returns to the event loop, not during this
  // call.
  if (center_) center_->deleteLater();
  center_ = center;
  if (center_) {
    center_->setParent(this);
    center_->show();
    placeCenter();
  }
}

QSize SegmentedScanRing::sizeHint() const {
  // The size is rounded up so a fractional diameter still fits: 250.5 gives 251 each way.
  const int side = int(std::ceil(diameter_));
  return {side, side};
}

QRectF SegmentedScanRing::ringRect() const {
  const QPointF c = QRectF(rect()).center();
  // The circle is centred in the widget, so a widget larger than its hint leaves even margins
  // around it.
  return {c.x() - diameter_ / 2, c.y() - diameter_ / 2, diameter_, diameter_};
}

void SegmentedScanRing::paintShadows(QPainter& painter) const {
  const std::vector<ScanRingSegment> shown = shownSegments();
  paintScanRingShadows(painter, ringRect(), shown, lineWidth_);
  // The strokes' outer half-width, outside the widget: paintEvent draws
  // the rest.
  painter.save();
  // The clip is the shadow area minus the widget's own rectangle. The host therefore draws only
  // the stroke parts that paintEvent cannot reach, and nothing is painted twice.
  painter.setClipRegion(QRegion(shadowArea().toAlignedRect()).subtracted(QRegion(rect())), Qt::IntersectClip);
  paintScanRingBody(painter, ringRect(), shown, lineWidth_);
  painter.restore();
}

QRectF SegmentedScanRing::shadowArea() const {
  const double half = lineWidth_ / 2;
  // Every fill glows with the same reach, whatever its colour.
  return design::shadowBounds(ringRect().adjusted(-half, -half, half, half), scanRingFillShadow(Qt::white));
}

void SegmentedScanRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const std::vector<ScanRingSegment> shown = shownSegments();
  // With a host, the glows are drawn by the host through paintShadows. Without one, the widget
  // draws them itself, and they are cut at its edge.
  if (!design::ShadowLayer::hostOf(this)) paintScanRingShadows(painter, ringRect(), shown, lineWidth_);
  paintScanRingBody(painter, ringRect(), shown, lineWidth_);
}

void SegmentedScanRing::resizeEvent(QResizeEvent*) { placeCenter(); }

// A centre whose content changes asks for a new size.
bool SegmentedScanRing::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) placeCenter();
  return QWidget::event(event);
}

void SegmentedScanRing::placeCenter() {
  if (!center_) return;
  // The centre gets its size hint, raised to at least its minimum and capped at the ring's size,
  // and is then centred. For example, in a 250×250 ring a 120×60 hint is placed at (65, 95).
  const QSize hint = center_->sizeHint().expandedTo(center_->minimumSize()).boundedTo(size());
  center_->setGeometry(QRect(QPoint((width() - hint.width()) / 2, (height() - hint.height()) / 2), hint));
}

void SegmentedScanRing::onFrame() {
  update();
  // The shadow host is refreshed as well, because the glows and outer stroke parts it draws move
  // with the fills.
  design::ShadowLayer::refresh(this);
  const double now = design::AnimationClock::shared().now();
  bool moving = false;
  for (const design::Transition& fill : fills_) moving = moving || !fill.isSettled(now);
  // The timer is wanted only while some transition is unsettled, so a still ring asks for no
  // frames.
  frames_->setWanted(moving);
}

}  // namespace tidewell::screens
