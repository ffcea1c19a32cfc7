// The Apps screen over the real model: phases, the sort menu, the grid,
// plan building, the sheet's confirmation and dismissals, plans that
// replace one another, and the result banner.
#include "screens/apps/AppsView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "design/components/ScreenHeader.h"
#include "design/keyboard/KeyboardFocus.h"
#include "screens/apps/AppCard.h"
#include "screens/apps/AppGrid.h"
#include "screens/apps/AppsListPage.h"
#include "screens/apps/AppsScanningPage.h"
#include "screens/apps/AppsSortMenu.h"
#include "screens/apps/PlanBuildingOverlay.h"
#include "screens/apps/TrashButton.h"
#include "screens/apps/UninstallSheet.h"
#include "screens/apps/UninstallSheetPresenter.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/ProgressBar.h"
#include "screens/common/views/ResultBanner.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "testkit/listener/AccessibleEventLog.h"
#include "testkit/probe/AccessibilityAudit.h"
#include "testkit/support/ActivatesWhenHidden.h"
#include "tests/screens/apps/AppsScreenFixture.h"
#include "tests/screens/common/ReadableScreen.h"

namespace tidewell::screens {
namespace {

using models::AppsViewModel;
using testing::installedApp;
using testing::leftoverFile;
using Phase = AppsViewModel::Phase;
using SortOrder = AppsViewModel::SortOrder;

// A fixture over the real AppsViewModel with a fake engine holding four apps of 300 MB, 2 GB, 50
// MB and 900 MB. Only Alpha and Beta have leftovers, so the plans for Gamma and Delta hold the app
// alone.
struct AppsView_ : testing::AppsScreenFixture {
  void SetUp() override {
    AppsScreenFixture::SetUp();
    // Per the order asserted below, the third argument is days since last use. Gamma, built
    // without it, counts as never used and sorts first under Least used.
    engine->installed = {
        installedApp("Beta", 300'000'000, 10),
        installedApp("Alpha", 2'000'000'000, 400),
        installedApp("Gamma", 50'000'000),
        installedApp("Delta", 900'000'000, 120),
    };
    // Leftovers are keyed by the app's URL, so two copies of one app at different paths get
    // separate lookups.
    engine->leftoversByUrl["/Applications/Alpha.app"] = {
        leftoverFile("A1", "/home/u/Library/Caches/com.example.Alpha", "Cache", 40'000'000),
        leftoverFile("A2", "/home/u/Library/Preferences/com.example.Alpha.plist", "Preferences", 4'000),
    };
    engine->leftoversByUrl["/Applications/Beta.app"] = {
        leftoverFile("B1", "/home/u/Library/Logs/Beta", "Logs", 1'000'000),
    };
  }

  // The cards' keys in grid order; empty when no grid exists yet.
  QStringList cardKeys() const {
    QStringList keys;
    if (auto* grid = find<AppGrid>("appGrid"))
      for (AppCard* card : grid->cards()) keys << keyOf(card);
    return keys;
  }
  // Cards are found by object name and keyed by app URL; null when no card has that URL.
  AppCard* card(const QString& url) const { return find<AppCard>("appCard", url); }
  // The sheet the presenter currently shows; null when there is none.
  UninstallSheet* sheet() const { return view->sheets()->sheet(); }
  // Presses the trash button of the card of url and lets the plan be built.
  UninstallSheet* openSheetFor(const QString& url) {
    EXPECT_TRUE(probe::click(card(url)->trashButton()));
    // runToEnd runs the queued plan build, so the sheet, if any, exists on return.
    runToEnd();
    return sheet();
  }
  // The header's subtitle carries the app count and total size once the list shows.
  QString summary() const { return probe::find<design::ScreenHeader>(stage.get(), "header")->subtitleText(); }
};

TEST_F(AppsView_, FollowsThePhasesFromTheScanButtonToTheGrid) {
  showScreen();
  EXPECT_EQ(view->page()->objectName(), "appsIdle");
  EXPECT_EQ(probe::textOf(find("introCaption")), "Find apps you never open. Trash first, undo anytime.");

  // One progress report is queued for the scan job; the bar still reads 0 until the job runs.
  engine->reports = {0.25};
  ASSERT_TRUE(probe::click(find("scanButton")));
  // The model enters scanning as soon as the button is pressed, before any job runs.
  EXPECT_EQ(model->phase(), Phase::scanning);
  EXPECT_EQ(view->page()->objectName(), "appsScanning");
  EXPECT_EQ(probe::textOf(find("scanningTitle")), "Checking your apps…");
  EXPECT_EQ(find<SymbolView>("scanningSymbol")->effect(), design::SymbolEffect::Kind::Pulse);
  auto* header = find<design::ScreenHeader>("header");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->title(), "Apps");
  EXPECT_EQ(header->subtitleText(), "Uninstall apps together with their leftover files");
  EXPECT_DOUBLE_EQ(find<ProgressBar>("scanProgress")->value(), 0.0);

  // The scan queues exactly one job, and running it delivers the list.
  ASSERT_EQ(executor->pending(), 1u);
  executor->runJob();
  probe::settle();
  EXPECT_EQ(view->page()->objectName(), "appsList");
  // 300 MB + 2 GB + 50 MB + 900 MB = 3.25 GB, in decimal units.
  EXPECT_EQ(summary(), QString::fromUtf8("4 apps \u00b7 3.25 GB. Deletes go to the Trash, undo anytime."));
  // Least used first: never used, then 400, 120 and 10 days.
  EXPECT_EQ(cardKeys(), (QStringList{"/Applications/Gamma.app", "/Applications/Alpha.app",
                                     "/Applications/Delta.app", "/Applications/Beta.app"}));
  // A scan alone produces neither a result banner nor a plan overlay.
  EXPECT_FALSE(find("resultBanner"));
  EXPECT_FALSE(probe::isShown(find("planOverlay")));
}

TEST_F(AppsView_, AnEmptyScanShowsTheSummaryOverAnEmptyGrid) {
  engine->installed.clear();
  scanned();
  // Zero bytes read as "Zero KB".
  EXPECT_EQ(summary(), QString::fromUtf8("0 apps \u00b7 Zero KB. Deletes go to the Trash, undo anytime."));
  EXPECT_TRUE(cardKeys().isEmpty());
}

TEST_F(AppsView_, TheSortMenuOpenedFromTheKeyboardIsHeardOnTheCurrentOrder) {
  scanned();
  auto* sort = find<AppsSortMenu>("sortMenu");
  ASSERT_NE(sort, nullptr);
  // Set first so the menu has a current entry other than the default.
  model->setSortOrder(SortOrder::largest);
  // With the pointer it opens as it always did, nothing highlighted.
  ASSERT_TRUE(probe::click(sort));
  EXPECT_TRUE(sort->menu()->isVisible());
  EXPECT_EQ(sort->menu()->activeAction(), nullptr);
  sort->menu()->hide();

  tidewell::testing::AccessibleEventLog log;
  sort->setFocus(Qt::TabFocusReason);
  // Space, from a focus gained by Tab, opens the menu with its checked entry as the active action.
  probe::pressKey(sort, Qt::Key_Space);
  QMenu* menu = sort->menu();
  ASSERT_TRUE(menu->isVisible());
  ASSERT_NE(menu->activeAction(), nullptr);
  EXPECT_EQ(menu->activeAction()->text(), "Largest");
  EXPECT_EQ(log.of(QAccessible::PopupMenuStart, menu).size(), 1u);
  // The entry it opens on takes the focus: a reader hears the menu by it.
  const std::vector<tidewell::testing::HeardEvent> focus = log.of(QAccessible::Focus, menu);
  ASSERT_FALSE(focus.empty());
  EXPECT_EQ(focus.back().name, "Largest");
  EXPECT_TRUE(focus.back().state.checked);
  menu->hide();
}

TEST_F(AppsView_, TheSortMenuWritesTheOrderAndTheCardsFollowWithTheirState) {
  scanned();
  auto* sort = find<AppsSortMenu>("sortMenu");
  ASSERT_NE(sort, nullptr);
  EXPECT_EQ(probe::textOf(sort), "Least used");
  ASSERT_TRUE(probe::click(sort));
  QMenu* menu = sort->menu();
  EXPECT_TRUE(menu->isVisible());
  QStringList items, checked;
  // The separator carries the section title "Sort"; every other action is a sort entry.
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) {
      EXPECT_EQ(action->text(), "Sort");
      continue;
    }
    items << action->text();
    if (action->isChecked()) checked << action->text();
  }
  EXPECT_EQ(items, (QStringList{"Least used", "Largest", "Name"}));
  // Exactly one entry, the current order, is checked.
  EXPECT_EQ(checked, QStringList{"Least used"});

