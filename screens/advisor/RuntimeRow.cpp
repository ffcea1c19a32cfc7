/*
 * Lays out one runtime row: a top line of name, build, size and the delete control, over a detail
 * line of usage and last use. The constructor builds the widgets once. Both it and update store
 * the record and control state and then call showValues. showValues rewrites every label, so a
 * reused row shows only the newest record's values.
 */
#include "screens/advisor/RuntimeRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/theme/Color.h"
#include "design/type/FileNameText.h"
#include "screens/advisor/AdvisorActionControlView.h"
#include "screens/advisor/AdvisorLook.h"
#include "screens/common/Formatting.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/TextLabel.h"

namespace tidewell::screens {

using design::FontDesign;
using design::FontWeight;
using design::Color::secondaryText;
using design::Color::tertiaryText;

RuntimeRow::RuntimeRow(engine::SimRuntime runtime, AdvisorActionControl control, Now now, QWidget* parent)
    : Surface(SurfaceLook{}, parent), runtime_(std::move(runtime)) {
  setObjectName(QStringLiteral("runtimeRow"));
  setKey(this, QString::fromStdString(runtime_.id));
  // As high as its lines at its width: a fixed height would be the one of
  // its unwrapped size hint.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(5);

  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  name_ = named(new TextLabel({}, textLook(13, FontWeight::Semibold)), "runtimeName");
  build_ = named(new TextLabel({}, textLook(11, FontWeight::Regular, tertiaryText())), "runtimeBuild");
  size_ = named(
      new TextLabel(
          {}, textLook(13, FontWeight::Bold, secondaryText(), FontDesign::Rounded).withMonospacedDigits()),
      "runtimeSize");
  control_ = named(new AdvisorActionControlView(QStringLiteral("Delete…"),
                                                advisorPillLook(design::Color::destructiveRed(), Qt::white)),
                   "runtimeDelete");
  // A copy: the request may remove the row.
  connect(control_, &AdvisorActionControlView::runRequested, this,
          [this] { Q_EMIT deleteRequested(engine::SimRuntime(runtime_)); });
  top->addWidget(name_, 0, Qt::AlignVCenter);
  top->addWidget(build_, 0, Qt::AlignVCenter);
  // The stretch keeps name and build at the left and pushes size and the delete control to the
  // right edge.
  top->addStretch(1);
  top->addWidget(size_, 0, Qt::AlignVCenter);
  top->addWidget(control_, 0, Qt::AlignVCenter);
  column->addLayout(top);

  auto* detail = new QHBoxLayout;
  detail->setSpacing(6);
  // In a narrow card the usage wraps onto further lines (the row grows) and
  // the last use stays whole beside it: neither is cut.
  const TextLook detailLook = textLook(11, FontWeight::Regular, secondaryText()).elided(Qt::ElideNone);
  usage_ = named(new TextLabel({}, detailLook.lines(0)), "runtimeUsage");
  // It shares the detail look so it lines up with both texts. It shows only when there is a
  // last-use text to separate.
  separator_ = named(new TextLabel(QStringLiteral("·"), detailLook), "runtimeSeparator");
  lastUsed_ = named(new TextLabel({}, detailLook), "runtimeLastUsed");
  detail->addWidget(usage_, 0, Qt::AlignVCenter);
  detail->addWidget(separator_, 0, Qt::AlignVCenter);
  detail->addWidget(lastUsed_, 0, Qt::AlignVCenter);
  detail->addStretch(1);
  column->addLayout(detail);

  // The initial state and values go through the same two calls that update makes, in the same
  // order.
  control_->setState(control);
  showValues(now);
}

void RuntimeRow::update(engine::SimRuntime runtime, AdvisorActionControl control, Now now) {
  // Stored first, so the delete lambda and showValues both read the new record.
  runtime_ = std::move(runtime);
  control_->setState(control);
  showValues(now);
}

void RuntimeRow::showValues(Now now) {
  name_->setText(design::fileNameText(runtime_.name));
  build_->setText(QString::fromStdString(runtime_.build));
  size_->setText(bytesText(runtime_.sizeBytes));
  usage_->setText(runtimeUsageText(runtime_));
  const std::optional<QString> lastUsed = runtimeLastUsedText(runtime_, now);
  // Separator and last use are hidden together, so a runtime without a date shows its usage alone,
  // with no dangling dot.
  separator_->setVisible(lastUsed.has_value());
  lastUsed_->setVisible(lastUsed.has_value());
  // Cleared when there is no date, so the hidden label keeps no earlier record's text.
  lastUsed_->setText(lastUsed.value_or(QString()));
}

}  // namespace tidewell::screens
