/*
 * Draws and drives a row of equal-width segments with one chosen. segmentedLayout measures the
 * titles, and paintSegmentedControl centres that layout in any rect and paints the track, the
 * thumb behind the current segment and the titles; the widget paints through it and hit-tests with
 * segmentRect, which centres the same layout in rect(). Each segment has a child tab widget, kept
 * on its segment by resizeEvent, that is transparent to the mouse and carries the accessible role,
 * name, checked state, press action and the keyboard focus. Only the current tab accepts focus and
 * is the focus proxy; setCurrentIndex moves the policy, the focus and the proxy together, in a
 * fixed order.
 */
#include "screens/common/controls/SegmentedControl.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "design/accessibility/AccessibleTraits.h"
#include "design/keyboard/KeyboardFocus.h"
#include "design/paint/Shapes.h"
#include "design/theme/Color.h"
#include "design/type/InterFont.h"
#include "design/type/ShapedText.h"
#include "screens/common/ObjectNames.h"

namespace tidewell::screens {

namespace {
QFont segmentFont() { return design::inter(12, design::FontWeight::Medium); }
constexpr double kHeight = 24;
constexpr double kPadding = 12;
constexpr double kTrackRadius = 7;
constexpr double kInset = 2;
constexpr double kThumbRadius = 5;

// Places size so its centre meets outer's centre; a size larger than outer overhangs it equally on
// each side.
QRectF centredIn(const QRectF& outer, const QSizeF& size) {
  return QRectF(outer.center() - QPointF(size.width() / 2, size.height() / 2), size);
}
}  // namespace

// Example: a widest title of 50.3 px gives ceil(50.3 + 24) = 75, so three titles yield rects at x
// 0, 75 and 150 and a size of 225×24. No titles give no rects and a 0×24 size.
SegmentedLayout segmentedLayout(const QStringList& titles) {
  const QFontMetricsF metrics(segmentFont());
  double widest = 0;
  for (const QString& t : titles) widest = std::max(widest, metrics.horizontalAdvance(t));
  const double segment = std::ceil(widest + 2 * kPadding);
  SegmentedLayout layout;
  for (qsizetype i = 0; i < titles.size(); ++i)
    layout.segments.append(QRectF(i * segment, 0, segment, kHeight));
  layout.size = QSizeF(segment * double(titles.size()), kHeight);
  return layout;
}

// Recomputes the layout from titles on every call; a current outside the titles paints no thumb
// and every title dimmed.
void paintSegmentedControl(QPainter& painter, const QRectF& rect, const QStringList& titles, int current) {
  using namespace design;
  const SegmentedLayout layout = segmentedLayout(titles);
  const QRectF track = centredIn(rect, layout.size);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(continuousRoundedRect(track, kTrackRadius), Color::raisedSurface());
  strokeInside(painter, track, kTrackRadius, 1, Color::hairline());
  painter.setFont(segmentFont());
  for (qsizetype i = 0; i < titles.size(); ++i) {
    // Layout rects start at the origin, so they are shifted onto the centred track before
    // painting.
    const QRectF segment = layout.segments[i].translated(track.topLeft());
    const bool chosen = i == current;
    if (chosen) {
      const QRectF thumb = segment.adjusted(kInset, kInset, -kInset, -kInset);
      painter.fillPath(continuousRoundedRect(thumb, kThumbRadius), Color::white(0.14));
      strokeInside(painter, thumb, kThumbRadius, 1, Color::white(0.08));
    }
    painter.setPen(chosen ? Color::white() : Color::white(0.6));
    design::drawShapedText(painter, segment, Qt::AlignCenter | Qt::TextSingleLine, titles[i]);
  }
  painter.restore();
}

// The clamp keeps current_ a valid index: 5 with three titles becomes 2, and any value with no
// titles becomes 0.
SegmentedControl::SegmentedControl(QStringList titles, int current, QWidget* parent)
    : QWidget(parent),
      titles_(std::move(titles)),
      current_(std::clamp(current, 0, int(std::max<qsizetype>(0, titles_.size() - 1)))) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setCursor(Qt::PointingHandCursor);
  // Tab reaches the chosen tab through the control (its focus proxy); a
  // click gives the focus to the tab it chooses, not first to the one
  // chosen before.
  setFocusPolicy(Qt::TabFocus);
  design::accessibleTraits(this).role = QAccessible::PageTabList;
  // One page tab per segment, over it: the control paints and takes the
  // clicks, the tabs hold the keyboard focus and read as the segments.
  for (int i = 0; i < titles_.size(); ++i) {
    auto* tab = named(new QWidget(this), "segmentTab");
    setKey(tab, titles_[i]);
    tab->setAttribute(Qt::WA_TransparentForMouseEvents);
    design::AccessibleTraits& traits = design::accessibleTraits(tab);
    traits.role = QAccessible::PageTab;
    // The lambdas hold this and i; titles_ has no setter, so i stays a valid index for the
    // control's life.
    traits.name = [this, i] { return titles_[i]; };
    traits.checked = [this, i] { return i == current_ ? Qt::Checked : Qt::Unchecked; };
    traits.press = [this, i] { setCurrentIndex(i); };
    design::KeyboardFocus::makeFocusable(tab, {kThumbRadius + kInset, {}});
    // Only the chosen tab is a stop of Tab.
    if (i != current_) tab->setFocusPolicy(Qt::NoFocus);
    tabs_.append(tab);
  }
  // With no titles tabs_ is empty, QList::value returns nullptr, and the control has no focus
  // proxy.
  setFocusProxy(tabs_.value(current_));
}