  AppCard* alpha = card("/Applications/Alpha.app");
  // Hover is set so the loop can check that the card keeps its state while the grid reorders.
  alpha->setHovering(true);
  const QString before = summary();
  struct Case {
    QString item;
    SortOrder order;
    QStringList keys;
  };
  // Largest orders by size (2 GB, 900 MB, 300 MB, 50 MB); Name orders alphabetically.
  const Case cases[] = {
      {"Largest",
       SortOrder::largest,
       {"/Applications/Alpha.app", "/Applications/Delta.app", "/Applications/Beta.app",
        "/Applications/Gamma.app"}},
      {"Name",
       SortOrder::name,
       {"/Applications/Alpha.app", "/Applications/Beta.app", "/Applications/Delta.app",
        "/Applications/Gamma.app"}},
  };
  for (const Case& c : cases) {
    for (QAction* action : menu->actions())
      if (action->text() == c.item) action->trigger();
    probe::settle();
    EXPECT_EQ(model->sortOrder(), c.order) << c.item.toStdString();
    EXPECT_EQ(probe::textOf(sort), c.item);
    EXPECT_EQ(cardKeys(), c.keys) << c.item.toStdString();
    // Reordering changes neither the count nor the total in the summary.
    EXPECT_EQ(summary(), before);
    // The same card, with its hover, moved with its application.
    EXPECT_EQ(card("/Applications/Alpha.app"), alpha);
    EXPECT_TRUE(alpha->isHovering());
  }
  // An order set elsewhere shows too.
  model->setSortOrder(SortOrder::leastUsed);
  EXPECT_EQ(probe::textOf(sort), "Least used");
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      EXPECT_EQ(action->isChecked(), action->text() == "Least used");
    }
  }
}

