#pragma once
// Tells listening assistive technology that widgets were renamed, without
// flooding it: a label that follows a scan can change a hundred times in a
// fraction of a second, a label can be renamed and deleted in one turn, and
// a reader reads each name only when it gets to the event, long after. So a
// rename is gathered, and once kNameSettleSeconds have passed since the
// first of a batch, each widget renamed meanwhile is told once, read anew
// then, and only when it still exists, is shown, is not left out of the
// tree, and reads otherwise than what was last told of it. A widget that
// was hidden meanwhile is met afresh when it shows, so what was told of it
// is forgotten. Nothing is gathered while no assistive technology listens.
// Time is the shared AnimationClock's: with a frozen clock the batch is due
// when the clock is advanced past it. One per process. GUI thread only.

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

class QTimer;
class QWidget;

namespace tidewell::design {

// Seconds a batch of renames gathers before it is told.
inline constexpr double kNameSettleSeconds = 0.2;

class NameAnnouncer : public QObject {
  Q_OBJECT
 public:
  static NameAnnouncer& shared();

  // widget's name may have changed.
  void changed(QWidget* widget);

 private:
  NameAnnouncer();
  void flushWhenDue();
  void flush();

  QTimer* timer_;
  std::vector<QPointer<QWidget>> pending_;
  std::optional<double> due_;
};

}  // namespace tidewell::design
