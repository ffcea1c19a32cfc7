/*
 * Builds the three pages of the Performance screen for its ScanListScreen base: an intro, a
 * scanning page with a pulsing gauge, and the list page. The list page is wired both ways. Its
 * buttons become model calls (rescan, quit an app, clear the message) or reveals through the
 * services' revealer. The model's change signals push fresh memory, login-item and message values
 * back into it. Each factory call builds a new page, so every connection made in makeList belongs
 * to that one page.
 */
#include "screens/performance/PerformanceView.h"

#include <QVBoxLayout>

#include "design/components/ScreenHeader.h"
#include "screens/common/ModelCall.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/ScanIntro.h"
#include "screens/common/views/ScanningPulse.h"
#include "screens/performance/PerformanceListPage.h"

namespace tidewell::screens {

using namespace design::literals;
using Model = models::PerformanceViewModel;

namespace {

// Builds a new page on each call, and the caller gives it its object name. The two stretches of
// equal weight keep the pulse centred in the space under the header.
QWidget* scanningPage() {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(28, 28, 28, 28);
  column->setSpacing(20);
  column->addWidget(named(new design::ScreenHeader(QStringLiteral("Performance"),
                                                   QStringLiteral("Reading memory and startup items")),
                          "header"));
  column->addStretch(1);
  column->addWidget(
      new ScanningPulse("speedometer"_symbol, QStringLiteral("Checking what's running…"),
                        textLook(17, design::FontWeight::Bold, Qt::white, design::FontDesign::Rounded), 14));
  column->addStretch(1);
  return page;
}

}  // namespace

PerformanceView::PerformanceView(std::shared_ptr<Model> model, ScreenServices services,
                                 QString loginItemsFolder, QWidget* parent)
    : ScanListScreen(std::move(model), parent),
      services_(std::move(services)),
      loginItemsFolder_(std::move(loginItemsFolder)) {
  setObjectName(QStringLiteral("performanceView"));
  followPhase();
}

QWidget* PerformanceView::makeStart() {
  return makeScanIntro({"speedometer"_symbol, QStringLiteral("Check Performance"),
                        QStringLiteral("See what's using memory and what starts at login.")},
                       "performanceIntro");
}

QWidget* PerformanceView::makeScanning() { return named(scanningPage(), "performanceScanning"); }

QWidget* PerformanceView::makeList() {
  auto* list = new PerformanceListPage(services_.icons);
  connect(list, &PerformanceListPage::rescanClicked, this, modelCall(model_, [](Model& m) { m.scan(); }));
  // Runs to its end by itself.
  connect(list, &PerformanceListPage::quitRequested, this,
          modelCall<const engine::RunningApp&>(model_,
                                               [](Model& m, const engine::RunningApp& app) { m.quit(app); }));
  // The lambda captures its own copy of services_.revealer, so it does not reach services_ through
  // this when it fires. The login item's plist path arrives as a std::string and is converted to a
  // QString for the reveal.
  connect(list, &PerformanceListPage::revealRequested, this,
          [revealer = services_.revealer](const engine::LoginItem& item) {
            revealer->reveal(QString::fromStdString(item.plistURL));
          });
  // The folder is copied into the handler when the page is wired, so the handler reveals that
  // value and does not read loginItemsFolder_ later.
  connect(list, &PerformanceListPage::openSettingsClicked, this,
          [revealer = services_.revealer, folder = loginItemsFolder_] { revealer->reveal(folder); });
  connect(list, &PerformanceListPage::messageDismissed, this,
          modelCall(model_, [](Model& m) { m.setLastMessage(std::nullopt); }));

  // Any of the four memory signals redraws the whole memory block from the model's current values,
  // because setMemory takes apps, used, total, fraction and busy PID as one bundle.
  const auto showMemory = [this, list] {
    list->setMemory({model_->apps(), model_->memoryUsed(), model_->memoryTotal(), model_->memoryFraction(),
                     model_->busyPID()});
  };
  const auto showLoginItems = [this, list] { list->setLoginItems(model_->loginItems()); };
  const auto showMessage = [this, list] { list->setMessage(model_->lastMessage()); };
  for (auto signal :
       {&Model::appsChanged, &Model::memoryUsedChanged, &Model::memoryTotalChanged, &Model::busyPIDChanged})
    connect(model_.get(), signal, list, showMemory);
  connect(model_.get(), &Model::loginItemsChanged, list, showLoginItems);
  connect(model_.get(), &Model::lastMessageChanged, list, showMessage);
  // The connections above fire only on later changes, so here the page is filled once with what
  // the model already holds.
  showMemory();
  showLoginItems();
  showMessage();
  return list;
}

}  // namespace tidewell::screens