TEST_F(AppsView_, TwoCopiesOfOneApplicationAreTwoCards) {
  // The same name gives the same app id at a different URL. Cards are keyed by URL, so each copy
  // gets its own card.
  auto copy = installedApp("Alpha", 1'000'000'000, 30, "/home/u/Applications");
  ASSERT_EQ(copy.id, engine->installed[1].id);
  engine->installed.push_back(copy);
  scanned();
  // The four apps plus the copy.
  EXPECT_EQ(cardKeys().size(), 5);
  AppCard* home = card("/home/u/Applications/Alpha.app");
  AppCard* system = card("/Applications/Alpha.app");
  ASSERT_TRUE(home && system);
  EXPECT_NE(home, system);
  EXPECT_EQ(probe::textOf(probe::find(home, "appSize")), "1 GB");
  // Each card shows its own copy's size, 1 GB and 2 GB.
  EXPECT_EQ(probe::textOf(probe::find(system, "appSize")), "2 GB");

  // Uninstalling the copy in the home folder leaves the other card alone.
  auto* opened = openSheetFor("/home/u/Applications/Alpha.app");
  ASSERT_NE(opened, nullptr);
  // The plan names the home copy's URL, not the first app with that id.
  EXPECT_EQ(opened->plan().app.url, "/home/u/Applications/Alpha.app");
  probe::click(probe::find(opened, "sheetConfirm"));
  runToEnd();
  ASSERT_EQ(engine->uninstalled.size(), 1u);
  EXPECT_EQ(engine->uninstalled[0].app.url, "/home/u/Applications/Alpha.app");
  EXPECT_FALSE(card("/home/u/Applications/Alpha.app"));
  // The other copy's card is the same widget instance, not a rebuilt one.
  EXPECT_EQ(card("/Applications/Alpha.app"), system);
}

TEST_F(AppsView_, TheTrashButtonBuildsAPlanWhileTheOverlayShowsAndTheSheetShowsIt) {
  scanned();
  AppCard* alpha = card("/Applications/Alpha.app");
  EXPECT_EQ(alpha->trashButton()->toolTip(), "Uninstall Alpha");
  ASSERT_TRUE(probe::click(alpha->trashButton()));
  // The press only starts the plan build; its job waits in the executor.
  EXPECT_TRUE(model->isBuildingPlan());
  auto* overlay = find<PlanBuildingOverlay>("planOverlay");
  EXPECT_TRUE(probe::isShown(overlay));
  EXPECT_EQ(probe::textOf(probe::find(overlay, "planText")), "Hunting leftovers…");
  // The capsule sits at the bottom centre, 18 above the edge; the rest stays usable.
  const QRect capsule = overlay->capsuleRect().translated(overlay->pos());
  EXPECT_NEAR(capsule.center().x(), view->width() / 2, 1);
  // bottom() is the last pixel row, so bottom() + 1 is the capsule's lower edge, 18 above the
  // view's.
  EXPECT_EQ(capsule.bottom() + 1, view->height() - 18);
  EXPECT_TRUE(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
  // No sheet exists until the build has finished.
  EXPECT_FALSE(sheet());

  ASSERT_EQ(executor->pending(), 1u);
  runToEnd();
  // The overlay hides once no plan is being built.
  EXPECT_FALSE(probe::isShown(overlay));
  UninstallSheet* opened = sheet();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  // Window-modal: the sheet blocks its parent window only.
  EXPECT_EQ(opened->windowModality(), Qt::WindowModal);
  // The sheet remembers the id of the plan it shows, and that id must match the model's pending
  // plan.
  EXPECT_EQ(opened->planId(), model->pendingPlan()->id);
  EXPECT_EQ(probe::textOf(probe::find(opened, "sheetTitle")), "Uninstall Alpha?");
  // Alpha.app plus two leftovers: 2 GB + 40 MB + 4 KB = 2.040004 GB, shown as 2.04 GB.
  EXPECT_EQ(probe::textOf(probe::find(opened, "sheetCount")),
            QString::fromUtf8("3 items \u00b7 2.04 GB will move to the Trash"));
  EXPECT_EQ(probe::textsOf(opened, "rowTitle"),
            (QStringList{"Alpha.app", "com.example.Alpha", "com.example.Alpha.plist"}));
  EXPECT_EQ(probe::textsOf(opened, "rowSubtitle"), (QStringList{"Application", "Cache", "Preferences"}));
  EXPECT_EQ(probe::textsOf(opened, "rowSize"), (QStringList{"2 GB", "40 MB", "4 KB"}));
  // With leftovers present, there is no note saying there are none.
  EXPECT_FALSE(probe::find(opened, "sheetNoLeftovers"));
  // Leftovers were looked up once, for Alpha only, and nothing has been uninstalled yet.
  EXPECT_EQ(engine->lookedUp, std::vector<std::string>{"/Applications/Alpha.app"});
  EXPECT_TRUE(engine->uninstalled.empty());
}

TEST_F(AppsView_, MoveToTrashMovesExactlyThePlanOnTheSheet) {
  scanned();
  UninstallSheet* opened = openSheetFor("/Applications/Alpha.app");
  ASSERT_NE(opened, nullptr);
  // Copied before confirming, so the uninstalled plan can be compared with what the sheet showed.
  const engine::UninstallPlan shown = opened->plan();
  // The QPointer turns null once the sheet is deleted, which is checked after the work runs.
  QPointer<UninstallSheet> guard = opened;

  auto* confirm = probe::find<QAbstractButton>(opened, "sheetConfirm");
  EXPECT_EQ(probe::textOf(confirm), "Move to Trash");
  // A second press in the same turn, before the sheet is gone.
  confirm->click();
  confirm->click();
  probe::settle();
  // The sheet goes at once; the work is still queued.
  EXPECT_FALSE(model->pendingPlan());
  EXPECT_FALSE(sheet());
  EXPECT_TRUE(!guard || !guard->isVisible());
  EXPECT_EQ(executor->pending(), 1u);
  runToEnd();
  EXPECT_FALSE(guard);  // deleted once closed

  ASSERT_EQ(engine->uninstalled.size(), 1u);
  EXPECT_EQ(engine->uninstalled[0], shown);
  // Every other application is still there, its card too.
  EXPECT_EQ(cardKeys(),
            (QStringList{"/Applications/Gamma.app", "/Applications/Delta.app", "/Applications/Beta.app"}));
  EXPECT_EQ(model->apps().size(), 3u);
  // 3.25 GB less Alpha's 2 GB: the summary sums app sizes only, as the 3.25 GB total before it
  // did.
  EXPECT_EQ(summary(), QString::fromUtf8("3 apps \u00b7 1.25 GB. Deletes go to the Trash, undo anytime."));
  // A success shows the result banner.
  EXPECT_TRUE(probe::isShown(find("resultBanner")));
}

TEST_F(AppsView_, APlanWithoutLeftoversSaysSo) {
  scanned();
  UninstallSheet* opened = openSheetFor("/Applications/Gamma.app");
  ASSERT_NE(opened, nullptr);
  // The sheet is 480 by 560 even when it holds a single row.
  EXPECT_EQ(opened->size(), QSize(480, 560));
  EXPECT_EQ(probe::textOf(probe::find(opened, "sheetCount")),
            QString::fromUtf8("1 items \u00b7 50 MB will move to the Trash"));
  EXPECT_EQ(probe::textsOf(opened, "rowTitle"), QStringList{"Gamma.app"});
  auto* note = probe::find<TextLabel>(opened, "sheetNoLeftovers");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "No leftovers. Clean app.");
  // Padded 12 on every edge: the whole note inside, 12 from each side.
  EXPECT_EQ(note->contentsRect(), note->rect().marginsRemoved({12, 12, 12, 12}));
  // The height is the label's own height for that text and look, plus 12 above and 12 below.
  EXPECT_EQ(note->height(), TextLabel(note->text(), note->look()).sizeHint().height() + 24);
  // The note fits on one line at this width.
  EXPECT_EQ(note->visibleLines(), QStringList{"No leftovers. Clean app."});
  EXPECT_EQ(probe::textOf(probe::find(opened, "sheetFooterNote")), "You can undo this from the Trash.");
  EXPECT_EQ(probe::textOf(probe::find(opened, "sheetCancel")), "Cancel");
}

TEST_F(AppsView_, CancelEscapeAndClosingTheSheetMoveNothing) {
  enum class Way { cancel, escape, close };
  scanned();
  for (Way way : {Way::cancel, Way::escape, Way::close}) {
    // Labels failures with the way's number: 0 for cancel, 1 for escape, 2 for close.
    SCOPED_TRACE(int(way));
    UninstallSheet* opened = openSheetFor("/Applications/Beta.app");
    ASSERT_NE(opened, nullptr);
    QPointer<UninstallSheet> guard = opened;
    switch (way) {
      case Way::cancel:
        probe::click(probe::find(opened, "sheetCancel"));
        break;
      case Way::escape:
        probe::pressKey(opened, Qt::Key_Escape);
        break;
      case Way::close:
        // settle() lets the close finish before the checks.
        opened->close();
        probe::settle();
        break;
    }
    // Every way clears the pending plan and removes the sheet from the presenter at once.
    EXPECT_FALSE(model->pendingPlan());
    EXPECT_FALSE(sheet());
    probe::settle();
    // Once events have settled, the sheet itself has been deleted.
    EXPECT_FALSE(guard);
    // No job was queued, so nothing can be moved later.
    EXPECT_EQ(executor->pending(), 0u);
    EXPECT_TRUE(engine->uninstalled.empty());
    // The app's card remains after every way.
    EXPECT_TRUE(card("/Applications/Beta.app"));
    EXPECT_FALSE(find("resultBanner"));
  }
}

TEST_F(AppsView_, ReturnEnterAndSpaceMoveNothing) {
  scanned();
  UninstallSheet* opened = openSheetFor("/Applications/Alpha.app");
  ASSERT_NE(opened, nullptr);
  // Kept so each key is checked against the same plan; a replaced plan would carry a new id.
  const uint64_t id = opened->planId();
  // Each key is pressed on the sheet itself, where no button has the focus yet.
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    probe::pressKey(opened, key);
    EXPECT_EQ(sheet(), opened) << key;
    EXPECT_TRUE(opened->isVisible()) << key;
    ASSERT_TRUE(model->pendingPlan()) << key;
    EXPECT_EQ(model->pendingPlan()->id, id) << key;
    EXPECT_EQ(executor->pending(), 0u) << key;
  }
  EXPECT_TRUE(engine->uninstalled.empty());
  // The keys reached no button: none holds the focus when the sheet opens.
  QWidget* confirm = probe::find(opened, "sheetConfirm");
  QWidget* cancel = probe::find(opened, "sheetCancel");
  EXPECT_NE(opened->focusWidget(), confirm);
  EXPECT_NE(opened->focusWidget(), cancel);
  // Nor do Return and Enter press "Move to Trash" or "Cancel" when Tab has
  // put the focus on it.
  for (QWidget* focused : {confirm, cancel}) {
    focused->setFocus(Qt::TabFocusReason);
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
      probe::pressKey(opened, key);
      EXPECT_EQ(sheet(), opened) << key;
      ASSERT_TRUE(model->pendingPlan()) << key;
      EXPECT_EQ(model->pendingPlan()->id, id) << key;
      EXPECT_EQ(executor->pending(), 0u) << key;
    }
  }
  EXPECT_TRUE(engine->uninstalled.empty());
}

