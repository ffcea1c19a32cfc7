/*
 * Builds the detail panel of the Dev Mode review. The header shows the group's symbol, label and
 * size, plus Smart, All and None buttons. Under it sit a note shown only for the models group and
 * a scrolling column of rows. setGroup fills the header and syncs the rows: AIModelRow per store
 * for the models group, DevItemRow per item otherwise. Rows are matched by id, so a row whose id
 * stays is updated rather than rebuilt. The buttons' clicks and the store rows' reveal requests
 * leave as this widget's own signals.
 */
#include "screens/devmode/DevModeGroupDetail.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

#include "design/theme/Color.h"
#include "screens/common/Formatting.h"
#include "screens/common/ObjectNames.h"
#include "screens/common/controls/SmallPillButton.h"
#include "screens/common/layout/ScrollColumn.h"
#include "screens/common/views/SymbolView.h"
#include "screens/common/views/TextLabel.h"
#include "screens/devmode/AIModelRow.h"
#include "screens/devmode/DevItemRow.h"

namespace tidewell::screens {

using namespace design::literals;
using design::FontWeight;
namespace Color = design::Color;

namespace {

// The text shown above the models group only; noteBox_ hides it for every other group.
const QString kModelsNote = QStringLiteral(
    "These mix re-downloadable weights with models you trained and images you made, so Tidewell Mac never "
    "deletes them. Reveal to manage yourself.");

// Each header button gets an object name so it can be found by it.
SmallPillButton* groupButton(const QString& title, const char* name) {
  return named(new SmallPillButton(title), name);
}

}  // namespace

DevModeGroupDetail::DevModeGroupDetail(PickOf pickOf, QWidget* parent)
    : QWidget(parent), pickOf_(std::move(pickOf)) {
  setObjectName(QStringLiteral("groupDetail"));
  symbol_ = named(new SymbolView("folder.fill"_symbol, 13, FontWeight::Semibold), "detailSymbol");
  label_ = named(new TextLabel({}, textLook(14, FontWeight::Semibold)), "detailLabel");
  size_ = named(
      new TextLabel({}, textLook(11.5, FontWeight::Regular, Color::tertiaryText()).withMonospacedDigits()),
      "detailSize");

  // One container for the three buttons, so setGroup can hide them together.
  buttons_ = new QWidget;
  auto* buttonRow = new QHBoxLayout(buttons_);
  buttonRow->setContentsMargins(0, 0, 0, 0);
  buttonRow->setSpacing(8);
  auto* smart = groupButton(QStringLiteral("Smart"), "smartButton");
  auto* all = groupButton(QStringLiteral("All"), "groupAllButton");
  auto* none = groupButton(QStringLiteral("None"), "groupNoneButton");
  connect(smart, &QAbstractButton::clicked, this, &DevModeGroupDetail::smartClicked);
  connect(all, &QAbstractButton::clicked, this, &DevModeGroupDetail::allClicked);
  connect(none, &QAbstractButton::clicked, this, &DevModeGroupDetail::noneClicked);
  buttonRow->addWidget(smart);
  buttonRow->addWidget(all);
  buttonRow->addWidget(none);

  auto* header = new QHBoxLayout;
  header->setContentsMargins(22, 18, 22, 12);
  header->setSpacing(8);
  header->addWidget(symbol_, 0, Qt::AlignVCenter);
  header->addWidget(label_, 0, Qt::AlignVCenter);
  header->addWidget(size_, 0, Qt::AlignVCenter);
  header->addStretch(1);
  header->addSpacing(8);
  header->addWidget(buttons_, 0, Qt::AlignVCenter);

  note_ =
      named(new TextLabel(kModelsNote, textLook(11.5, FontWeight::Regular, Color::secondaryText()).lines(0)),
            "modelsNote");
  noteBox_ = new QWidget;
  auto* noteLayout = new QVBoxLayout(noteBox_);
  noteLayout->setContentsMargins(22, 0, 22, 6);
  noteLayout->addWidget(note_);

  scroll_ = named(new ScrollColumn, "detailScroll");
  // rows_ places rows into the scroll column's layout; margins and spacing are set on that same
  // layout.
  rows_ = OrderedRows(scroll_->column());
  scroll_->column()->setContentsMargins(22, 0, 22, 16);
  scroll_->column()->setSpacing(8);
  scroll_->column()->addStretch(1);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addLayout(header);
  column->addWidget(noteBox_);
  column->addWidget(scroll_, 1);
}

void DevModeGroupDetail::setGroup(const RailGroup& group, int64_t groupBytes,
                                  const std::vector<engine::AIModelStore>& stores) {
  // Another group starts at its top.
  if (group.id != groupId_) scroll_->verticalScrollBar()->setValue(0);
  // Stored after the comparison, so refreshing the same group keeps its scroll position.
  groupId_ = group.id;
  symbol_->setSymbol(group.symbol);
  label_->setText(QString::fromStdString(group.label));
  size_->setText(bytesText(groupBytes));
  // The models group shows the note instead of pick buttons: stores are shown, never picked.
  buttons_->setVisible(!group.isModels);
  noteBox_->setVisible(group.isModels);

  QList<QWidget*> rows;
  if (group.isModels) {
    // Only one kind of row is cached at a time; switching back to the other kind builds its rows
    // afresh.
    itemRows_.clear();
    // Synced by store.id. A new id gets a new row wired to revealRequested, and a known id gets
    // setStore. The rows come back and are collected in turn.
    for (AIModelRow* row : storeRows_.sync(
             stores, [](const auto&store) { return store.id; },
             [this](const auto&store) {
               auto* row = new AIModelRow(store);
               connect(row, &AIModelRow::revealRequested, this, &DevModeGroupDetail::revealRequested);
               return row;
             },
             [](AIModelRow*row, const auto&store) { row->setStore(store); }))
      rows.append(row);
  } else {
    storeRows_.clear();
    // Synced by target.id. pickOf_ is asked again on each update, so a reused row gets the binding
    // of the item as it is now.
    for (DevItemRow* row : itemRows_.sync(
             group.items, [](const auto&item) { return item.target.id; },
             [&](const auto&item) { return new DevItemRow(item, pickOf_(item)); },
             [&](DevItemRow*row, const auto&item) { row->setItem(item, pickOf_(item)); }))
      rows.append(row);
  }
  // The rows collected above are handed to rows_ to place in the column.
  rows_.place(rows);
}

}  // namespace tidewell::screens
