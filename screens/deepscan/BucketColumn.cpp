/*
 * A scrolling column, fixed at 240 pixels wide, that holds one RiskRow per given bucket value and
 * passes each row's viewRequested on as picked. The rows sit above a stretch that keeps them at
 * the top.
 */
#include "screens/deepscan/BucketColumn.h"

#include <QVBoxLayout>

#include "screens/common/ObjectNames.h"

namespace tidewell::screens {

BucketColumn::BucketColumn(QWidget* parent) : ScrollColumn(parent) {
  named(this, "bucketColumn");
  setFixedWidth(240);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  column()->setContentsMargins(14, 14, 14, 14);
  column()->setSpacing(6);
  column()->addStretch(1);
}

void BucketColumn::setRows(const std::vector<RiskRowValues>& rows) {
  // sync keys the rows by the raw bucket value. It creates a row, parented to the content, for
  // each new bucket, updates existing rows in place with setValues, and returns the rows to show
  // in order.
  const QList<RiskRow*> ordered = rows_.sync(
      rows, [](const RiskRowValues& values) { return rawValue(values.bucket); },
      [this](const RiskRowValues& values) {
        auto* row = new RiskRow(values, content());
        connect(row, &RiskRow::viewRequested, this, &BucketColumn::picked);
        return row;
      },
      [](RiskRow* row, const RiskRowValues& values) { row->setValues(values); });
  // Re-stack in bucket order, above the closing stretch.
  for (RiskRow* row : ordered) column()->removeWidget(row);
  // Inserting at indices 0 to n-1 places every row before the stretch added in the constructor, so
  // the stretch stays last.
  for (int i = 0; i < ordered.size(); ++i) {
    column()->insertWidget(i, ordered[i]);
    ordered[i]->setVisible(true);
  }
}

}  // namespace tidewell::screens