TEST_F(AppsView_, APlanThatReplacesTheShownOneClosesItsSheetAndOpensItsOwn) {
  scanned();
  UninstallSheet* first = openSheetFor("/Applications/Alpha.app");
  ASSERT_NE(first, nullptr);
  const uint64_t firstId = first->planId();
  // Guards the first sheet, to see it deleted when the second plan takes over.
  QPointer<UninstallSheet> firstGuard = first;

  // Another plan arrives while the first sheet is open.
  model->prepareUninstall(model->apps()[0]);  // Beta
  runToEnd();
  ASSERT_TRUE(model->pendingPlan());
  EXPECT_NE(model->pendingPlan()->id, firstId);
  EXPECT_EQ(model->pendingPlan()->plan.app.url, "/Applications/Beta.app");  // not cleared by the old sheet
  // The first sheet was deleted when the replacing plan arrived.
  EXPECT_FALSE(firstGuard);
  UninstallSheet* second = sheet();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->planId(), model->pendingPlan()->id);
  EXPECT_EQ(probe::textOf(probe::find(second, "sheetTitle")), "Uninstall Beta?");
  // Two sheets opened in all: the first was closed, not reused.
  EXPECT_EQ(view->sheets()->sheetsOpened(), 2);

  // The old sheet's plan can no longer be confirmed; the shown one can.
  model->confirmUninstall(firstId);
  runToEnd();
  // Confirming the stale id does nothing, and the shown sheet stays.
  EXPECT_TRUE(engine->uninstalled.empty());
  EXPECT_EQ(sheet(), second);
  probe::click(probe::find(second, "sheetConfirm"));
  runToEnd();
  ASSERT_EQ(engine->uninstalled.size(), 1u);
  EXPECT_EQ(engine->uninstalled[0].app.url, "/Applications/Beta.app");
  // Alpha's card stays, since its plan was never confirmed.
  EXPECT_TRUE(card("/Applications/Alpha.app"));
}

