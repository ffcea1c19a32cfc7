#pragma once
// The welcome card over the whole main window on first launch: the ambient
// backdrop in green, dimmed, with the card centred on it. "Get Started"
// announces finished(true) — once: a press while the card is already on
// its way out is ignored. The card stores nothing; the root view sets
// "hasOnboarded" and has the view leave. GUI thread only.

#include <QWidget>

class QVariantAnimation;

namespace tidewell::design {
class AmbientBackground;
}

namespace tidewell::app {

class FadingPictureEffect;
class OnboardingCard;

class OnboardingView : public QWidget {
  Q_OBJECT
 public:
  explicit OnboardingView(QWidget* parent = nullptr);

  OnboardingCard* card() const { return card_; }
  bool hasFinished() const { return finished_; }

  // The view goes: it takes no more clicks, fades out over ms on the
  // ease-in-out curve as it looked when the fade began, a step on every
  // frame, and deletes itself at the end. Only the first call does
  // anything.
  void leave(int ms);
  // 1 until the view leaves, then down to 0.
  double opacity() const;
  // The fade under way; none before leave().
  QVariantAnimation* fade() const { return fade_; }

 Q_SIGNALS:
  // playIntro: whether the intro video is to follow (true from "Get Started").
  void finished(bool playIntro);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  design::AmbientBackground* backdrop_;
  QWidget* dim_;
  OnboardingCard* card_;
  FadingPictureEffect* effect_ = nullptr;
  QVariantAnimation* fade_ = nullptr;
  bool finished_ = false;
};

}  // namespace tidewell::app
