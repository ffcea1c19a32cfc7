#pragma once
// The plumbing every section's screen shares: it holds the section's model
// (owned by the window) and shows the page of the model's phase in its
// PageHost. pageOf, a free function beside the screen, says which page a
// phase shows (the pages are an enum of the section); on every
// phaseChanged() the screen shows that page: an unchanged page stays, a new
// one is made by makePage(page) (see PageHost::setPageFor). So a section's
// screen holds only what differs: how each page is made and fed, and which
// of its signals become which model operations.
//
// The screen's constructor calls followPhase() once its own members are
// set, so that makePage may use them. GUI thread only.

#include <memory>
#include <utility>

#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/PageHost.h"
#include "screens/common/views/ScanIntro.h"

namespace tidewell::screens {

template <typename Model, auto pageOf>
class SectionScreen : public PageHost {
 public:
  using Phase = typename Model::Phase;
  using Page = decltype(pageOf(std::declval<Phase>()));

 protected:
  SectionScreen(std::shared_ptr<Model> model, QWidget* parent) : PageHost(parent), model_(std::move(model)) {}

  // Shows the page of the model's phase, now and after every phaseChanged().
  void followPhase() {
    connect(model_.get(), &Model::phaseChanged, this, &SectionScreen::showPhase);
    showPhase();
  }

  // A new page for page, made from the model's values now.
  virtual QWidget* makePage(Page page) = 0;
  // After each announcement of the phase (an unchanged one included), with
  // the page shown; replaced: it took the place of the page shown before.
  virtual void phaseShown(Page /*shown*/, bool /*replaced*/) {}

  // A section's start page: intro, named name, whose button starts the
  // model's scan.
  ScanIntro* makeScanIntro(const ScanIntroLook& look, const char* name) {
    auto* intro = named(new ScanIntro(look), name);
    connect(intro, &ScanIntro::scanClicked, this, modelCall(model_, [](Model& m) { m.scan(); }));
    return intro;
  }

  const std::shared_ptr<Model> model_;

 private:
  void showPhase() {
    const Page page = pageOf(model_->phase());
    const QWidget* before = this->page();
    setPageFor(int(page), [&] { return makePage(page); });
    phaseShown(page, before && this->page() != before);
  }
};

}  // namespace tidewell::screens