TEST_F(AppsView_, OnlyTheLatestOfOverlappingRequestsGetsASheet) {
  scanned();
  probe::click(card("/Applications/Alpha.app")->trashButton());
  probe::click(card("/Applications/Delta.app")->trashButton());
  // Both presses queued a build, one each, and neither has run yet.
  ASSERT_EQ(executor->pending(), 2u);
  executor->runJob(1);  // Delta's leftovers come in first
  probe::settle();
  EXPECT_TRUE(probe::isShown(find("planOverlay")));  // Alpha's still building
  ASSERT_TRUE(sheet());
  // The later request wins, and its job finished first here.
  EXPECT_EQ(sheet()->plan().app.url, "/Applications/Delta.app");
  // Alpha's job finishing afterwards neither replaces the sheet nor opens another.
  runToEnd();
  EXPECT_FALSE(probe::isShown(find("planOverlay")));
  EXPECT_EQ(sheet()->plan().app.url, "/Applications/Delta.app");
  EXPECT_EQ(view->sheets()->sheetsOpened(), 1);
  // Cancel withdraws the plan on the sheet.
  probe::click(probe::find(sheet(), "sheetCancel"));
  EXPECT_FALSE(model->pendingPlan());
}

TEST_F(AppsView_, LeavingTheScreenClosesTheSheetButKeepsThePendingPlan) {
  scanned();
  ASSERT_TRUE(openSheetFor("/Applications/Beta.app"));
  const uint64_t id = model->pendingPlan()->id;
  {
    // Built but not yet in its window: the sheet waits.
    AppsView offstage(model, fakes.services(), scene.clock());
    EXPECT_FALSE(offstage.sheets()->sheet());
  }
  showScreen();  // the section is shown afresh
  ASSERT_TRUE(model->pendingPlan());
  // Showing the screen again opens a sheet for the same pending plan.
  EXPECT_EQ(model->pendingPlan()->id, id);
  ASSERT_TRUE(sheet());
  EXPECT_EQ(sheet()->planId(), id);
  EXPECT_TRUE(sheet()->isVisible());
  // The sheet is parented within the shown stage's window.
  EXPECT_EQ(sheet()->parentWidget()->window(), stage.get());
  // Destroying the window takes the sheet with it, but the plan stays pending and nothing is
  // uninstalled.
  stage.reset();
  probe::settle();
  EXPECT_TRUE(model->pendingPlan());
  EXPECT_TRUE(engine->uninstalled.empty());
}

