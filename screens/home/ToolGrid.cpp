/*
 * Places one ToolTile per ScanTool in a single grid row of equal-width columns and forwards each
 * tile's tapped signal. setHome sets every tile's status line from a snapshot through tileStatus.
 */
#include "screens/home/ToolGrid.h"

#include <QGridLayout>

#include "screens/home/HomeRules.h"
#include "screens/home/ToolTile.h"

namespace tidewell::screens {

ToolGrid::ToolGrid(QWidget* parent) : QWidget(parent) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(14);
  for (ScanTool tool : allScanTools) {
    // The column is the tool's enum value, so the enum order is the order on screen, and tiles_ is
    // indexed the same way.
    const int column = int(tool);
    auto* tile = new ToolTile(tool, homeTileSubtitle(tool));
    // The Ignored horizontal policy, equal stretch and a 10-pixel minimum make the columns split
    // the width evenly, whatever each tile's content asks for.
    tile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    connect(tile, &ToolTile::tapped, this, &ToolGrid::tapped);
    tiles_[size_t(tool)] = tile;
    grid->addWidget(tile, 0, column);
    grid->setColumnStretch(column, 1);
    grid->setColumnMinimumWidth(column, 10);
  }
}

void ToolGrid::setHome(const HomeSnapshot& home) {
  for (ScanTool tool : allScanTools) tiles_[size_t(tool)]->setStatus(tileStatus(home, tool));
}

}  // namespace tidewell::screens
