/*
 * Shows one login item as a fixed-height row: a scope symbol, the label over the program (elided
 * in the middle), a chip with the scope text and a Reveal button. The constructor builds
 * everything, and the row keeps no state but the item. Reveal emits a copy of that item. When
 * width runs short, the texts shrink before the chip and the button do.
 */
#include "screens/performance/LoginItemRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/components/GhostPillButton.h"
#include "design/theme/Color.h"
#include "design/type/FileNameText.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/Badge.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "screens/performance/PerformanceRules.h"

namespace tidewell::screens {

using design::FontDesign;
using design::FontWeight;
using design::Color::secondaryText;
using design::Color::tertiaryText;

LoginItemRow::LoginItemRow(engine::LoginItem item, QWidget* parent)
    : Surface(SurfaceLook{}, parent), item_(std::move(item)) {
  setObjectName(QStringLiteral("loginItemRow"));
  // The key is the item's id converted from a std::string.
  setKey(this, QString::fromStdString(item_.id));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // The scope is converted once and used for both the symbol and the chip.
  const QString scope = QString::fromStdString(item_.scope);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(10, 10, 10, 10);
  row->setSpacing(12);

  auto* symbol =
      named(new SymbolView(loginScopeSymbol(scope), 14, FontWeight::Regular, secondaryText()), "scopeSymbol");
  // A fixed width of 22 starts the texts at the same x on every row, whatever the symbol's own
  // width.
  symbol->setFixedWidth(22);

  auto* texts = new QWidget;
  auto* column = new QVBoxLayout(texts);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(2);
  auto* label = named(new TextLabel(design::fileNameText(item_.label), textLook(12.5, FontWeight::Semibold)),
                      "loginLabel");
  // Eliding in the middle keeps both the start and the end of a long program path visible.
  auto* program =
      named(new TextLabel(design::fileNameText(item_.program),
                          textLook(10.5, FontWeight::Regular, tertiaryText(), FontDesign::Monospaced)
                              .elided(Qt::ElideMiddle)),
            "loginProgram");
  column->addWidget(label);
  column->addWidget(program);
  // The texts give way to the chip and the button: they are cut, not those.
  texts->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // A zero minimum width, together with the Ignored policy, lets the texts shrink all the way
  // down.
  texts->setMinimumWidth(0);

  auto* chip =
      named(new Badge(scope, BadgeLook{10, secondaryText(), design::Color::white(0.08), 7, 2}), "scopeChip");
  auto* revealButton =
      named(new design::GhostPillButton({QStringLiteral("Reveal"), std::nullopt}), "revealButton");
  // A copy: the request may remove the row.
  connect(revealButton, &QAbstractButton::clicked, this,
          [this] { Q_EMIT revealRequested(engine::LoginItem(item_)); });

  row->addWidget(symbol, 0, Qt::AlignVCenter);
  // Stretch 1 gives the texts all the width the symbol, spacing, chip and button leave over.
  row->addWidget(texts, 1, Qt::AlignVCenter);
  // The spacer of at least 8 between the texts and the chip, with the gap
  // a box layout leaves out beside a spacer item.
  row->addSpacing(8 + row->spacing());
  row->addWidget(chip, 0, Qt::AlignVCenter);
  row->addWidget(revealButton, 0, Qt::AlignVCenter);
}

}  // namespace tidewell::screens