TEST_F(AppsView_, TheResultBannerReportsTheUninstallUntilDismissed) {
  // Delta's move will report two items that failed, which the second banner lists.
  engine->failuresByUrl["/Applications/Delta.app"] = {"Caches", "Preferences"};
  scanned();
  probe::click(probe::find(openSheetFor("/Applications/Beta.app"), "sheetConfirm"));
  runToEnd();
  auto* banner = find<ResultBanner>("resultBanner");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(probe::textOf(probe::find(banner, "bannerTitle")), "Moved Beta to the Trash");
  // Beta.app plus one leftover: 300 MB + 1 MB = 301 MB in 2 items.
  EXPECT_EQ(probe::textOf(probe::find(banner, "bannerMessage")),
            QString::fromUtf8("2 items \u00b7 301 MB. Empty the Trash to lock it in."));
  EXPECT_EQ(probe::find<SymbolView>(banner, "bannerSymbol")->symbolName(), "checkmark.circle.fill");
  // Between the header and the grid.
  EXPECT_LT(probe::rectIn(banner, view).top(), probe::rectIn(find("appGrid"), view).top());
  EXPECT_GT(probe::rectIn(banner, view).top(), probe::rectIn(find("header"), view).bottom());

  // A later uninstall replaces the content.
  probe::click(probe::find(openSheetFor("/Applications/Delta.app"), "sheetConfirm"));
  runToEnd();
  ASSERT_EQ(probe::findAll(stage.get(), "resultBanner").size(), 1);
  banner = find<ResultBanner>("resultBanner");
  EXPECT_EQ(probe::textOf(probe::find(banner, "bannerTitle")), "Delta: some items couldn't be moved");
  EXPECT_EQ(probe::textOf(probe::find(banner, "bannerMessage")), "Couldn't move: Caches, Preferences");
  // A partial failure switches the title, message and symbol to the warning form.
  EXPECT_EQ(probe::find<SymbolView>(banner, "bannerSymbol")->symbolName(), "exclamationmark.triangle.fill");

  probe::click(probe::find(banner, "bannerDismiss"));
  // Dismissing clears the result in the model, not only in the view.
  EXPECT_FALSE(model->lastResult());
  EXPECT_FALSE(find("resultBanner"));
  // It stays gone until the next uninstall; a new screen shows none either.
  showScreen();
  EXPECT_FALSE(find("resultBanner"));
}

