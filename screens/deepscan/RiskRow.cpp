/*
 * Builds and restyles one row of the Deep Scan bucket column. riskRowLook turns the row's values
 * and hover state into its fill and border. The constructor lays out the badge, the title over the
 * count line, and the chevron, then wires hover to restyle and click to viewRequested. setValues
 * rewrites the count line and, when the viewed state flips, tells accessibility, then restyles.
 * mousePressEvent lets only presses inside the rounded shape reach Surface.
 */
#include "screens/deepscan/RiskRow.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "design/accessibility/AccessibleTraits.h"
#include "design/paint/Shapes.h"
#include "design/theme/Color.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "screens/deepscan/DeepScanLook.h"
#include "screens/deepscan/DeepScanRules.h"
#include "screens/deepscan/TintedTile.h"

namespace tidewell::screens {

using design::FontWeight;
using design::Color::white;
using namespace design::literals;

namespace {
// The chevron takes the bucket's tint only while the row is viewed; otherwise it is white at 0.3.
QColor chevronColour(const RiskRowValues& values) {
  return values.isViewing ? tint(values.bucket) : white(0.3);
}
}  // namespace

SurfaceLook riskRowLook(const RiskRowValues& values, bool hovering) {
  const QColor t = tint(values.bucket);
  SurfaceLook look;
  look.cornerRadius = 12;
  // Viewing wins over hover: a viewed row keeps its 0.12 tint under the pointer, and only rows
  // that are not viewed get the faint white hover fill.
  look.fill = values.isViewing ? DeepScanLook::faded(t, 0.12)
              : hovering       ? white(0.05)
                               : QColor(Qt::transparent);
  // A tinted border at 0.35 only while viewed; a clear one otherwise.
  look.border = values.isViewing ? DeepScanLook::faded(t, 0.35) : QColor(Qt::transparent);
  return look;
}

RiskRow::RiskRow(RiskRowValues values, QWidget* parent)
    : Surface(riskRowLook(values, false), parent), values_(values) {
  named(this, "riskRow");
  // Keyed by the bucket's raw value, so each bucket's row can be told apart.
  setKey(this, rawValue(values_.bucket));
  setClickable(true);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  const QColor t = tint(values_.bucket);
  auto* badge = new TintedTile(
      {26, 13, DeepScanLook::faded(t, 0.16), symbol(values_.bucket), 12, FontWeight::Semibold, t}, this);
  auto* title = named(new TextLabel(screens::title(values_.bucket), textLook(13, FontWeight::Semibold), this),
                      "riskRowTitle");
  // Kept as a member because setValues rewrites this text; the title is set once, since setValues
  // keeps the same bucket.
  count_ = named(
      new TextLabel(countAndSizeLine(values_.count, values_.bytes),
                    textLook(10.5, FontWeight::Regular, design::Color::tertiaryText()).withMonospacedDigits(),
                    this),
      "riskRowCount");
  chevron_ =
      named(new SymbolView("chevron.right"_symbol, 10, FontWeight::Semibold, chevronColour(values_), this),
            "riskRowChevron");

  auto* text = new QVBoxLayout;
  text->setContentsMargins(0, 0, 0, 0);
  text->setSpacing(1);
  text->addWidget(title);
  text->addWidget(count_);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  row->addWidget(badge, 0, Qt::AlignVCenter);
  row->addLayout(text, 1);
  // The spacer of at least 4 keeps the stack's spacing on both sides.
  row->addSpacing(4 + 10);
  row->addWidget(chevron_, 0, Qt::AlignVCenter);

  // restyle reads isHovering() when the signal arrives, so the look follows the pointer both in
  // and out.
  connect(this, &Surface::hoverChanged, this, [this] { restyle(); });
  // Emits the bucket held in values_ at click time.
  connect(this, &Surface::clicked, this, [this] { Q_EMIT viewRequested(values_.bucket); });
  // A tab of the bucket column: selected while its detail is shown.
  design::AccessibleTraits& traits = design::accessibleTraits(this);
  traits.role = QAccessible::PageTab;
  // Name and description are lambdas read on demand, so they follow later setText calls without
  // being set again.
  traits.name = [title] { return title->text(); };
  traits.description = [this] { return count_->text(); };
  traits.checked = [this] { return values_.isViewing ? Qt::Checked : Qt::Unchecked; };
}

void RiskRow::setValues(const RiskRowValues& values) {
  // Equal values change nothing: no text update, no accessibility event, no restyle.
  if (values == values_) return;
  const bool wasViewing = values_.isViewing;
  values_ = values;
  count_->setText(countAndSizeLine(values_.count, values_.bytes));
  // The checked change is announced only when isViewing flips, not on new counts.
  if (wasViewing != values_.isViewing) design::accessibleCheckChanged(this);
  restyle();
}

void RiskRow::mousePressEvent(QMouseEvent* event) {
  // Radius comes from the same look, 12; it depends on neither hover nor viewing, so false is
  // passed.
  const QPainterPath shape =
      design::continuousRoundedRect(QRectF(rect()), riskRowLook(values_, false).cornerRadius);
  // A press in a corner outside the curve is ignored and passed on to the parent, so Surface never
  // sees it.
  if (!shape.contains(event->position())) {
    event->ignore();
    return;
  }
  Surface::mousePressEvent(event);
}

void RiskRow::restyle() {
  setLook(riskRowLook(values_, isHovering()));
  chevron_->setColour(chevronColour(values_));
}

}  // namespace tidewell::screens
