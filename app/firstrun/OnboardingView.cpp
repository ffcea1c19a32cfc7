#include "app/firstrun/OnboardingView.h"

#include <QGridLayout>
#include <QPainter>
#include <QVariantAnimation>

#include "app/firstrun/FadingPictureEffect.h"
#include "app/firstrun/OnboardingCard.h"
#include "design/components/PillButton.h"
#include "design/motion/Easing.h"
#include "design/paint/AmbientBackground.h"
#include "design/paint/ShadowLayer.h"
#include "design/theme/SectionAccent.h"

namespace tidewell::app {

OnboardingView::OnboardingView(QWidget* parent)
    : QWidget(parent),
      backdrop_(new design::AmbientBackground(design::SectionPalette::clean(), this)),
      dim_(new design::ShadowHost(this)),
      card_(new OnboardingCard) {
  setObjectName(QStringLiteral("onboardingView"));
  design::SectionAccent::set(this, design::SectionPalette::clean());
  // The dimming layer: black at 0.4 over the backdrop, under the card.
  dim_->setAutoFillBackground(true);
  QPalette colours = dim_->palette();
  colours.setColor(QPalette::Window, QColor::fromRgbF(0, 0, 0, 0.4));
  dim_->setPalette(colours);
  auto* centre = new QGridLayout(dim_);
  centre->addWidget(card_, 0, 0, Qt::AlignCenter);

  connect(card_->getStartedButton(), &QAbstractButton::clicked, this, [this] {
    if (finished_) return;
    finished_ = true;
    Q_EMIT finished(true);
  });
}

void OnboardingView::leave(int ms) {
  if (fade_) return;
  // The card's buttons take no more clicks.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt repaints a widget under an effect only where no opaque child of it
  // covers the change, and the backdrop covers all of this view: without
  // this, the steps of the fade would never reach the screen.
  for (QWidget* child : findChildren<QWidget*>()) child->setAttribute(Qt::WA_OpaquePaintEvent, false);
  effect_ = new FadingPictureEffect(this);
  setGraphicsEffect(effect_);
  fade_ = new QVariantAnimation(this);
  fade_->setDuration(ms);
  fade_->setEasingCurve(design::easeInOutCurve());
  fade_->setStartValue(1.0);
  fade_->setEndValue(0.0);
  connect(fade_, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { effect_->setOpacity(value.toDouble()); });
  connect(fade_, &QAbstractAnimation::finished, this, &QObject::deleteLater);
  fade_->start();
}

double OnboardingView::opacity() const { return effect_ ? effect_->opacity() : 1.0; }

void OnboardingView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  backdrop_->setGeometry(rect());
  dim_->setGeometry(rect());
}

}  // namespace tidewell::app