TEST_F(AppsView_, AfterAConfirmedUninstallTheFocusIsOnTheNextCardWhenTheWindowIsActivatedFirst) {
  scanned();
  // The stage must be the active window for the focus to move inside it.
  QApplication::setActiveWindow(stage.get());
  // Pressed from the keyboard, as a reader's user does.
  const QList<QWidget*> before = design::KeyboardFocus::tabStops(find("appGrid"));
  QWidget* trash = card("/Applications/Alpha.app")->trashButton();
  ASSERT_TRUE(before.contains(trash) && before.last() != trash);
  // The tab stop after Alpha's trash button is where the focus should land once Alpha's card is
  // gone.
  QWidget* next = before[before.indexOf(trash) + 1];
  trash->setFocus(Qt::TabFocusReason);
  // Space on the focused trash button opens the sheet, as a pointer press does.
  QTest::keyClick(trash, Qt::Key_Space);
  runToEnd();
  UninstallSheet* opened = sheet();
  ASSERT_NE(opened, nullptr);
  // The window manager activates the window as the card goes, before the
  // program has handed the focus on.
  tidewell::testing::ActivatesWhenHidden windowManager(card("/Applications/Alpha.app"), stage.get());
  QWidget* confirm = probe::find(opened, "sheetConfirm");
  confirm->setFocus(Qt::TabFocusReason);
  QTest::keyClick(confirm, Qt::Key_Space);
  runToEnd();
  probe::settle();
  // Alpha's card is gone before the focus is checked.
  ASSERT_FALSE(card("/Applications/Alpha.app"));
  EXPECT_EQ(QApplication::activeWindow(), stage.get());
  // The focus and the ring both reach the next tab stop, even though the window was activated
  // before the hand-off.
  EXPECT_EQ(QApplication::focusWidget(), next) << probe::describe(QApplication::focusWidget()).toStdString();
  EXPECT_EQ(design::KeyboardFocus::ringedControl(), next);
}

