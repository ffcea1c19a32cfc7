/*
 * Builds the Dev Mode result page: seal, title, a failure line capped in width, and Done, centred
 * between two stretches. setOutcome derives the title and the failure line from DevModeRules. It
 * hides the failure line when it is empty and hides Done while cleaning. It raises an
 * accessibility notification only when the title or the line actually changed.
 */
#include "screens/devmode/DevModeResultsPage.h"

#include <QVBoxLayout>

#include "design/accessibility/AccessibleTraits.h"
#include "design/components/PillButton.h"
#include "design/theme/Color.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/layout/WidthCap.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "screens/devmode/DevModeLook.h"
#include "screens/devmode/DevModeRules.h"

namespace tidewell::screens {

using namespace design::literals;
using design::FontWeight;

DevModeResultsPage::DevModeResultsPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("resultsView"));
  auto* seal = named(new SymbolView("checkmark.seal.fill"_symbol, 48), "resultSeal");
  title_ = named(new TextLabel({}, textLook(22, FontWeight::Bold, Qt::white, design::FontDesign::Rounded)),
                 "resultTitle");
  // The Clean result's failure text: 11.5, secondary, at most 440 wide.
  leftBehind_ =
      named(new TextLabel(
                {}, textLook(11.5, FontWeight::Regular, design::Color::secondaryText()).lines(0).centred()),
            "leftBehind");
  // The cap holds the line at 440 wide and centred; hiding the box hides the line with it.
  leftBehindBox_ = new WidthCap(leftBehind_, 440, Qt::AlignHCenter);
  done_ = named(new design::PillButton({QStringLiteral("Done"), std::nullopt}, DevModeLook::pillLook()),
                "doneButton");
  connect(done_, &QAbstractButton::clicked, this, &DevModeResultsPage::doneClicked);
  // News a reader presents though the focus is elsewhere: the title, then
  // the line of what was left behind.
  design::setAccessibleNotification(this);
  // The accessible name reads the title live, so it follows every setOutcome.
  design::accessibleTraits(this).name = [this] { return title_->text(); };

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(28, 28, 28, 28);
  column->setSpacing(14);
  column->addStretch(1);
  column->addWidget(seal, 0, Qt::AlignHCenter);
  column->addWidget(title_, 0, Qt::AlignHCenter);
  column->addWidget(leftBehindBox_);
  column->addWidget(done_, 0, Qt::AlignHCenter);
  column->addStretch(1);
}

void DevModeResultsPage::setOutcome(bool cleaning, int64_t freedBytes,
                                    const std::vector<std::string>& failedTitles) {
  const QString title = DevModeRules::resultTitle(cleaning, freedBytes);
  // While cleaning, no failure line is built, whatever titles are passed.
  const QString left = cleaning ? QString() : DevModeRules::leftBehind(failedTitles);
  // Compared before the texts are set; after setting they would always match. A repeated call with
  // the same values makes no announcement.
  const bool news = title != title_->text() || left != leftBehind_->text();
  title_->setText(title);
  leftBehind_->setText(left);
  leftBehindBox_->setVisible(!left.isEmpty());
  // Done appears only once cleaning is over.
  done_->setVisible(!cleaning);
  if (news) design::accessibleNotificationChanged(this);
}

}  // namespace tidewell::screens
