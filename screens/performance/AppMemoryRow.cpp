/*
 * Shows one running application as a row: icon, name, a memory bar, the footprint, and either Quit
 * or a spinner. The row keeps the latest RunningApp, the bar's maximum and the busy flag. The
 * constructor builds the fixed widgets and the layout, then calls showValues. update replaces all
 * three values and calls showValues again, so both paths fill the widgets the same way. The icon
 * view is the only widget made inside showValues: it is rebuilt only when the icon path changes,
 * and always placed first in the row. Quit emits a copy of the current values. Hover changes only
 * the border.
 */
#include "screens/performance/AppMemoryRow.h"

#include <QHBoxLayout>

#include "design/accessibility/AccessibleTraits.h"
#include "design/components/GhostPillButton.h"
#include "design/components/GradientBar.h"
#include "design/theme/Color.h"
#include "design/theme/SectionAccent.h"
#include "design/type/FileNameText.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/AppIconView.h"
#include "screens/common/views/Spinner.h"
#include "screens/common/views/TextLabel.h"
#include "screens/performance/PerformanceRules.h"

namespace tidewell::screens {

using design::FontDesign;
using design::FontWeight;

namespace {

// With fixed icon, bar, footprint and spinner widths, the part of the row after the expanding
// spacer keeps the same size from row to row, whatever the name.
constexpr int kIconSide = 30;
constexpr int kBarWidth = 90;
constexpr int kBarHeight = 6;
constexpr int kFootprintWidth = 66;
constexpr int kSpinnerWidth = 58;

}  // namespace

AppMemoryRow::AppMemoryRow(engine::RunningApp app, int64_t maxBytes, bool isBusy,
                           std::shared_ptr<AppIconProvider> icons, QWidget* parent)
    : Surface(SurfaceLook{}, parent),
      app_(std::move(app)),
      maxBytes_(maxBytes),
      busy_(isBusy),
      icons_(std::move(icons)) {
  setObjectName(QStringLiteral("appMemoryRow"));
  // The key is the application's id as text.
  setKey(this, QString::number(app_.id));
  // A Fixed vertical policy keeps every row at its own height inside the list.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

  row_ = new QHBoxLayout(this);
  row_->setContentsMargins(10, 10, 10, 10);
  row_->setSpacing(12);

  name_ = named(new TextLabel({}, textLook(13, FontWeight::Semibold)), "appName");
  name_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  bar_ = named(new design::GradientBar(0, kBarHeight), "memoryBar");
  bar_->setFixedWidth(kBarWidth);
  // The bar draws the footprint beside it against the largest app's: a
  // reader hears the footprint, and a share of the largest app, which no
  // text shows, would be a figure of its own.
  design::setHiddenFromAccessibility(bar_);
  footprint_ = named(new TextLabel({}, textLook(12.5, FontWeight::Semibold, design::Color::secondaryText(),
                                                FontDesign::Rounded)
                                           .withMonospacedDigits()
                                           .aligned(Qt::AlignRight)),
                     "footprint");
  footprint_->setFixedWidth(kFootprintWidth);
  quitButton_ = named(new design::GhostPillButton({QStringLiteral("Quit"), std::nullopt}), "quitButton");
  // A copy: the request may remove the row.
  connect(quitButton_, &QAbstractButton::clicked, this,
          [this] { Q_EMIT quitRequested(engine::RunningApp(app_)); });
  spinnerSlot_ = named(new QWidget, "quitSpinner");
  spinnerSlot_->setFixedWidth(kSpinnerWidth);
  auto* spinnerBox = new QHBoxLayout(spinnerSlot_);
  spinnerBox->setContentsMargins(0, 0, 0, 0);
  spinnerBox->addWidget(new Spinner(ControlSize::small), 0, Qt::AlignCenter);

  // The icon goes first, placed by showValues().
  row_->addWidget(name_, 0, Qt::AlignVCenter);
  // A box layout puts no spacing beside a spacer item: the spacer carries
  // the second gap and its own minimum of 8.
  row_->addSpacerItem(new QSpacerItem(8 + row_->spacing(), 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
  row_->addWidget(bar_, 0, Qt::AlignVCenter);
  row_->addWidget(footprint_, 0, Qt::AlignVCenter);
  row_->addWidget(quitButton_, 0, Qt::AlignVCenter);
  row_->addWidget(spinnerSlot_, 0, Qt::AlignVCenter);

  connect(this, &Surface::hoverChanged, this, &AppMemoryRow::showHover);
  showValues();
}

// update takes its values by value and moves them in, then repaints the same widgets in place of
// building a new row.
void AppMemoryRow::update(engine::RunningApp app, int64_t maxBytes, bool isBusy) {
  app_ = std::move(app);
  maxBytes_ = maxBytes;
  busy_ = isBusy;
  showValues();
}

// The fraction comes from memoryBarFraction, with this app's footprint against maxBytes_.
double AppMemoryRow::barFraction() const { return memoryBarFraction(app_.memoryBytes, maxBytes_); }

void AppMemoryRow::showValues() {
  const QString iconPath = appIconPath(app_.url);
  // On the first call icon_ is null, so a view is made. On later calls the old view is deleted and
  // a new one made only when appIconPath gives a different path; the same path keeps the existing
  // view.
  if (!icon_ || icon_->path() != iconPath) {
    delete icon_;
    icon_ = named(new AppIconView(iconPath, icons_), "appIcon");
    icon_->setFixedSize(kIconSide, kIconSide);
    // Inserting at index 0 puts the icon before the name, ahead of everything the constructor
    // added.
    row_->insertWidget(0, icon_, 0, Qt::AlignVCenter);
  }
  name_->setText(design::fileNameText(app_.name));
  bar_->setFraction(barFraction());
  footprint_->setText(footprintText(app_.memoryBytes));
  // Exactly one of Quit and the spinner slot shows: Quit when the row is not busy, the spinner
  // when it is.
  quitButton_->setVisible(!busy_);
  spinnerSlot_->setVisible(busy_);
}

void AppMemoryRow::showHover(bool hovering) {
  // The current look is copied, only its border changed, and the whole look set back. The accent
  // is read at hover time, at 35% opacity.
  SurfaceLook surface = look();
  surface.border = hovering ? design::Color::withOpacity(design::SectionAccent::of(this).primary, 0.35)
                            : design::Color::hairline();
  setLook(surface);
}

}  // namespace tidewell::screens