void SegmentedControl::setCurrentIndex(int index) {
  // Choosing the current index again returns here, so currentChanged is never sent for an
  // unchanged choice.
  if (index < 0 || index >= titles_.size() || index == current_) return;
  const int previous = current_;
  // Its window's focus, active or not.
  const bool focused = window()->focusWidget() == tabs_[previous];
  current_ = index;
  // Repaints the thumb at its new segment.
  update();
  design::accessibleCheckChanged(tabs_[previous]);
  design::accessibleCheckChanged(tabs_[index]);
  // Selected before it takes the focus, so a reader hears it as the
  // selected tab; the proxy changes after, so Qt moves no focus by itself.
  tabs_[index]->setFocusPolicy(Qt::StrongFocus);
  if (focused) tabs_[index]->setFocus(Qt::OtherFocusReason);
  // Dropping the old tab's policy only after the new one has the focus keeps the focus from
  // falling to a neighbour in between.
  tabs_[previous]->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(tabs_[index]);
  Q_EMIT currentChanged(current_);
}

QString SegmentedControl::currentTitle() const {
  // An empty string when there are no titles.
  return current_ >= 0 && current_ < titles_.size() ? titles_[current_] : QString();
}

// Aligned outward to whole pixels, so neighbouring rects may share a column at fractional edges.
QRect SegmentedControl::segmentRect(int index) const {
  const SegmentedLayout layout = segmentedLayout(titles_);
  if (index < 0 || index >= layout.segments.size()) return {};
  const QRectF track = centredIn(QRectF(rect()), layout.size);
  return layout.segments[index].translated(track.topLeft()).toAlignedRect();
}

// Returns the first segment containing pos, so a shared pixel column goes to the lower index; -1
// when pos misses every segment.
int SegmentedControl::segmentAt(QPointF pos) const {
  for (int i = 0; i < titles_.size(); ++i)
    if (QRectF(segmentRect(i)).contains(pos)) return i;
  return -1;
}

// Rounded up so the fixed size never clips the fractional layout.
QSize SegmentedControl::sizeHint() const {
  const QSizeF size = segmentedLayout(titles_).size;
  return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void SegmentedControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintSegmentedControl(painter, QRectF(rect()), titles_, current_);
}

void SegmentedControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Records the segment under the press (or -1); nothing is chosen until the release.
  pressed_ = segmentAt(event->position());
  event->accept();
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  const int released = segmentAt(event->position());
  // Example: pressing on segment 1 and releasing on 2 chooses nothing, as does releasing outside
  // every segment.
  if (released >= 0 && released == pressed_) {
    setCurrentIndex(released);
    // After setCurrentIndex the tab has StrongFocus, so it can take the focus here even when the
    // control had none.
    tabs_[released]->setFocus(Qt::MouseFocusReason);
  }
  pressed_ = -1;
  event->accept();
}

void SegmentedControl::keyPressEvent(QKeyEvent* event) {
  // No wrapping: Left on the first segment asks for index -1, which setCurrentIndex ignores.
  if (event->key() == Qt::Key_Left) return setCurrentIndex(current_ - 1);
  if (event->key() == Qt::Key_Right) return setCurrentIndex(current_ + 1);
  QWidget::keyPressEvent(event);
}

void SegmentedControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Keeps each tab over its segment so a reader and the focus frame find it where it is painted.
  for (int i = 0; i < tabs_.size(); ++i) tabs_[i]->setGeometry(segmentRect(i));
}

}  // namespace tidewell::screens