TEST_F(AppsView_, EveryStateReadsByWhatItShowsAndTabsInReadingOrder) {
  showScreen();
  tidewell::testing::expectReadable(stage.get(), {R"(Button "Scan Apps")"});
  engine->reports = {0.25};
  probe::click(find("scanButton"));
  // The progress bar reads 0% until the scan job runs.
  tidewell::testing::expectReadable(stage.get(), {R"(StaticText "Checking your apps…")", "ProgressBar = 0%"});
  executor->runJob();
  probe::settle();
  // After the scan, the list reads by its sort button, the first card's trash button, its name and
  // its size.
  tidewell::testing::expectReadable(stage.get(), {R"(Button "Least used")", R"(Button "Uninstall Alpha")",
                                                  R"(StaticText "Alpha")", R"(StaticText "2 GB")"});
  probe::click(probe::find(openSheetFor("/Applications/Beta.app"), "sheetConfirm"));
  runToEnd();
  // After an uninstall, the banner's title and its Close button are read.
  tidewell::testing::expectReadable(stage.get(),
                                    {R"(StaticText "Moved Beta to the Trash")", R"(Button "Close")"});
  // The app icons are there, and left out of the tree.
  EXPECT_FALSE(probe::decorations(stage.get()).isEmpty());
}

TEST_F(AppsView_, TheSheetReadsByWhatItShowsAndTabReachesCancelThenMoveToTrash) {
  scanned();
  UninstallSheet* opened = openSheetFor("/Applications/Alpha.app");
  ASSERT_NE(opened, nullptr);
  probe::settle();
  tidewell::testing::expectReadable(opened, {R"(Button "Cancel")", R"(Button "Move to Trash")",
                                             R"(StaticText "You can undo this from the Trash.")"});
  QList<QWidget*> tabs = probe::tabOrder(opened);
  ASSERT_GE(tabs.size(), 2);
  // Cancel and Move to Trash are the last two tab stops, Cancel first.
  EXPECT_EQ(tabs[tabs.size() - 2], probe::find(opened, "sheetCancel"));
  EXPECT_EQ(tabs.back(), probe::find(opened, "sheetConfirm"));
  // Space presses the button Tab reached: Move to Trash moves the plan shown.
  const engine::UninstallPlan shown = opened->plan();
  probe::find(opened, "sheetConfirm")->setFocus(Qt::TabFocusReason);
  // Space, unlike Return or Enter, presses the focused button.
  probe::pressKey(opened, Qt::Key_Space);
  runToEnd();
  EXPECT_FALSE(model->pendingPlan());
  ASSERT_EQ(engine->uninstalled.size(), 1u);
  // The plan moved is exactly the one the sheet showed.
  EXPECT_EQ(engine->uninstalled[0], shown);
}

}  // namespace
}  // namespace tidewell::screens
