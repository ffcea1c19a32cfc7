/*
 * Keeps one RuntimeRow per runtime id and restacks the rows on each update. setRuntimes passes the
 * runtimes to rows_.sync, keyed by id, with a factory that builds a row and wires its signal and
 * an updater that refreshes a row in place. It then gives the resulting list to the RowStack.
 */
#include "screens/advisor/RuntimeList.h"

#include <QVBoxLayout>

#include "screens/advisor/AdvisorRules.h"
#include "screens/advisor/RuntimeRow.h"
#include "screens/common/layout/RowStack.h"

namespace tidewell::screens {

using engine::SimRuntime;

RuntimeList::RuntimeList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("runtimeList"));
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  stack_ = new RowStack(8);
  fill->addWidget(stack_);
}

void RuntimeList::setRuntimes(const std::vector<SimRuntime>& runtimes,
                              const std::optional<QString>& busyAction,
                              std::chrono::system_clock::time_point now) {
  // The runtime's id serves as its busy identifier, and deletable decides whether the control may
  // be enabled.
  auto control = [&](const SimRuntime& r) {
    return advisorActionControl(busyAction, QString::fromStdString(r.id), r.deletable);
  };
  const QList<RuntimeRow*> rows = rows_.sync(
      runtimes, [](const SimRuntime& r) { return r.id; },
      [&](const SimRuntime& r) {
        auto* row = new RuntimeRow(r, control(r), now);
        // Wired only when a row is created; a reused row keeps this connection, so updates add no
        // duplicate signals.
        connect(row, &RuntimeRow::deleteRequested, this, &RuntimeList::deleteRequested);
        return row;
      },
      [&](RuntimeRow* row, const SimRuntime& r) { row->update(r, control(r), now); });
  stack_->setRows(rows);
}

QList<RuntimeRow*> RuntimeList::rows() const { return stack_->rows<RuntimeRow>(); }

}  // namespace tidewell::screens
