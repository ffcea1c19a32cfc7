/*
 * Builds the Home page as one scrolling column of five parts: header, hero card, access banner,
 * tool grid and reminder card. The page re-emits the parts' button and tile signals as its own.
 * setHome hands one HomeSnapshot to all five parts, and the constructor calls it once so the page
 * starts filled in.
 */
#include "screens/home/HomePage.h"

#include <QVBoxLayout>

#include "screens/common/layout/ScrollColumn.h"
#include "screens/home/AccessBanner.h"
#include "screens/home/HeroCard.h"
#include "screens/home/HomeHeader.h"
#include "screens/home/HomeRules.h"
#include "screens/home/ReminderCard.h"
#include "screens/home/ToolGrid.h"

namespace tidewell::screens {

HomePage::HomePage(const HomeSnapshot& home, QWidget* parent)
    : QWidget(parent),
      header_(new HomeHeader),
      hero_(new HeroCard),
      banner_(new AccessBanner),
      grid_(new ToolGrid),
      reminder_(new ReminderCard) {
  setObjectName(QStringLiteral("homePage"));
  auto* fill = new QVBoxLayout(this);
  // Zero outer margins let the scroll column fill the page edge to edge. The 26-pixel padding sits
  // inside the scrolled column, so it scrolls with the cards.
  fill->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new ScrollColumn;
  fill->addWidget(scroll);
  QVBoxLayout* column = scroll->column();
  column->setContentsMargins(26, 26, 26, 26);
  column->setSpacing(18);
  column->addWidget(header_);
  column->addWidget(hero_);
  column->addWidget(banner_);
  column->addWidget(grid_);
  column->addWidget(reminder_);
  // When the cards are shorter than the view, the trailing stretch takes the spare height, so the
  // cards stay at the top.
  column->addStretch(1);

  // Each of these connects a signal to a signal, so the page re-emits each part's signal with the
  // same arguments.
  connect(header_, &HomeHeader::scanClicked, this, &HomePage::scanClicked);
  connect(banner_, &AccessBanner::openSettingsClicked, this, &HomePage::openSettingsClicked);
  connect(banner_, &AccessBanner::revealAppClicked, this, &HomePage::revealAppClicked);
  connect(grid_, &ToolGrid::tapped, this, &HomePage::toolRequested);
  // setHome runs after the layout and connections are in place, so the first snapshot reaches
  // parts that already exist.
  setHome(home);
}

void HomePage::setHome(const HomeSnapshot& home) {
  header_->setHealth(home.health);
  hero_->setHome(home);
  // When showsAccessBanner is false the banner is hidden, and the layout then skips it along with
  // its spacing.
  banner_->setVisible(showsAccessBanner(home));
  grid_->setHome(home);
  reminder_->setContent(lastCleanupText(home.lastCleanupAt, home.now),
                        scanReminderText(home.lastCleanupAt, home.now));
}

}  // namespace tidewell::screens
