/*
 * Builds the row for one AI model store: a cube, the tool name over its note, the size and a
 * Reveal button. The constructor lays out empty labels and then fills them through setStore.
 * setStore also keeps a copy in store_ and rekeys the row by the store id, so one row can be
 * updated in place. Reveal emits revealRequested with a copy of store_.
 */
#include "screens/devmode/AIModelRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "design/components/GhostPillButton.h"
#include "design/theme/Color.h"
#include "screens/common/Formatting.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "screens/devmode/DevModeLook.h"

namespace tidewell::screens {

using namespace design::literals;
using design::FontWeight;

// A Surface with the default look.
AIModelRow::AIModelRow(const engine::AIModelStore& store, QWidget* parent) : Surface({}, parent) {
  setObjectName(QStringLiteral("storeRow"));
  auto* cube = new SymbolView("cube.box.fill"_symbol, 15, FontWeight::Regular, DevModeLook::modelStoreTint());
  // A fixed width keeps the texts at the same offset in every row.
  cube->setFixedWidth(22);
  tool_ = named(new TextLabel({}, textLook(13, FontWeight::Semibold)), "storeTool");
  note_ = named(new TextLabel({}, textLook(11, FontWeight::Regular, design::Color::secondaryText()).lines(2)),
                "storeNote");
  size_ = named(new TextLabel({}, textLook(13, FontWeight::Semibold).withMonospacedDigits()), "storeSize");
  reveal_ = named(new design::GhostPillButton({QStringLiteral("Reveal"), "magnifyingglass"_symbol}),
                  "revealButton");

  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->setSpacing(2);
  texts->addWidget(tool_);
  texts->addWidget(note_);

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(12, 12, 12, 12);
  row->setSpacing(12);
  row->addWidget(cube, 0, Qt::AlignVCenter);
  row->addLayout(texts, 1);
  row->addSpacing(8);
  row->addWidget(size_, 0, Qt::AlignVCenter);
  row->addWidget(reveal_, 0, Qt::AlignVCenter);

  // A copy: the request may remove the row.
  connect(reveal_, &QAbstractButton::clicked, this,
          [this] { Q_EMIT revealRequested(engine::AIModelStore(store_)); });
  // Runs last, after the labels it writes to exist.
  setStore(store);
}

void AIModelRow::setStore(const engine::AIModelStore& store) {
  store_ = store;
  // The key follows store.id, so a store with another id rekeys the row.
  setKey(this, QString::fromStdString(store.id));
  tool_->setText(QString::fromStdString(store.tool));
  note_->setText(QString::fromStdString(store.note));
  // sizeBytes goes through bytesText before it is shown.
  size_->setText(bytesText(store.sizeBytes));
}

}  // namespace tidewell::screens
